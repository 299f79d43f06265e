// The rotation dials of the panel and the inspector: a dial reads a quarter turn behind
// the angle it stands for, and typed angles go a little past a whole turn either way.
#ifndef QUADRANTEROTAZIONE_H
#define QUADRANTEROTAZIONE_H

#include "core/globaliunit.h"

namespace quadranteRotazione {

constexpr qreal kAngoloDigitatoMassimo = 400;

// The dial position that shows a turn of `gradi` (0 to 360).
inline int posizione(qreal gradi)
{
    qreal p = gradi - kQuartoGiro;
    if (p < 0)
        p += kGiro;
    return int(p);
}

} // namespace quadranteRotazione

#endif // QUADRANTEROTAZIONE_H
