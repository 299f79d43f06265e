// Roto-translation through a temporary object group: elements that cannot turn and
// scale their own geometry (arcs, circles, rectangles, stairs, meshes) are put alone into
// a group, the group is roto-translated and dissolved again.
#ifndef ROTOTRASLAZIONEGRUPPO_H
#define ROTOTRASLAZIONEGRUPPO_H

#include <QPointF>
#include <QtGlobal>

class QGraphicsItem;

namespace rototraslazioneGruppo {

// Turns `item` by `angolo` degrees and scales it by `scala` about `centro`, then moves it
// by `shift` - `centro`, as an object group does; nothing of the temporary group is left.
// False, with the item unchanged, when it has no window or parent to build the group on.
bool applica(QGraphicsItem* item, QPointF centro, QPointF shift, qreal angolo, qreal scala);

}

#endif // ROTOTRASLAZIONEGRUPPO_H
