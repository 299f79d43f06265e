// What the snapping of the plan's elements shares: the small tests every
// element asks, the point of the element under a tracing aid's end, and the
// snapping of a circle (arcs and circles) and of an outline's sides (arcs,
// ellipses and rectangles).
#ifndef AGGANCIOELEMENTI_H
#define AGGANCIOELEMENTI_H

#include <QPointF>
#include <QPolygonF>

#include "core/globaliunit.h"

class QGraphicsItem;
class QGraphicsScene;
class QGraphicsView;
class QLineF;
class QPainterPath;
struct tipoPOG;

namespace aggancioElementi {

// Snap tolerance of a trace on a circle, in screen pixels.
constexpr int kPixelCirconferenza = 5;
// A side met at a quarter or three quarters of a turn from the trace is met
// square.
constexpr qreal kTreQuartiGiro = 270;

// Equal to within the fuzzy comparison on both axes.
bool puntiUguali(const QPointF& a, const QPointF& b);
// Within the angle tolerance of `riferimento` degrees, on either side of the
// full turn.
bool angoloPresso(qreal angolo, qreal riferimento);
// The scene is tracing a segment or a polygon, so a perpendicular from its
// start counts.
bool tracciaSegmentoOPoligono(const QGraphicsScene* scena);
// The first view of the scene, null without one.
QGraphicsView* primaVista(const QGraphicsScene* scena);
// The centroid of a closed outline.
QPointF baricentro(const QPolygonF& contorno);

// With centroid snapping on, a point within eps of `centro` goes onto it (true).
bool agganciaBaricentro(const tipoPOG& opzioni, QPointF centro, QPointF& punto, TipoSelezione& tipo, qreal eps);

// A tracing aid ends at `punto`: the first element under it, other than
// `escluso` and the wall or segment being drawn, may move it onto itself (a
// trace from `pstart`), and then the snap is on its axis.
void agganciaElementoSotto(
    QGraphicsScene* scena, const QGraphicsItem* escluso, QPointF pstart, QPointF& punto, TipoSelezione& tipo);

// ---- circles (scene coordinates)
// -------------------------------------------------------

// While tracing a segment or polygon, a trace along the radius to `punto` snaps
// onto the far end of the diameter through the start, square to the circle.
void ortogonaleCerchio(const tipoPOG& opzioni, const QGraphicsScene* scena, QPointF centro, qreal raggio,
    QPointF pstart, QPointF& punto, TipoSelezione& tipo);
// A point within eps of one of the tangents from `pstart` goes onto it. From a
// start inside the circle there is no tangent: the values are not numbers and
// no comparison holds.
void agganciaTangente(QPointF centro, qreal raggio, QPointF pstart, QPointF& punto, TipoSelezione& tipo, qreal eps);
// The tracing aids from a start seen from the centre: along the line from the
// centre and square to it.
bool tracciamentoDaCentro(const tipoPOG& opzioni, QGraphicsItem* item, QPointF centro, TipoSelezione& tipo,
    QPointF pstart, QPointF& punto, qreal eps);
// Where the trace pstart → pend meets the circle, when pend lies on it.
bool incrocioCirconferenza(
    const QGraphicsScene* scena, QPointF centro, qreal raggio, QPointF pstart, QPointF pend, QPointF& risultato);

// ---- sides of an outline
// -----------------------------------------------------------------

// How a snap onto a side is put square to a trace from its start.
enum class OrtogonaleLato {
    PiedeDaPartenza, // the foot of the perpendicular from the start
    IncrocioPerpendicolare, // the perpendicular through the start, where it meets
                            // the side
};

// The nearest side of `contornoScena` under `punto` that the pick shape `forma`
// (item coordinates of `item`) holds, when nearer than `soglia`: the point goes
// onto it.
bool agganciaLati(const QGraphicsItem* item, const QPolygonF& contornoScena, const QPainterPath& forma,
    const tipoPOG& opzioni, qreal soglia, OrtogonaleLato ortogonale, QPointF pstart, QPointF& punto,
    TipoSelezione& tipo);

// A trace from `pstart` that starts on a side of `contorno` (scene coordinates, closed),
// within a band `larghezzaFascia` wide along it: `punto` goes square to the side or along
// it, as the options allow, and `tipo` says which. `latoPreso` is the side it went by.
// With `saltaLatiNulli`, sides of no length are passed over.
bool tracciaDaiLati(const QPolygonF& contorno, qreal larghezzaFascia, bool saltaLatiNulli, const tipoPOG& opzioni,
    QPointF pstart, QPointF& punto, TipoSelezione& tipo, qreal eps, QLineF& latoPreso);

} // namespace aggancioElementi

#endif // AGGANCIOELEMENTI_H
