// The plain geometry of snapping: intersections of the lines gathered under the pointer,
// the grid, the origin and its axes, the point where a new wall's axis meets another
// wall's. No scene is needed: the snapping engine and the tests call them directly.
#ifndef GEOMETRIAAGGANCIO_H
#define GEOMETRIAAGGANCIO_H

#include "core/globaliunit.h"

#include <QLineF>
#include <QList>
#include <QPointF>

class QLineFEx;

// The first pair of lines (i < j in list order) of different owners that cross within
// both extents at a point whose x and y each lie less than eps from `point`: `point`
// becomes that crossing and the answer is true. Lines that cannot reach the square of
// half side eps around `point` are dropped before the pairs are tried, so a long list
// costs little when few of its lines pass near the point.
bool findIntersection(const QList<QLineFEx>* lines, QPointF& point, qreal eps);

namespace geometriaAggancio {

// Each coordinate rounded half away from zero to a whole number of steps; the point
// unchanged for a step that is not above zero.
QPointF arrotondaGriglia(const QPointF& p, qreal passo);

// The point `p` tested, strictly within eps, against `origine` and the horizontal and
// vertical lines through it: on both gives `origine` and `tipoOrigine`, on the
// horizontal line (x, origine.y) and kAsse, on the vertical one (origine.x, y) and kAsse.
// kNulla, with `risultato` untouched, when p is near none of them.
TipoSelezione agganciaOrigine(const QPointF& p, const QPointF& origine, qreal eps,
                              TipoSelezione tipoOrigine, QPointF& risultato);

// Where the axis of a wall being drawn, taken as an unbounded line, meets the axis of
// another wall. True, with `punto` set, when the two meet at a point of the other axis's
// extent; false when they are parallel or meet beyond its ends.
bool incontroAssi(const QLineF& asseNuovo, const QLineF& asseMuro, QPointF& punto);

}

#endif // GEOMETRIAAGGANCIO_H
