// The standard hatch patterns the program offers before the user has made any: the
// ANSI family, the angle steel and the two brick patterns, in millimetres.
#ifndef HATCHPREDEFINITI_H
#define HATCHPREDEFINITI_H

#include <QString>

#include "core/globaliunit.h"

class CTipoHatchRecFill;

namespace hatchPredefiniti {

// How many patterns there are, and the name of each, in table order.
int numero();
QString nome(int indice);
// Overwrites `fill` with pattern `indice`: its name, scale, origin and line families.
// An index out of range changes nothing and says so.
void applica(CTipoHatchRecFill& fill, int indice);

}

#endif // HATCHPREDEFINITI_H
