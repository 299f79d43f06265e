// Whether two hatch fills describe the same pattern: the drawing import reuses an
// existing hatch fill instead of appending a duplicate to the table.
#ifndef HATCHEQUAL_H
#define HATCHEQUAL_H

#include "core/globaliunit.h"

class CTipoHatchRecFill;

// Same line count, same angle, origin and scale, and every pattern line of pHatch1
// matched by some pattern line of pHatch2 (one direction only; names and dash counts
// do not count). Null fills are never equal.
bool isHatchEqual(const CTipoHatchRecFill* pHatch1, const CTipoHatchRecFill* pHatch2);

#endif // HATCHEQUAL_H
