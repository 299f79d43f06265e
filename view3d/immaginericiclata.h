// Pixel memory for the 3D view's read-backs, handed back when the last copy of an image
// goes and reused by the next read-back of the same size. Fresh pages of a picture the
// size of an export (tens of megabytes) can cost as much to fault in as the read-back
// itself; a series of exports or walk-through frames of one size keeps reusing one block.
// The image is the caller's alone (not shared), so writing into it copies nothing.
#ifndef IMMAGINERICICLATA_H
#define IMMAGINERICICLATA_H

#include <QImage>

namespace immagineRiciclata {

// An image in Format_RGB32 whose pixels are undefined; a null image when the memory
// cannot be had. At most one free block is kept, for any thread.
QImage prendi(int larghezza, int altezza);

} // namespace immagineRiciclata

#endif // IMMAGINERICICLATA_H
