// The editing transforms of a polygon solid: scale, mirror, rotation with scale and move,
// stretch, offset and growth of its outline.
#include "elements/ctiposolspezrec.h"

#include "core/globaliunit.h"
#include "core/xgeometriaunit.h"

#include <OgreVector.h>

#include <QTransform>
#include <QVector>

void CTipoSolSpezRec::deforma(QPointF centro, Ogre::Vector3, qreal sx, qreal sy, qreal f)
{
    trasformaVertici(QTransform().translate(centro.x(), centro.y()).scale(sx, sy).translate(-centro.x(), -centro.y()));
    scalaDimensioni(f);
    aggiornaPos();
    updateHandles();
    createSelectionPolygon();
}

void CTipoSolSpezRec::inverti(QPointF centro, Ogre::Vector3 centroNuvola, bool invX, bool invY)
{
    deforma(centro, centroNuvola, invX ? -1 : 1, invY ? -1 : 1, 1);
    createSelectionPolygon();
    aggiornaPos();
    updateHandles();
    updateLabels();
}

void CTipoSolSpezRec::rototrasla(QPointF centro, QPointF traslaPoint, qreal angolo, qreal scala)
{
    const QPointF spostamento = traslaPoint - centro;
    trasformaVertici(QTransform()
                         .translate(centro.x(), centro.y())
                         .scale(scala, scala)
                         .rotate(angolo)
                         .translate(spostamento.x(), spostamento.y()));
    aggiornaPos();
    updateHandles();
    createSelectionPolygon();
}

void CTipoSolSpezRec::stretch(QLineF linea, qreal a, qreal b)
{
    QPolygonF punti = polygon();
    for (QPointF& p : punti) {
        QPointF scena = mapToScene(p);
        applicaStretchPunto(scena, linea, a, b);
        p = mapFromScene(scena);
    }
    setPolygon(punti);
    aggiornaPos();
    updateHandles();
    updateLabels();
    fillUserFields(myDocument());
    createSelectionPolygon();
}

void CTipoSolSpezRec::elaboraParallelo(qreal d, bool)
{
    QPolygonF punti = polygon();
    const bool estremiUguali = punti.size() > 1 && !PuntiDiversiDbl(punti.first(), punti.last());
    OffsetPoligonoDbl(punti, d, estremiUguali);
    setPolygon(punti);
    createSelectionPolygon();
    updateHandles();
}

void CTipoSolSpezRec::espandiRiduci(QPointF valori)
{
    const bool piuAnelli = !m_isSimple && !m_listCountour.isEmpty();
    const QList<QPolygonF> anelli = piuAnelli ? getContorni(false) : QList<QPolygonF>{polygon()};
    const QList<QList<qreal>> quoteAnelli = piuAnelli ? getQuoteContorni() : QList<QList<qreal>>{mz};
    // Each ring is offset on its own, or the edges that close one ring onto the next would
    // bend its corners. A ring inside the first is a hole: the area grows into it as the
    // outline shrinks.
    QPolygonF punti;
    QList<qreal> altezze;
    QList<int> fini;
    for (qsizetype c = 0; c < anelli.size(); ++c) {
        QPolygonF anello = anelli.at(c);
        const QList<qreal> altezzeAnello = quoteAnelli.value(c);
        QVector<qreal> quote(altezzeAnello.begin(), altezzeAnello.end());
        while (quote.size() < anello.size())
            quote.append(0);
        pulisciPoligono(anello, quote);
        const bool foro = c > 0 && !anello.isEmpty() && anelli.first().containsPoint(anello.first(), Qt::OddEvenFill);
        const bool estremiUguali = anello.size() > 1 && !PuntiDiversiDbl(anello.first(), anello.last());
        OffsetPoligonoDbl(anello, foro ? -valori.x() : valori.x(), estremiUguali);
        punti += anello;
        altezze += QList<qreal>(quote.begin(), quote.end());
        fini.append(int(punti.size()));
    }
    mz = altezze;
    if (piuAnelli)
        m_listCountour = fini;
    setPolygon(punti);
    createSelectionPolygon();
    if (m_arrotonda)
        createSmothedPath();
    addHandles();
    addLabels();
    fillUserFields(myDocument());
}
