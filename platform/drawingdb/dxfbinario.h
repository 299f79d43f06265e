// Binary DXF: the same group codes and values as an ASCII DXF, each code in one byte
// (up to R12, 255 then two bytes for extended data) or two bytes (later versions), each
// value in the binary form its code's type gives. Read by turning it into the ASCII
// form, which the one group-code reader then takes.
#ifndef DXFBINARIO_H
#define DXFBINARIO_H

#include <QByteArray>

// Whether the bytes open with the binary DXF sentinel.
bool dxfBinario(const QByteArray& bytes);

// The ASCII DXF of a binary DXF file's bytes. Raises OdError eBadDxfFile naming the byte
// where a value runs past the end of the file.
QByteArray dxfBinarioInTesto(const QByteArray& bytes);

#endif // DXFBINARIO_H
