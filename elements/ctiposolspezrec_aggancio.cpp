// What a polygon solid tells the snapping engine: its vertices, centroid and sides under
// the pointer, tracing square to and along a side, where a trace meets a side, the sides
// as lines, and its explosion into segments.
#include "elements/ctiposolspezrec.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "core/xgeometriaunit.h"
#include "elements/aggancioelementi.h"
#include "elements/ctiposegrec.h"
#include "elements/elementicomuni.h"
#include "elements/elementocurvo.h"
#include "scene/qlinefex.h"
#include "scene/scene.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QUndoStack>

#include <cmath>

namespace {

// A trace starts from a side when its start lies in this band (screen pixels) along it.
constexpr qreal kFasciaTracciaLato = 10;
// Snap tolerance of a trace meeting a side, and the shortest side listed, in screen pixels.
constexpr int kPixelLatoPoligono = 5;
// Stacking step of each segment an explosion makes.
constexpr qreal kPassoZLati = 0.01;

// Polygons inside a wall (its layer sections) take no part in snapping.
bool sottoMuro(const QGraphicsItem* item)
{
    // Only the direct parent is looked at. A polygon whose parent is another polygon passes this
    // test even when that one sits in a wall.
    return item->parentItem() && item->parentItem()->type() == tipoItem(TYPE_WALL);
}

} // namespace

// On entry punto is the pointer in scene coordinates; on success it holds the snapped point. The
// order sets the priority: vertices, then the centroid, then the sides. A side hit also leaves its
// index in foundIndex. pstart matters only to the closed outline's side search.
bool CTipoSolSpezRec::intersecaLinea(TipoSelezione& tipo, QPointF pstart, QPointF& punto, qreal eps)
{
    MainWindow* win = myDocument();
    if (!win || !scene() || sottoMuro(this))
        return false;
    const tipoPOG& opzioni = win->gPOG;
    const QPolygonF p = getScenePolygon();
    // The first vertex in range wins, not the nearest: with two of them within eps, the lower
    // index is taken.
    if (opzioni.aggancioVertici) {
        for (const QPointF& vertice : p) {
            if (vicino(vertice, punto, eps)) {
                punto = vertice;
                tipo = kEstremo1;
                return true;
            }
        }
    }
    // The centroid areaPerimetro keeps is already in the scene.
    if (aggancioElementi::agganciaBaricentro(opzioni, m_baricentro, punto, tipo, eps))
        return true;
    // boundingRect is in item coordinates, hence the mapping. It reaches half a pick band beyond
    // the outline, so a pointer slightly outside a side still gets through.
    if (!opzioni.aggancioAsse || !boundingRect().contains(mapFromScene(punto)))
        return false;
    if (!m_chiuso && p.size() > 1) {
        // An open outline has no closing side: agganciaLati walks a closed one.
        const QPolygonF& lati = p;
        const QRectF box = boundingRect();
        bool trovato = false;
        qreal migliore = _MAX_REAL_;
        for (qsizetype i = 1; i < lati.size(); ++i) {
            const QLineF lato(lati.at(i - 1), lati.at(i));
            const QPointF piede = utility::IntersectPerp(lato, punto);
            if (!PtInternoSegDbl(piede, lato) || !box.contains(mapFromScene(piede)))
                continue;
            const qreal d = QLineF(piede, punto).length();
            if (d >= migliore || d >= eps)
                continue;
            migliore = d;
            punto = piede;
            tipo = kAsse;
            // A side is numbered by its first vertex, as in the closed case below: i = 3 is the
            // side from vertex 2 to vertex 3, stored as 2.
            foundIndex = int(i - 1);
            trovato = true;
            if (auto* s = dynamic_cast<Scene*>(scene()))
                s->setSelectedLine(lato);
        }
        return trovato;
    }
    QPainterPath forma;
    forma.addRect(boundingRect());
    // agganciaLati writes its result into punto, so the pointer's own position is kept for the
    // side search that follows.
    const QPointF prima = punto;
    const bool trovato = aggancioElementi::agganciaLati(this, p, forma, opzioni, eps,
                                                        aggancioElementi::OrtogonaleLato::PiedeDaPartenza, pstart,
                                                        punto, tipo);
    if (trovato) {
        // The side the point went onto, for the scene's vertex insertion.
        for (qsizetype i = 0; i < p.size(); ++i) {
            // The modulo adds the closing side: with 4 vertices, i = 3 runs from vertex 3 back to
            // vertex 0.
            const QLineF lato(p.at(i), p.at((i + 1) % p.size()));
            // Two distances must stay under eps: from the perpendicular's foot to the side, and
            // from the foot to the pointer. The first side that passes is kept, so near a corner
            // the lower index wins. If none passes, foundIndex keeps its earlier value.
            if (utility::distancePointToLine(utility::IntersectPerp(lato, prima), lato) < eps
                && QLineF(utility::IntersectPerp(lato, prima), prima).length() < eps) {
                foundIndex = int(i);
                break;
            }
        }
    }
    return trovato;
}

bool CTipoSolSpezRec::findSnap(TipoSelezione& tipo, QPointF pstart, QPointF& punto, qreal eps)
{
    MainWindow* win = myDocument();
    if (!win || !scene() || sottoMuro(this))
        return false;
    const tipoPOG& opzioni = win->gPOG;
    // The view's scale turns the band from pixels into scene units: 10 pixels are 5 units at zoom
    // 2 and 20 at zoom 0.5. A scale close to zero is replaced by 1 in the division below.
    const qreal zoom = std::abs(elementoCurvo::trasformaPrimaVista(scene()).m11());
    QLineF lato;
    if (!aggancioElementi::tracciaDaiLati(getScenePolygon(), kFasciaTracciaLato / (zoom > kScalaNulla ? zoom : 1),
            false, opzioni, pstart, punto, tipo, eps, lato))
        return false;
    // Only a trace square to a side goes on to look for another element under it. Whatever that
    // finds, the trace itself already counts as a snap, so the result is true.
    if (tipo == kOrthogonal)
        aggancioElementi::agganciaElementoSotto(scene(), this, pstart, punto, tipo);
    return true;
}

bool CTipoSolSpezRec::findFromSnap(QPointF pstart, QPointF pend, QPointF& risultato)
{
    if (!scene() || sottoMuro(this))
        return false;
    const qreal tolleranza =
        utility::pixelToSceneTolerance(aggancioElementi::primaVista(scene()), kPixelLatoPoligono);
    // The side is chosen by its distance from pend, not by where the trace would first meet the
    // outline.
    const ClosestEdgeResult lato =
        utility::closestEdgeWithinTolerance(getScenePolygon(), pend, tolleranza, m_chiuso);
    if (!lato.usable)
        return false;
    QPointF incrocio;
    // Only parallel lines are refused. An intersection beyond the ends of either segment is
    // accepted: a trace from (0,0) to (9,0) and a side from (10,-5) to (10,5) give (10,0).
    // risultato is written only on success.
    if (QLineF(pstart, pend).intersects(lato.edge, &incrocio) == QLineF::NoIntersection)
        return false;
    risultato = incrocio;
    return true;
}

QList<QLineFEx> CTipoSolSpezRec::convertToLines()
{
    QList<QLineFEx> linee;
    const QPolygonF p = getScenePolygon();
    // The minimum follows the zoom, so the same polygon can list more sides when zoomed in. As
    // short sides are dropped, a position in the list is not a vertex index.
    const qreal minimo = utility::pixelToSceneTolerance(aggancioElementi::primaVista(scene()), kPixelLatoPoligono);
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QLineF lato(p.at(i), p.at((i + 1) % p.size()));
        if (lato.length() > minimo)
            linee.append(QLineFEx(lato, this));
    }
    return linee;
}

// Makes one segment per side, with its ends mapped from the scene into the floor's coordinates.
// The polygon itself is left as it is, so removing it is up to the caller.
void CTipoSolSpezRec::separaInSegmenti(CTipoLucRec* piano)
{
    MainWindow* win = myDocument();
    auto* scena = dynamic_cast<Scene*>(scene());
    if (!piano || !win || !scena) {
        qCWarning(logElementi) << "CTipoSolSpezRec::separaInSegmenti: needs a floor, a window and a scene";
        return;
    }
    const QPolygonF p = getScenePolygon();
    // Four vertices give 4 sides when closed and 3 when open. An empty outline gives 0 or -1, so
    // the loop never reaches the modulo by zero.
    const qsizetype lati = m_chiuso ? p.size() : p.size() - 1;
    for (qsizetype i = 0; i < lati; ++i) {
        const qsizetype j = (i + 1) % p.size();
        auto* segmento =
            new CTipoSegRec(QLineF(piano->mapFromScene(p.at(i)), piano->mapFromScene(p.at(j))), piano, win);
        // The scene's maximum is raised before it is read back, so each segment lies above
        // everything counted so far, including the previous side.
        scena->setzValueMassimo(scena->zValueMassimo() + kPassoZLati);
        segmento->setZValue(scena->zValueMassimo());
        segmento->setPen(pen());
        segmento->setPenSpessore(m_spessore);
        segmento->setTipoLineaInex(m_tipoLineaIndex);
        // mz holds heights relative to m_quota: 0.5 on a base of 3 gives 3.5. value() yields 0 for
        // a vertex without a height, which puts that end at the base.
        segmento->setZ1(mz.value(i) + m_quota);
        segmento->setZ2(mz.value(j) + m_quota);
        segmento->OrdinaEstremi();
        segmento->aggiornaPos();
        // With undo suspended the segment is complete in geometry and style, but gets no labels,
        // handles or undo command here.
        if (win->sospendiUndoRedo())
            continue;
        segmento->setSelectableMovable();
        segmento->addLabels();
        segmento->addHandles();
        // Each side is a command of its own, and push runs its redo at once.
        if (win->undoStack)
            win->undoStack->push(new AddCommand(segmento, scena, piano, true));
    }
}
