// Tolerant comparisons of the hidden-line engine. Projected faces come from different
// faces and from clipper cuts, so equal points are rarely bit-equal: points, segments
// and edges are compared within `tolleranzaX`, `tolleranzaY` and `tolleranzaZ`. With a
// perspective camera depths are compared in view space, where the tolerance is a
// length (the camera's near and far distances come from the engine's state).
#ifndef CONFRONTIVR_H
#define CONFRONTIVR_H

#include "RemoveHidden/poligonovr.h"

// The depth compared for z: the view-space depth under perspective, z otherwise.
double profonditaVistaVR(double z);

// |Δx| < tx, |Δy| < ty and |Δz| < tz (depths as above); strict.
bool pointsCoincide(const ClipVertex& a, const ClipVertex& b, double tx, double ty, double tz);
// pointsCoincide with the engine's three tolerances.
bool pointsCoincideVR(const ClipVertex& a, const ClipVertex& b);

// V lies on segment AB: within `tolleranzaX` of the line in x-y, more than that from
// both ends, and at the segment's depth there within `tolleranzaZ`. A segment of length
// 0 holds no point.
bool pointOnSegment(const ClipVertex& a, const ClipVertex& b, const ClipVertex& v);

// The two faces' boxes, grown by `margine`, meet.
bool boxesTouch(const PoligonoVR& p, const PoligonoVR& q, double margine);

// Some edge of Q (holes included) has the ends p1 and p2, in either direction. The last
// match in scan order (contours in order, vertices from the last down) is reported.
bool findSharedEdge(const ClipVertex& p1, const ClipVertex& p2, const PoligonoVR& q, int& contorno,
                    int& vertice);

#endif // CONFRONTIVR_H
