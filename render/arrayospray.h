// Data arrays handed to the renderer as its own copy, so the caller's buffer may be
// reused or freed as soon as the call returns.
#ifndef ARRAYOSPRAY_H
#define ARRAYOSPRAY_H

#include "platform/osp/osp.h"

#include <cstdint>

namespace arrayOspray {

// A new array of `elementi1` × `elementi2` packed items copied from `dati`; one
// reference owned by the caller.
OSPData copia(const void* dati, OSPDataType tipo, uint64_t elementi1, uint64_t elementi2 = 1);

// Sets `nome` on `oggetto` to such a copy and drops the caller's reference.
void imposta(OSPObject oggetto, const char* nome, const void* dati, OSPDataType tipo, uint64_t elementi1,
             uint64_t elementi2 = 1);

}

#endif // ARRAYOSPRAY_H
