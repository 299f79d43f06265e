// The program's scene an item is in. Segments ask for it whenever Qt asks them for their
// bounds, which a frame of a large plan does for every element it visits: a cross-cast
// each time came to a tenth of the frame. The answer for the last scene asked about is
// kept, and forgotten whenever a scene of the program is made or destroyed, so that an
// address reused by another scene is never taken for the old one.
#ifndef SCENADELPROGRAMMA_H
#define SCENADELPROGRAMMA_H

class QGraphicsItem;
class QGraphicsScene;
class Scene;

namespace scenaDelProgramma {

// The item's scene when it is one of the program's, else null.
Scene* di(const QGraphicsItem* item);
Scene* di(QGraphicsScene* scena);
// Called by every Scene when it is made and when it is destroyed.
void dimentica();

} // namespace scenaDelProgramma

#endif // SCENADELPROGRAMMA_H
