// An element and the children drawn with it, painted as the scene's own traversal paints
// them: for a view that draws a floor's elements itself, from what the floor's index finds,
// while the scene passes over the floor. Same device transform, opacity, clipping to shape,
// children's stacking order (those stacked behind first) and style option; the caller
// gives the elements of a floor in their stacking order.
#ifndef PITTURAELEMENTO_H
#define PITTURAELEMENTO_H

#include <QStyleOptionGraphicsItem>
#include <QTransform>

class QGraphicsItem;
class QPainter;
class QWidget;

namespace pitturaElemento {

// Paints `item` and its visible children. `vista` maps scene to device, as the painter's
// world transform does when the view paints; `widget` is the one the items paint on.
// The painter's state is left as it was.
void dipingi(QPainter* painter, QGraphicsItem* item, const QTransform& vista, QWidget* widget);

// The same, passing over every descendant for which `salta` holds (with its own children).
using Salto = bool (*)(const QGraphicsItem*);
void dipingi(QPainter* painter, QGraphicsItem* item, const QTransform& vista, QWidget* widget, Salto salta);

// The option the scene gives an item it paints: its bounds as the exposed area and its
// selected, enabled, focus and hover state.
QStyleOptionGraphicsItem opzioneStile(const QGraphicsItem* item);

} // namespace pitturaElemento

#endif // PITTURAELEMENTO_H
