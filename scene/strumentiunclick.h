// The tools that take one click (or one drag) on the plan and end, giving back the tool
// that was in use before them: never a tool to come back to.
#ifndef STRUMENTIUNCLICK_H
#define STRUMENTIUNCLICK_H

#include "core/globaliunit.h"

bool strumentoDiUnClick(Mode m);

#endif // STRUMENTIUNCLICK_H
