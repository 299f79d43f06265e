/*
 * Wraps the caller's buffer in a shared array, copies that into one the renderer owns and releases
 * the wrapper.
 */
#include "render/arrayospray.h"

namespace arrayOspray {

OSPData copia(const void* dati, OSPDataType tipo, uint64_t elementi1, uint64_t elementi2)
{
    // Stride 0 tells OSPRay that the items are packed.
    OSPData condiviso = ospNewSharedData(dati, tipo, elementi1, 0, elementi2);
    OSPData proprio = ospNewData(tipo, elementi1, elementi2);
    ospCopyData(condiviso, proprio);
    ospRelease(condiviso);
    return proprio;
}

void imposta(OSPObject oggetto, const char* nome, const void* dati, OSPDataType tipo, uint64_t elementi1,
             uint64_t elementi2)
{
    OSPData array = copia(dati, tipo, elementi1, elementi2);
    ospSetParam(oggetto, nome, OSP_DATA, &array);
    // The object holds its own reference by now.
    ospRelease(array);
}

}
