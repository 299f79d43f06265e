// The items a click at a point meets, as the scene's own lookup items(punto) gives them
// (same items, topmost first) but through the scene's index, without walking every
// element of every floor.
#ifndef ITEMSNELPUNTO_H
#define ITEMSNELPUNTO_H

#include <QList>
#include <QPointF>

class QGraphicsItem;
class Scene;

QList<QGraphicsItem*> itemsNelPunto(const Scene& scena, QPointF punto);

#endif // ITEMSNELPUNTO_H
