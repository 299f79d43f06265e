// Circles and arcs through three points, drawn through the polygon being drawn. The
// first click starts the polygon; the second makes the curve (an arc is recorded at
// once); moves bend the curve through the pointer; the third click completes it. An
// arc runs from the first point to the second through the third. Three points in line,
// or two that coincide, define no curve: it is refused with a message and leaves
// nothing behind.
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "core/calcstatic.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/senzanotifiche.h"
#include "core/tastiera.h"
#include "core/utilitytavem.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctiposolspezrec.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipolinea.h"
#include "view3d/cspliface.h"

#include <QGraphicsSceneMouseEvent>
#include <QPen>
#include <QUndoStack>

#include <utility>

namespace {

// The polygon's points once the curve exists (two clicks and the moving point) and
// once its last point is fixed.
constexpr int kPuntiCurvaCreata = 3;
constexpr int kPuntiCurvaCompleta = 4;
constexpr qreal kGiroTrePunti = 360;
// Closer than this to the line through the other two, a point is on it.
constexpr qreal kAllineamentoTrePunti = kZeroExt6;

// The pen of the window's current colour, thickness and line type.
QPen pennaStileCorrente(const MainWindow* win)
{
    QPen penna(win->coloreAttuale);
    const int spessore = win->mSpessoreIndex;
    if (spessore >= 0 && spessore < win->m_listSpessorePenne.size() && win->m_listSpessorePenne.at(spessore))
        penna.setWidthF(win->m_listSpessorePenne.at(spessore)->spessorePixel() * win->pixelCm()
                        / CSpessoreLinee::kPixelCmRiferimento);
    const int tipo = win->indexTIpoLineaAttuale;
    if (tipo >= 0 && tipo < win->m_listTipoLinea.size() && win->m_listTipoLinea.at(tipo)) {
        const QVector<qreal>* trattini = win->m_listTipoLinea.at(tipo)->dashPattern();
        if (!trattini->isEmpty()) {
            QList<qreal> scalati;
            for (qreal t : *trattini)
                scalati.append(t * win->pixelCm());
            penna.setDashPattern(scalati);
        }
    }
    penna.setCapStyle(Qt::RoundCap);
    penna.setJoinStyle(Qt::MiterJoin);
    penna.setCosmetic(true);
    return penna;
}

qreal angoloInGiro(qreal a)
{
    while (a < 0)
        a += kGiroTrePunti;
    while (a >= kGiroTrePunti)
        a -= kGiroTrePunti;
    return a;
}

} // namespace

bool Scene::strumentoTrePunti() const
{
    return (sceneMode == kDrawCircle || sceneMode == kDrawArc) && m_tipoCurve == kcurvetrepunti;
}

void Scene::verticeTrePunti()
{
    if (!strumentoTrePunti() || !polyToDraw)
        return;
    const int punti = int(polyToDraw->polygon().size());
    if (punti == kPuntiCurvaCreata)
        creaCurvaTrePunti();
    else if (punti >= kPuntiCurvaCompleta)
        completaCurvaTrePunti();
}

void Scene::creaCurvaTrePunti()
{
    MainWindow* win = m_mainWin;
    CTipoLucRec* piano = win->currentLayer();
    if (!piano || circleToDraw || arcPathToDraw)
        return;
    // The curve starts on the first click; the moves give it its circle.
    const QPointF inizio = polyToDraw->mapToScene(polyToDraw->polygon().constFirst());
    const QPen penna = pennaStileCorrente(win);
    if (sceneMode == kDrawCircle) {
        if (!win->m_defaultCircle) {
            qCWarning(logScena) << "Scene: a circle needs the default circle";
            return;
        }
        auto* cerchio = new CTipoEllisseRec(win->m_defaultCircle, piano);
        senzaNotifiche(cerchio, [&] {
            cerchio->setTransform(QTransform());
            cerchio->setPos(piano->mapFromScene(inizio));
            cerchio->setRect(QRectF());
        });
        cerchio->setMyDocument(win);
        cerchio->setPen(penna);
        cerchio->setRadius1(0);
        cerchio->setRadius2(0);
        cerchio->setCenter(QPointF(0, 0));
        cerchio->setIsTracing(true);
        cerchio->addLabels();
        cerchio->setZValue(prossimoZValue());
        circleToDraw = cerchio;
    } else if (CTipoArcoRec* arco = creaArco(inizio)) {
        arco->setPen(penna);
        arco->setSelectableMovable();
    }
    seguiCurvaTrePunti();
}

bool Scene::seguiCurvaTrePunti()
{
    if (!polyToDraw || polyToDraw->polygon().size() < kPuntiCurvaCreata)
        return false;
    const QPolygonF punti = polyToDraw->polygon();
    const QPointF a = polyToDraw->mapToScene(punti.at(0));
    const QPointF b = polyToDraw->mapToScene(punti.at(1));
    const QPointF c = polyToDraw->mapToScene(punti.at(2));
    if (CTipoEllisseRec* cerchio = circleToDraw) {
        QPointF centro;
        double raggio = 0;
        if (DistanzaPtRettaDbl(c, QLineF(a, b)) <= kAllineamentoTrePunti
            || !CSpliFace::CalcolaCerchio3Punti(a, b, c, centro, raggio))
            return false;
        const QPointF cc = cerchio->mapFromScene(centro);
        cerchio->setRadius1(raggio);
        cerchio->setRadius2(raggio);
        cerchio->setCenter(cc);
        cerchio->setRect(QRectF(cc.x() - raggio, cc.y() - raggio, 2 * raggio, 2 * raggio));
        cerchio->updateLabels();
        return true;
    }
    if (CTipoArcoRec* arco = arcPathToDraw) {
        QPointF centro;
        double raggio = 0;
        double inizio = 0;
        double ampiezza = 0;
        if (!calcStatic::CalcolaArco3Pt(a, b, c, centro, raggio, inizio, ampiezza))
            return false;
        senzaNotifiche(arco, [&] { arco->setPos(arco->parentItem()->mapFromScene(centro)); });
        arco->setCenter(QPointF(0, 0));
        arco->setRadius(raggio);
        // The arc runs counter-clockwise from its start: one drawn clockwise from the
        // first point to the second starts at the second.
        const qreal da = ampiezza < 0 ? inizio + ampiezza : inizio;
        arco->setAngoloIniziale(angoloInGiro(da));
        arco->setAngoloFinale(angoloInGiro(da + std::abs(ampiezza)));
        arco->ricostruisciPercorso();
        arco->updateLabels();
        return true;
    }
    return false;
}

void Scene::completaCurvaTrePunti()
{
    MainWindow* win = m_mainWin;
    const bool cerchio = circleToDraw != nullptr;
    if (!circleToDraw && !arcPathToDraw)
        return;
    if (!seguiCurvaTrePunti()) {
        scartaCurvaTrePunti();
        utility::alertMessage(cerchio ? tr("I tre punti sono allineati: non definiscono un cerchio.")
                                      : tr("I tre punti sono allineati: non definiscono un arco."));
        return;
    }
    if (CTipoEllisseRec* nuovo = std::exchange(circleToDraw, nullptr)) {
        QGraphicsItem* genitore = polyToDraw->parentItem();
        nuovo->setParentItem(genitore);
        scartaPoligono();
        if (!win->undoStack) {
            removeItem(nuovo);
            delete nuovo;
            return;
        }
        nuovo->aggiornaPos();
        nuovo->addHandles();
        nuovo->addLabels();
        nuovo->setIsTracing(false);
        nuovo->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
        nuovo->setSelectableMovable();
        win->undoStack->push(new AddCommand(nuovo, this, genitore));
        if (win->gPOG.selUltimoElem)
            nuovo->selectItem();
        CTipoEllisseRec::fillUserFields(win);
        return;
    }
    // The arc has been recorded since the second click.
    CTipoArcoRec* arco = std::exchange(arcPathToDraw, nullptr);
    scartaPoligono();
    arco->setCenter(QPointF(0, 0));
    arco->ricostruisciPercorso();
    arco->addHandles();
    arco->addLabels();
    CTipoArcoRec::fillUserFields(win);
    arco->setIsTracing(false);
}

void Scene::scartaCurvaTrePunti()
{
    if (CTipoEllisseRec* cerchio = std::exchange(circleToDraw, nullptr)) {
        removeItem(cerchio);
        delete cerchio;
    }
    // Its entry leaves the stack before the arc is freed.
    liberaInSospeso(std::exchange(arcPathToDraw, nullptr));
    scartaPoligono();
}

// ---- mouse ------------------------------------------------------------------------------------

void Scene::muoviTrePunti()
{
    if (!polyToDraw)
        return;
    const int mobile = int(polyToDraw->polygon().size()) - 1;
    polyToDraw->spostaVertice(mobile, polyToDraw->mapFromScene(mcurrentPos), tastiera::modificatori());
    seguiCurvaTrePunti();
    polyToDraw->updateLabels();
    checkScroll(mcurrentPos);
}

void Scene::rilasciaTrePunti(QGraphicsSceneMouseEvent* event)
{
    const bool trattato = polyToDraw != nullptr;
    if (trattato)
        avanzaPunti();
    if (!trattato && !rilascioFallback(event)) {
        liberaCopieMuri();
        return;
    }
    codaRilascio(event);
}
