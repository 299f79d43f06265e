// The pieces of an arc's path that reach an area. The raster engine strokes a wide or
// antialiased curve along its whole length before it clips, for every tile it crosses: an arc
// whose radius spans millions of pixels (three points clicked nearly in line, in the wrong
// order, give a whole circle of tens of kilometres) then costs milliseconds a tile. Cut to
// the pieces of its own curves that reach the area, it draws the same curve there at the
// cost of what is seen.
#ifndef ARCOVISIBILE_H
#define ARCOVISIBILE_H

#include <QPainterPath>
#include <QRectF>

namespace arcoVisibile {

// `percorso` with each curve split (by halves, so each piece is part of the very same
// curve) until its pieces lie inside `area`, outside it, or are no larger than the area;
// those outside are left out, and the path starts again after each gap. Lines are kept.
QPainterPath pezziNellArea(const QPainterPath& percorso, const QRectF& area);

} // namespace arcoVisibile

#endif
