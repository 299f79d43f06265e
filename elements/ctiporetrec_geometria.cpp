// What the editing operations do to a rectangle: its normalised place, measures, corners,
// box and outline lines, the explosion into segments, the stretch, the growth of the
// parallel copy, the moves and the measure text of the quantity take-off.
#include "elements/rototraslazionegruppo.h"
#include "elements/ctiporetrec.h"

#include "app/mainwindow.h"
#include "core/calcstatic.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctiposegrec.h"
#include "elements/segmentiesplosi.h"
#include "elements/testomisure.h"
#include "scene/qlinefex.h"
#include "scene/scene.h"

#include <QScopedValueRollback>

#include <OgreVector.h>

#include <cmath>

namespace {
qreal distanzaAngoli(const QPointF& a, const QPointF& b)
{
    return calcStatic::Distanza(a.x(), a.y(), b.x(), b.y());
}

// The area of the triangle with base a, b on the plane and its apex `apice` at height h.
qreal areaFaccia(const QPointF& a, const QPointF& b, const QPointF& apice, qreal h)
{
    constexpr qreal kMeta = 0.5;
    // Half the length of (b - a) × (apice - a), the vectors taken in space.
    const qreal ux = b.x() - a.x(), uy = b.y() - a.y();
    const qreal vx = apice.x() - a.x(), vy = apice.y() - a.y();
    const qreal cx = uy * h, cy = -ux * h, cz = ux * vy - uy * vx;
    return kMeta * std::sqrt(cx * cx + cy * cy + cz * cz);
}
} // namespace

// ---- place, measures and corners -----------------------------------------------------------

void CTipoRetRec::aggiornaPos()
{
    const QRectF r = rect();
    setPosNoSignal(mapToParent(r.center()));
    setRect(QRectF(-r.width() / 2, -r.height() / 2, r.width(), r.height()));
    m_center = rect().center();
}

void CTipoRetRec::areaPerimetro()
{
    const QPolygonF p = getRectPolygonScene();
    const qreal a = distanzaAngoli(p.at(0), p.at(1));
    const qreal b = distanzaAngoli(p.at(1), p.at(2));
    m_area = a * b;
    m_perimetro = 2 * a + 2 * b;
}

QPolygonF CTipoRetRec::getRectPolygonScene() const
{
    return mapToScene(angoli());
}

QPointF CTipoRetRec::getCenter()
{
    return mapToScene(rect().center());
}

QRectF CTipoRetRec::getBox()
{
    return getRectPolygonScene().boundingRect();
}

QList<QLineFEx> CTipoRetRec::convertToLines()
{
    const QPolygonF p = getRectPolygonScene();
    QList<QLineFEx> linee;
    for (int i = 0; i < p.size(); ++i)
        linee.append(QLineFEx(QLineF(p.at(i), p.at((i + 1) % p.size())), this));
    return linee;
}

// ---- explosion -----------------------------------------------------------------------------

void CTipoRetRec::separaInSegmenti(CTipoLucRec* piano)
{
    MainWindow* win = myDocument();
    auto* scena = dynamic_cast<Scene*>(scene());
    // The sides stay where the rectangle is: under its own parent, which the undo entry
    // names too.
    QGraphicsItem* padre = parentItem() ? parentItem() : piano;
    if (!win || !scena || !padre) {
        qCWarning(logElementi) << "CTipoRetRec::separaInSegmenti: needs a window, a scene and a parent";
        return;
    }
    const QPolygonF p = getRectPolygonScene();
    QList<QLineF> linee = {QLineF(p.at(0), p.at(1)), QLineF(p.at(0), p.at(3)), QLineF(p.at(2), p.at(3)),
                           QLineF(p.at(2), p.at(1))};
    if (tipo3D() == piramide)
        linee << QLineF(p.at(3), p.at(1)) << QLineF(p.at(0), p.at(2));
    // The sides are placed whether undo records them or not.
    segmentiEsplosi::Esplosione esplosione(win, scena, padre, pen());
    esplosione.prepara = [spessore = m_spessore](CTipoSegRec& segmento) {
        segmento.setPenSpessore(spessore);
        segmento.aggiornaPos();
        segmento.setSelectableMovable();
        segmento.OrdinaEstremi();
    };
    segmentiEsplosi::crea(esplosione, linee);
}

// ---- editing -------------------------------------------------------------------------------

void CTipoRetRec::stretch(QLineF linea, qreal val1, qreal val2)
{
    // A line across the rectangle moves the sides on either side of it apart.
    stiraNelRiquadro(linea, val1, val2, [this](const QRectF& nuovo) { setRect(nuovo); });
}

void CTipoRetRec::espandiRiduci(QPointF valori)
{
    Scene* scena = scenaDellaCrescita("CTipoRetRec::espandiRiduci");
    if (!scena)
        return;
    // Each side moves by its own amount: the link of the sides would undo that.
    const QScopedValueRollback<bool> senzaCollegamento(m_collegaDimensioni, false);
    const QPolygonF p = getRectPolygonScene();
    const qreal a = distanzaAngoli(p.at(0), p.at(1));
    const qreal b = distanzaAngoli(p.at(1), p.at(2));
    scena->changeBaseRecItem(this, a + 2 * valori.x());
    scena->changeAltezzaRecItem(this, b + 2 * valori.y());
}

void CTipoRetRec::inverti(QPointF defPoint, Ogre::Vector3 centerCloud, bool asseX, bool asseY)
{
    CTipiElementi::inverti(defPoint, centerCloud, asseX, asseY);
    updateHandles();
    updateLabels();
}

void CTipoRetRec::perMisureVerticali(const std::function<void(qreal&)>& visita)
{
    if (tipo3D() == dueDim)
        return;
    visita(m_quota);
    visita(m_altezza);
}

void CTipoRetRec::misureVerticaliCambiate()
{
    if (tipo3D() != dueDim && get3DOgreModel())
        update3D();
}

void CTipoRetRec::traslaZ(qreal dz, bool alzaVertici)
{
    if (alzaVertici && tipo3D() != dueDim)
        m_altezza += dz;
    else
        m_quota += dz;
}

// ---- measure text --------------------------------------------------------------------------

qreal CTipoRetRec::superficieLaterale()
{
    const tipoSolido solido = tipo3D();
    if (solido == dueDim)
        return 0;
    if (solido == prisma)
        return m_perimetro * m_altezza;
    // The four faces the 3D view builds: from the sides up to the apex above the centre.
    const QPolygonF p = getRectPolygonScene();
    const QPointF apice = mapToScene(rect().center());
    qreal somma = 0;
    for (int i = 0; i < p.size(); ++i)
        somma += areaFaccia(p.at(i), p.at((i + 1) % p.size()), apice, m_altezza);
    return somma;
}

void CTipoRetRec::inserisciTestoMisure()
{
    areaPerimetro();
    const int tipo = tipoDiComputazione();
    MainWindow* win = testoMisure::finestraDelComputo(*this, tipo, "CTipoRetRec::inserisciTestoMisure");
    if (!win)
        return;
    const tipoSolido solido = tipo3D();
    const bool piramidale = solido != dueDim && solido != prisma;
    constexpr qreal kTerzo = 3;
    const qreal volume = solido == dueDim ? 0 : piramidale ? m_altezza * m_area / kTerzo : m_altezza * m_area;
    // The length taken off is that of the sides as drawn, before the item's transform; a
    // pyramid has no top.
    const qreal lunghezza = 2 * (rect().width() + rect().height());
    const QString testo = testoMisure::testoComputo(
        *win, tipo, {lunghezza, m_perimetro, m_area, piramidale ? 0 : m_area, superficieLaterale(), volume});
    testoMisure::crea(this, parentItem(), testo, mapToScene(boundingRect().center()),
                      "CTipoRetRec::inserisciTestoMisure");
}
