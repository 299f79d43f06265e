// Reads what users type into numeric fields. It is plain arithmetic, never a script:
// a typed text can neither run code nor hold the program in a loop.
#ifndef VALUTATOREESPRESSIONE_H
#define VALUTATOREESPRESSIONE_H

#include "core/globaliunit.h"

#include <QString>

class ValutatoreEspressione
{
public:
    // Evaluates `testo`: numbers with a point as decimal separator (1.5, .5, 2e3), the
    // operators + - * /, brackets, unary signs and the one-argument functions of Math
    // written as in Math.sqrt(2). True with a finite `risultato`; false (risultato
    // untouched) on a syntax error, an unknown name, a division by zero, a nesting
    // deeper than a person types or a result that is not a finite number.
    static bool valuta(const QString& testo, double& risultato);
};

#endif // VALUTATOREESPRESSIONE_H
