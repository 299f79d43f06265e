// Where a fill becomes pixels: the brush of the kinds drawn with a brush, the line
// families of a diagonal-lines fill and the dashes of a hatch pattern. Elements with an
// area call these from their paint operations; polygons are in the painter's current
// (item) coordinates.
#ifndef FILLPAINTER_H
#define FILLPAINTER_H

#include <QBrush>
#include <QColor>
#include <QPolygonF>
#include <QTransform>
#include <QVector>

#include "core/globaliunit.h"

class QGraphicsItem;
class QPainter;
class CTipoFill;
class MainWindow;

// The brush for the area of `elem` with a fill of kind bitmap, image, tile or gradient;
// the empty brush for any other kind. `colore` is the element's area colour and
// `painterTras` the inverse of the painter's current world transform.
QBrush createFillBrush(QGraphicsItem* elem, CTipoFill* fill, const QColor colore, MainWindow* win,
                       QTransform painterTras);

// Draws the line families of a diagonal-lines fill into each polygon; spacing and widths
// stay constant on screen. Leaves the pen of the last family on the painter.
void drawListPolDiagFill(QPainter* painter, const QVector<QPolygonF>& listPol, CTipoFill* fill,
                         MainWindow* win);
void drawListPolDiagFill(QPainter* painter, const QPolygonF& pol, CTipoFill* fill, MainWindow* win);

// Draws a hatch-pattern fill into the polygon with the painter's pen (at width 1); the
// pattern is drawing geometry and grows with the zoom. Each polygon of a list is its own
// outer boundary. An area that would take too many dashes is tinted instead.
void TracciaCampDiagPolyScalabile(QPainter* painter, const QPolygonF& pol, CTipoFill* fill,
                                  MainWindow* win = nullptr);
void TracciaCampDiagPolyScalabile(QPainter* painter, const QVector<QPolygonF>& listPol, CTipoFill* fill,
                                  MainWindow* win = nullptr);

#endif // FILLPAINTER_H
