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

// Chains the segments (reordering the array in place: it stays a permutation of the
// lines) into `poligoniSezioneVR` and `segmentiApertiVR`, which must have room for
// `numero` records beyond their counts.
bool chainSegments(SegmentoVR* segmenti, int32_t numero);

// Brings the segments of the part among the first `numero` to the front, keeping
// their order (the others are swapped out of the way).
void groupSegmentsByPart(SegmentoVR* segmenti, int32_t numero, int32_t idParte);

// A chain of three segments or more becomes a grey section polygon at the end of
// `poligoniSezioneVR` (one vertex at each segment's start); shorter ones are ignored.
bool addSectionPolygon(const SegmentoVR* catena, int32_t numero);

// Rebuilds `sezioniVR` from `poligoniSezioneVR`.
bool uniteSectionPolygons();

#endif // SEZIONIVR_H
