// Section lines: the edges of a face cut by the near plane that lie in that plane
// become segments of the section, in drawing coordinates.
#ifndef SEGMENTISEZIONE_H
#define SEGMENTISEZIONE_H

#include "RemoveHidden/poligonovr.h"

// Room for this many section lines when a collection starts; the buffer doubles as it
// fills.
constexpr int kSegmentiInizialiVR = 1000;

// Appends to `segmentiVR` every edge of the face whose two ends lie within the
// planarity tolerance of `piano`. With a perspective camera an edge with an end
// outside the view pyramid (beyond any of its four side planes) is dropped and the
// kept ends are projected. False when the buffer could not grow (memoriavr.h); the
// segments appended so far stay.
bool addSectionSegments(const PoligonoVR& face, const double piano[4]);

#endif // SEGMENTISEZIONE_H
