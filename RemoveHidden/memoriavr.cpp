/*
 * Prints the failed step and returns; stopping is left to the caller.
 */
#include "RemoveHidden/memoriavr.h"

#include <cstdio>

void segnalaMemoriaEsauritaVR(const char* passo)
{
    std::fprintf(stderr, "gpc malloc failure: %s\n", passo);
}
