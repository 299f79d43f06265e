// Section polygons: the loose section lines the near plane leaves on the model are
// chained into closed outlines, outlines inside others become their holes, and touching
// or overlapping outlines are united into one figure each. Chains that do not close are
// kept as open lines.
#ifndef SEZIONIVR_H
#define SEZIONIVR_H

#include "RemoveHidden/memoriavr.h"
#include "RemoveHidden/poligonovr.h"

#include <cstdint>

// Frees `poligoniSezioneVR` and `sezioniVR` with every entry; counts 0, pointers null.
void freeSectionPolygons();

// From `segmentiVR` (when it holds any segment): the chains, the nesting and the union
// into `poligoniSezioneVR`, `segmentiApertiVR` and `sezioniVR`. False when memory ran
// out; the lists are then freed.
bool buildSectionPolygonsVR();

// Chains the segments (reordering and shrinking the array) into `poligoniSezioneVR`
// and `segmentiApertiVR`.
bool chainSegments(SegmentoVR* segmenti, int32_t numero);

// Rebuilds `sezioniVR` from `poligoniSezioneVR`.
bool uniteSectionPolygons();

#endif // SEZIONIVR_H
