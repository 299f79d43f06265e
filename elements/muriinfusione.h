// The walls a join has marked for their 3D to follow. A join with the 3D on brings up to date
// the marked walls of its floor; keeping them here spares it a look at every element of the
// floor, which on a large drawing cost more than the join itself.
#ifndef MURIINFUSIONE_H
#define MURIINFUSIONE_H

#include <QList>

class CTipoMurRec;
class QGraphicsItem;

namespace muriInFusione {

void segna(CTipoMurRec* muro);
void togli(CTipoMurRec* muro);

// The marked walls whose parent is `contenitore`, in the order of its childItems();
// `contenitore`'s marked walls found through its children where that order is not known.
QList<CTipoMurRec*> delContenitore(const QGraphicsItem* contenitore);

} // namespace muriInFusione

#endif
