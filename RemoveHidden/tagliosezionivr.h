// The cut of the section polygons out of the faces of a held result: what a section
// covers is no longer a face, so that a copy of the drawing shows the section alone
// there. The lists are changed in place.
#ifndef TAGLIOSEZIONIVR_H
#define TAGLIOSEZIONIVR_H

#include "RemoveHidden/poligonovr.h"

#include <cstdint>

// Each live face loses what the live sections cover. A face left with no contour, or
// with less area than the minimum area, is discarded and its polygon freed; every
// vertex of every face still live afterwards gets mark 1 (all its edges become
// outlines). Discarded faces are left alone; sections lose their thin corners and
// spikes (as the second phase removes them) and are not otherwise changed. Nothing
// happens without faces or without sections.
// False when the clipper ran out of memory: the lists are then consistent, cut up to
// the face where it stopped.
bool tagliaConSezioniVR(PoligonoVR* sezioni, int32_t numSezioni, PoligonoVR* facce, int32_t numFacce);

#endif // TAGLIOSEZIONIVR_H
