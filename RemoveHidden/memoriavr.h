// What the hidden-line engine does when memory runs out. No routine ends the program
// (the document would be lost): as in the clipper (cliptipi.h), a failed allocation
// prints "gpc malloc failure: <step>" on the standard error stream and the routine
// reports it to its caller, leaving every record it touched consistent, so that it can
// still be freed. Routines with nothing else to answer return false; those that answer
// a yes or no return EsitoVR. Each stage stops at the first failure and passes it up;
// the driver frees what the run made and tells the user.
#ifndef MEMORIAVR_H
#define MEMORIAVR_H

#include "RemoveHidden/clippoligoni.h"

#include <cstddef>
#include <cstdlib>

enum EsitoVR : int { kEsitoFallito = -1, kEsitoNo = 0, kEsitoSi = 1 };

// malloc of `numero` records; null, reported under `passo`, when it fails. Zero
// records give null without a report.
template <typename T>
T* allocaVR(std::size_t numero, const char* passo)
{
    if (numero == 0)
        return nullptr;
    T* blocco = static_cast<T*>(std::malloc(numero * sizeof(T)));
    if (!blocco)
        clipMallocFailure(passo);
    return blocco;
}

#endif // MEMORIAVR_H
