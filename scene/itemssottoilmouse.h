// What Qt's mouse dispatch finds under the pointer: the items whose shape meets the device
// pixel at the pointer, topmost first, as a press, a double click, the hover after a release
// and the view's cursor look for them. Qt's own lookup walks every element of every floor
// under the point (a third of a second on a floor of a million elements); here the scene's
// index proposes the candidates and each is tested as that walk tests it, so the answer is
// the same list in the same order.
#ifndef ITEMSSOTTOILMOUSE_H
#define ITEMSSOTTOILMOUSE_H

#include <QList>
#include <QPoint>

#include <optional>

class QGraphicsItem;
class QGraphicsScene;
class QGraphicsView;
class QGraphicsSceneMouseEvent;

// The items under the viewport pixel `pixel` of `vista`, or nothing where only Qt's walk
// can tell (a view that turns the scene, a widget among the candidates, no private state):
// the caller then leaves the lookup to Qt.
std::optional<QList<QGraphicsItem*>> itemsSottoIlPixel(const QGraphicsScene& scena, const QGraphicsView& vista,
                                                        QPoint pixel);

// Hands the scene's mouse dispatch the items under the event's pointer, so that the press or
// double click the event leads to finds them ready instead of walking the floors. Nothing
// changes where the lookup cannot be made here.
void preparaItemsSottoIlMouse(QGraphicsScene& scena, const QGraphicsSceneMouseEvent& event);

#endif // ITEMSSOTTOILMOUSE_H
