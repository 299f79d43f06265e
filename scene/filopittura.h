#pragma once

#include <functional>

class QGraphicsItem;

// Where the plan's tiles are painted. Qt's raster engine hands every blended fill of more
// than 95 spans (any colour that is not opaque: the faded floors) to its global thread
// pool in pieces of 64 spans and waits for them, unless the painting thread is one of that
// pool's: for the few hundred spans of a tile's fill the handing over costs more than the
// pixels whenever the machine's cores are busy (a repaint took twice as long under load),
// and wakes the pool's threads some two hundred times an action in the monkey's run. A
// tile painted on a pool thread, while the main thread waits, has its fills run where
// they are made.
namespace filoPittura {

// Whether the item, with what of it a tile paints (its visible children that `salta` does
// not leave out), can be painted on another thread while this one waits: it paints with
// the painter alone, or draws a text document whose layout is finished. The layout is
// finished here first, so that what it reports of a new size is reported on this thread,
// at once, as ever. A picture's pixmap stays on this thread.
bool dipingibileAltrove(const QGraphicsItem* item, bool (*salta)(const QGraphicsItem*));

// Runs `lavoro` on a thread of Qt's global pool and waits for it when `altrove`, else on
// this thread; on this thread also when it is one of the pool's, or there is no pool.
void esegui(bool altrove, const std::function<void()>& lavoro);

} // namespace filoPittura
