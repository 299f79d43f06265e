// Deep copies of face records (a plain record copy moves the ownership instead).
// Running out of memory is reported as memoriavr.h says.
#ifndef COPIEPOLIGONIVR_H
#define COPIEPOLIGONIVR_H

#include "RemoveHidden/poligonovr.h"

// `dest` (not freed: pass a fresh or freed record) becomes a copy of `src` with its own
// arrays, keeping only the contours of three vertices or more. When none has, both are
// marked `cancellato` and nothing else is copied. False, `dest` left empty, when an
// allocation failed.
bool copyPoligonoVR(PoligonoVR& dest, PoligonoVR& src);

// `poligoniDisegnoVR` becomes a copy of `poligoniVisibiliVR`, entry for entry. False
// when an allocation failed; the list then holds what was copied so far.
bool buildDrawingCopyVR();

#endif // COPIEPOLIGONIVR_H
