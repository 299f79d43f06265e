// What the undo of both add-vertex commands shares: taking away the vertex that their
// redo inserted into a polygon or a dimension.
#ifndef RIMOZIONEVERTICE_H
#define RIMOZIONEVERTICE_H

#include <QVector>

#include "core/globaliunit.h"

class QGraphicsItem;

namespace rimozioneVertice {

// Removes vertex `v` of `item` (a polygon or a dimension) with its elevation, hides the
// visible grip of that vertex (it stays a child) and moves the later grips one down. A
// polygon takes `contorni` back as its contour starts, and is marked not simple, when
// `contorni` is not empty. Then labels, outline, and the rounded outline or the end
// markers are rebuilt. False, with a warning, when `item` has no vertex `v` to spare.
bool rimuovi(QGraphicsItem* item, int v, const QVector<int>& contorni);

}

#endif // RIMOZIONEVERTICE_H
