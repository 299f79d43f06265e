// Guarded read of a picture inside a stored record. Qt's own reader hands the stream's
// device to the PNG decoder, which trusts the size the picture announces and reads as far
// as the picture's chunks say. Here the picture is first taken chunk by chunk, each chunk
// bounded by the bytes the stream still holds, and refused when it announces more pixels
// than its compressed data can possibly hold; only then is it decoded. Damage is reported
// the one way letturaflusso.h does.
#ifndef LETTURAIMMAGINE_H
#define LETTURAIMMAGINE_H

#include <QDataStream>
#include <QPixmap>

#include "core/globaliunit.h"

namespace letturaImmagine {

// Reads a pixmap written as `out << pixmap` at the document stream version: a marker
// (0 for a null pixmap), then the picture as PNG. A picture that is truncated, damaged or
// larger than its data allows marks the stream damaged and leaves `pixmap` untouched;
// the stream then stands wherever the check stopped.
bool leggiPixmap(QDataStream& in, QPixmap& pixmap);

// Takes a pixmap written the same way off the stream without decoding it, for a picture
// the reader does not use: the same checks of its chunks, the same damage reported.
bool saltaPixmap(QDataStream& in);

}

#endif // LETTURAIMMAGINE_H
