// Difference, intersection, exclusive-or and union of two planar polygons in double
// precision. Each polygon may have any number of contours, holes, self-intersections
// and coincident edges; inside and outside follow the even-odd rule over all contours
// of a polygon, whatever their hole flags say. On output the hole flags are computed,
// contours of fewer than 3 vertices and vertices in the middle of a straight run are
// gone, coincident edges are merged, holes run opposite to the outer contours and every
// vertex has z = 0 and mark 0.
#ifndef CLIPPOLIGONI_H
#define CLIPPOLIGONI_H

#include "RemoveHidden/cliptipi.h"

// Writes the result's three polygon fields and nothing else of it. result may be subject
// or clip (that input is then replaced), subject may be clip; the inputs come back
// unchanged otherwise. When result is neither input its old contours are not freed:
// free them first with freeClipPolygon.
// False when the clip cannot be made (memory, or a coordinate that is not finite): a
// message is on the standard error stream and every argument is as it came in.
bool clipPolygons(ClipOp op, const ClipPolygon& subject, const ClipPolygon& clip,
                  ClipPolygon& result);

// Frees every contour's vertices, the hole flags and the contours: count 0, no arrays.
void freeClipPolygon(ClipPolygon& polygon);

// Appends a copy of the contour (every vertex, z and mark included) with its hole flag.
// False when memory runs out; the polygon is then unchanged.
bool addClipContour(ClipPolygon& polygon, const ClipContour& contour, int32_t hole);

// Prints "gpc malloc failure: <step>" on the standard error stream: the engine's word for
// an allocation that failed, before the failure goes back to the caller.
void clipMallocFailure(const char* step);

#endif // CLIPPOLIGONI_H
