#include "generators/dialogsuperpipe.h"

#include "core/xgeometriaunit.h"

// The geometry helpers hold the one implementation, which the toolbox's sweeps call too.
bool DialogSuperPipe::TrovaIntersezione(const tPunto& a1, const tPunto& a2, const tPunto& b1, const tPunto& b2,
                                        tPunto& risultato)
{
    return ::TrovaIntersezione(a1, a2, b1, b2, risultato);
}
