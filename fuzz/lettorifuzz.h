// The file readers as the harnesses run them, one input at a time on the window of
// ambienteFuzz: each takes the bytes of an input, reads them the way the program does
// and leaves the window as small as it found it. The libFuzzer harnesses and the
// readers' speed benchmark both run them.
#ifndef LETTORIFUZZ_H
#define LETTORIFUZZ_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lettoriFuzz {

void documento(const uint8_t* data, size_t size);
void piano(const uint8_t* data, size_t size);
void oggetto(const uint8_t* data, size_t size);
void appunti(const uint8_t* data, size_t size);
// The first byte picks the settings file, the rest is its content.
void impostazioni(const uint8_t* data, size_t size);
void dxf(const uint8_t* data, size_t size);
void ifc(const uint8_t* data, size_t size);
// The first byte picks the model's format and the import options, the rest is the file.
void modello3d(const uint8_t* data, size_t size);
void immagine(const uint8_t* data, size_t size);

struct Lettore
{
    const char* nome; // as scripts/fuzz.sh takes it
    void (*leggi)(const uint8_t* data, size_t size);
};
const std::vector<Lettore>& tutti();

}

#endif // LETTORIFUZZ_H
