// Lookups in Qt's index of a scene by scene bounds alone, without making any item's shape.
#ifndef SONDALIMITI_H
#define SONDALIMITI_H

#include <QList>
#include <QRectF>

class QGraphicsItem;
class QGraphicsScene;

// The shown items whose scene bounds meet `quadrato` (edges included), topmost first, as
// the index hands them: a caller that tests a point against each shape anyway needs no
// other test.
QList<QGraphicsItem*> itemsConLimitiNelQuadrato(const QGraphicsScene& scena, const QRectF& quadrato);

// Files in the index the items that wait to be filed (added or changed since its last
// lookup). Qt finds such an item by walking the list of all that wait, so a change made
// to each of many items just added (the undo of a large paste) walked it once an item.
void archiviaItemInAttesa(const QGraphicsScene& scena);

#endif // SONDALIMITI_H
