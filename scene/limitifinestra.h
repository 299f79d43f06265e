// The bounds a selection window holds an item to, in the item's coordinates: an element
// that keeps its pick band in its bounds (a segment, a wall, a polygon, an ellipse, a mesh)
// is taken by its bare outline, a dimension with its labels; any other item by its
// bounding rectangle. The window asks for them instead of having every such element
// change its bounds while it is traced.
#ifndef LIMITIFINESTRA_H
#define LIMITIFINESTRA_H

#include <QRectF>

class QGraphicsItem;

QRectF limitiFinestra(const QGraphicsItem* item);

#endif // LIMITIFINESTRA_H
