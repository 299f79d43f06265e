// What the rectangle tells the snapping engine: corners, centroid and sides under the
// pointer, the tracing aids along and across a side, and where a trace meets a side.
#include "elements/ctiporetrec.h"

#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "core/xgeometriaunit.h"
#include "elements/aggancioelementi.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/elementicomuni.h"
#include "elements/elementocurvo.h"
#include "scene/scene.h"

#include <QGraphicsView>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <cmath>

namespace {

// A trace starts from a side when its start lies in this band (screen pixels) along it.
constexpr qreal kFasciaTracciaPixel = 10;
// Snap tolerance of a trace meeting a side, in screen pixels.
constexpr int kPixelLatoTraccia = 5;

} // namespace

// Tries the corners, then the centroid, then the sides, and the first stage that catches the point
// wins. `punto` comes in as the pointer in scene coordinates and leaves as the snapped point.
bool CTipoRetRec::intersecaLinea(TipoSelezione& tipo, QPointF pstart, QPointF& punto, qreal eps)
{
    MainWindow* win = myDocument();
    auto* scena = dynamic_cast<Scene*>(scene());
    if (!scene() || !win)
        return false;
    const tipoPOG& opzioni = win->gPOG;
    const QPolygonF p = getRectPolygonScene();
    if (opzioni.aggancioVertici) {
        // Bottom-left, bottom-right, top-right, top-left.
        for (int i : {3, 2, 1, 0}) {
            // The first corner within eps is taken, not the nearest, so the order of the list
            // decides when a tiny rectangle has several in reach.
            if (vicino(p.at(i), punto, eps)) {
                punto = p.at(i);
                tipo = kEstremo1;
                return true;
            }
        }
    }
    const QPointF centro = aggancioElementi::baricentro(p);
    if (aggancioElementi::agganciaBaricentro(opzioni, centro, punto, tipo, eps))
        return true;
    // shape() is in item coordinates while the pointer and the sides are in scene ones, hence
    // mapFromScene on every test. A pointer outside the shape snaps to no side.
    const QPainterPath forma = shape();
    if (!opzioni.aggancioAsse || !forma.contains(mapFromScene(punto)))
        return false;
    const bool traccia = aggancioElementi::tracciaSegmentoOPoligono(scena);
    bool trovato = false;
    qreal migliore = _MAX_REAL_;
    for (int i = 0; i < p.size(); ++i) {
        const QLineF lato(p.at(i), p.at((i + 1) % p.size()));
        const QPointF piede = utility::IntersectPerp(lato, punto);
        // The foot of the perpendicular may fall on the side's extension, so it must lie on the
        // side itself to count.
        if (!forma.contains(mapFromScene(piede)) || !PtInternoSegDbl(piede, lato))
            continue;
        const qreal distanza = QLineF(piede, punto).length();
        if (distanza >= migliore)
            continue;
        migliore = distanza;
        if (migliore >= eps)
            continue;
        punto = piede;
        tipo = kAsse;
        trovato = true;
        if (scena)
            scena->setSelectedLine(lato);
        // A trace of no length has no angle to compare, so it keeps the plain side snap.
        if (aggancioElementi::puntiUguali(pstart, punto) || !traccia || !opzioni.aggancioOrtogonale)
            continue;
        // angleTo runs counterclockwise from 0 to 360, so a trace square to the side reads 90 from
        // one face and 270 from the other; both are accepted.
        const qreal w = lato.angleTo(QLineF(pstart, punto));
        if (aggancioElementi::angoloPresso(w, kQuartoGiro)
            || aggancioElementi::angoloPresso(w, aggancioElementi::kTreQuartiGiro)) {
            // The point slides along the side to the foot dropped from the trace's start, which
            // makes the trace exactly perpendicular instead of nearly so.
            punto = utility::IntersectPerp(lato, pstart);
            tipo = kOrthogonal;
        }
    }
    return trovato;
}

bool CTipoRetRec::findSnap(TipoSelezione& tipo, QPointF pstart, QPointF& punto, qreal eps)
{
    MainWindow* win = myDocument();
    if (!win || !scene())
        return false;
    const tipoPOG& opzioni = win->gPOG;
    // The band is fixed in pixels, so it is divided by the zoom: 10 pixels are 5 scene units at
    // zoom 2. A zoom near zero divides by 1 instead.
    const qreal zoom = elementoCurvo::trasformaPrimaVista(scene()).m11();
    QLineF lato;
    if (!aggancioElementi::tracciaDaiLati(getRectPolygonScene(),
            kFasciaTracciaPixel / (std::abs(zoom) > kScalaNulla ? zoom : 1), false, opzioni, pstart, punto, tipo, eps,
            lato))
        return false;
    if (tipo == kOrthogonal)
        aggancioElementi::agganciaElementoSotto(scene(), this, pstart, punto, tipo);
    return true;
}

// Picks the side closest to the trace's end b and cuts it with the line through a and b.
// `risultato` is written only on success.
bool CTipoRetRec::findFromSnap(QPointF a, QPointF b, QPointF& risultato)
{
    const qreal tolleranza = utility::pixelToSceneTolerance(aggancioElementi::primaVista(scene()), kPixelLatoTraccia);
    const ClosestEdgeResult lato = utility::closestEdgeWithinTolerance(getRectPolygonScene(), b, tolleranza, true);
    if (!lato.usable)
        return false;
    // Only parallel lines are refused. A crossing beyond the end of the trace or of the side is
    // accepted too, so a trace that stops short still reaches the side.
    QPointF incrocio;
    // A trace parallel to the side never meets it.
    if (QLineF(a, b).intersects(lato.edge, &incrocio) == QLineF::NoIntersection)
        return false;
    risultato = incrocio;
    return true;
}
