// Operations on the polygons of the clipper beside the clip itself: areas, dropping the
// contours of a face that are too small, single vertices in and out, and a point test.
// Allocation failures follow the clipper's rule (cliptipi.h).
#ifndef CLIPAGGIUNTE_H
#define CLIPAGGIUNTE_H

#include "RemoveHidden/cliptipi.h"

// Absolute area of the contour (x and y only); 0 below one vertex.
double clipContourArea(const ClipContour& contour);

// Absolute value of the summed signed areas of all contours: a hole running opposite to
// its outer contour subtracts, one running the same way adds.
double clipPolygonArea(const ClipPolygon& polygon);

// Keeps the contours whose area reaches the minimum, in order and with their hole flags.
// 0 when none is left: `cancellato` is then set to 1 and the contours stay as they were.
// Positive when contours remain. Negative when memory runs out: nothing has changed.
// `cancellato` is never cleared here.
int32_t removeSmallContours(ClipPolygon& polygon, int16_t& cancellato, double minimum);

// A face: a record deriving from ClipPolygon with a `cancellato` flag.
template <class Faccia>
int32_t removeSmallContours(Faccia& faccia, double minimum)
{
    return removeSmallContours(static_cast<ClipPolygon&>(faccia), faccia.cancellato, minimum);
}

// Inserts (x, y, z) with mark 1 at position (0 … count; the count appends) of the contour.
// False, with the contour unchanged, when memory runs out or contour or position are out
// of range ("Indice errato " on the standard output for the latter).
bool insertClipVertex(ClipPolygon& polygon, int32_t contour, int32_t position,
                      double x, double y, double z);

// Removes the vertex at position; the array keeps its size. A position outside
// 0 … count − 1 prints "Indice errato " on the standard output and changes nothing (false).
bool removeClipVertex(ClipPolygon& polygon, int32_t contour, int32_t position);

// Even-odd inside test. An edge counts at its upper end's y but not at its lower end's and
// horizontal edges never count, so a point on the left or bottom edge of a box is
// outside, one on its right or top edge inside.
bool pointInClipContour(const ClipContour& contour, double x, double y);

#endif // CLIPAGGIUNTE_H
