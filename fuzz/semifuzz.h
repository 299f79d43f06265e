// The starting inputs of the harnesses, written by the program's own writers: a
// document with an element of every kind on several floors, one of its floors as a
// floor file, an object group as a library object, a floor's elements as a clipboard
// record, an image element's record, the settings files a fresh window writes (each
// behind the byte that picks it) and a few small 3D models. One folder per reader.
#ifndef SEMIFUZZ_H
#define SEMIFUZZ_H

class QDir;

namespace ambienteFuzz {

// Needs avvia() first. False when some input could not be written (said on stderr).
bool scriviSemi(const QDir& radice);

}

#endif // SEMIFUZZ_H
