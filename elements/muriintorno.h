// The walls a join of one wall can meet, asked from its floor's index instead of walking
// every child of the floor: those filed near the wall's ends, in the order the floor's
// children come in, so that the join given them joins exactly as it would given them all.
#ifndef MURIINTORNO_H
#define MURIINTORNO_H

#include <QList>
#include <QRectF>

class CTipoMurRec;
class QGraphicsItem;

namespace muriIntorno {

// The items to hand CTipoMurRec::fondiMuro for `muro` on `contenitore` (its floor): the
// walls whose filed bounds come near either end of `muro` (as far as the farthest snap
// distance of the walls that can take part), with `muro` and `anche`, in the order of the
// floor's children; then up to two live walls from farther off, since the join looks at
// the ends only while the floor holds more than one live wall. Another
// container than a floor, or a Qt without the siblings' order, hands back every child.
QList<QGraphicsItem*> perGiunzione(CTipoMurRec* muro, QGraphicsItem* contenitore,
                                   const QList<CTipoMurRec*>& anche = {});

// The walls of the floor whose filed bounds meet `area`, in no order; every wall of
// another container.
QList<CTipoMurRec*> nellArea(QGraphicsItem* contenitore, const QRectF& area);

} // namespace muriIntorno

#endif // MURIINTORNO_H
