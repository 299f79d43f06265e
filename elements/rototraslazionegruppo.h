// Roto-translation and mirroring through a temporary object group: elements that cannot
// turn, scale or mirror their own geometry (arcs, circles, sectors, texts, rectangles,
// stairs, meshes) are put alone into a group, the group does the operation and is
// dissolved again.
#ifndef ROTOTRASLAZIONEGRUPPO_H
#define ROTOTRASLAZIONEGRUPPO_H

#include "core/tipiogre.h"

#include <QPointF>
#include <QtGlobal>

class QGraphicsItem;

namespace rototraslazioneGruppo {

// Turns `item` by `angolo` degrees and scales it by `scala` about `centro`, then moves it
// by `shift` - `centro`, as an object group does; nothing of the temporary group is left.
// False, with the item unchanged, when it has no window or parent to build the group on.
bool applica(QGraphicsItem* item, QPointF centro, QPointF shift, qreal angolo, qreal scala);

// Mirrors `item` about `centro` across the axes chosen, as an object group does; false,
// with the item unchanged, as for applica.
bool inverti(QGraphicsItem* item, QPointF centro, const Ogre::Vector3& centroNuvola, bool asseX, bool asseY);

}

#endif // ROTOTRASLAZIONEGRUPPO_H
