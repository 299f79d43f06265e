/*
 * Binds each reader's name to its function in one static table, built on the first call and
 * returned by reference.
 */
#include "fuzz/lettorifuzz.h"

const std::vector<lettoriFuzz::Lettore>& lettoriFuzz::tutti()
{
    static const std::vector<Lettore> lettori = {
        {"documento", documento}, {"piano", piano},   {"oggetto", oggetto},     {"appunti", appunti},
        {"impostazioni", impostazioni}, {"dxf", dxf}, {"ifc", ifc},             {"modello3d", modello3d},
        {"immagine", immagine},
    };
    return lettori;
}
