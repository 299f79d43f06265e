#pragma once
// Reading back what was handed to the renderer: the type and parameters of an object and
// the items of a data array. Used by tests and diagnostics; the render itself never needs it.

#include "osp.h"

#include <cstdint>

namespace osp {

// The kind of handle (OSP_GEOMETRY, OSP_MATERIAL, OSP_DATA, …).
OSPDataType categoria(OSPObject);
// The type name given at creation ("mesh", "obj", "texture2d", "sphere", …); "" for kinds
// made without one (data, group, instance, world, frame buffer, future, device).
const char *tipo(OSPObject);
int riferimenti(OSPObject);

// The parameter as last set (committed or not). False when the object has no such
// parameter; otherwise `tipoValore` gets its type and `valore` points to the stored item
// (for OSP_STRING a const char*, for objects the handle), valid until the parameter is set
// again or the object is freed.
bool parametro(OSPObject, const char *nome, OSPDataType *tipoValore, const void **valore);

// Data arrays: item type, items per dimension (1 for an absent dimension), first item.
OSPDataType tipoElementi(OSPData);
uint64_t numeroElementi(OSPData, int dimensione = 0);
const void *elementi(OSPData);

// Rays traced (camera, bounce and shadow rays) since the device was made.
uint64_t raggiTracciati();

// The samples each pixel of a frame buffer holds since its last reset, row by row (row 0
// first); null for anything but a frame buffer. Valid until the next frame or reset.
const float *campioniPixel(OSPFrameBuffer);

} // namespace osp
