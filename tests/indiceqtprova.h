// Qt's tree index of a scene read against the scene's items. Every pointer filed in a
// leaf must be an item of the scene, filed in exactly the leaves its present bounds reach.
// An item whose bounds change without prepareGeometryChange() stays filed where they were;
// Qt takes it out only from the leaves its new bounds reach, and once the item is deleted
// the pointer left in the others dangles until the index is rebuilt.
#ifndef INDICEQTPROVA_H
#define INDICEQTPROVA_H

#include <QStringList>

class QGraphicsItem;
class QGraphicsScene;

namespace tavemtest {

// What is filed wrong, one line each and at most `massimo` lines: empty when the index
// matches the items, when the scene keeps no tree, or when the index cannot be read.
// Asks the index for an area first, so that what Qt had still to file is filed.
QStringList vociFuoriPosto(QGraphicsScene* scena, int massimo = 5);

// How many leaves file `item`, after what Qt had still to file is filed: -1 when the
// scene keeps no tree or the index cannot be read.
int foglieConItem(QGraphicsScene* scena, const QGraphicsItem* item);

} // namespace tavemtest

#endif
