// Clean-up of a face's contours after clipping: doubled points, spike tips and points
// lying on the segment between their neighbours, all within the engine's tolerances.
#ifndef PULIZIACONTORNI_H
#define PULIZIACONTORNI_H

#include "RemoveHidden/poligonovr.h"

// Removes each vertex that coincides with the one after it (the last and the first are
// not compared). True when some contour keeps three vertices or more.
bool removeDoubledPoints(PoligonoVR& p);

// Removes spike tips, then doubled points, then points lying on the segment between
// their neighbours; stops after the doubled points when no contour keeps three.
void simplifyContours(PoligonoVR& p);

#endif // PULIZIACONTORNI_H
