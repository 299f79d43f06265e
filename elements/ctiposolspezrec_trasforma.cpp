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
    QPolygonF punti = polygon();
    QVector<qreal> quote(mz.begin(), mz.end());
    while (quote.size() < punti.size())
        quote.append(0);
    pulisciPoligono(punti, quote);
    mz = QList<qreal>(quote.begin(), quote.end());
    const bool estremiUguali = punti.size() > 1 && !PuntiDiversiDbl(punti.first(), punti.last());
    OffsetPoligonoDbl(punti, valori.x(), estremiUguali);
    setPolygon(punti);
    createSelectionPolygon();
    if (m_arrotonda)
        createSmothedPath();
    addHandles();
    addLabels();
    fillUserFields(myDocument());
}
