#include "view3d/immaginericiclata.h"

#include <QMutex>
#include <QMutexLocker>

#include <cstdlib>
#include <new>

namespace immagineRiciclata {

namespace {

// A block starts with its own size, padded so that the pixels stay 16-byte aligned.
constexpr size_t kTesta = 16;

struct Deposito
{
    QMutex mutex;
    void* libero = nullptr;
};

// Never destroyed: an image may outlive every static object of the program.
Deposito& deposito()
{
    static auto* d = new Deposito;
    return *d;
}

size_t dimensione(void* blocco)
{
    return *static_cast<size_t*>(blocco);
}

void restituisci(void* blocco)
{
    Deposito& d = deposito();
    QMutexLocker blocca(&d.mutex);
    std::free(d.libero);
    d.libero = blocco;
}

void* blocco(size_t byte)
{
    Deposito& d = deposito();
    {
        QMutexLocker blocca(&d.mutex);
        if (d.libero && dimensione(d.libero) == byte) {
            void* preso = d.libero;
            d.libero = nullptr;
            return preso;
        }
        // A block of another size would only sit there: its memory goes back now.
        std::free(d.libero);
        d.libero = nullptr;
    }
    void* nuovo = std::malloc(kTesta + byte);
    if (nuovo)
        *static_cast<size_t*>(nuovo) = byte;
    return nuovo;
}

} // namespace

QImage prendi(int larghezza, int altezza)
{
    if (larghezza <= 0 || altezza <= 0)
        return {};
    const size_t riga = size_t(larghezza) * 4;
    const size_t byte = riga * size_t(altezza);
    void* b = blocco(byte);
    if (!b)
        return {};
    auto* pixel = static_cast<uchar*>(b) + kTesta;
    QImage immagine(pixel, larghezza, altezza, qsizetype(riga), QImage::Format_RGB32, restituisci, b);
    if (immagine.isNull())
        restituisci(b);
    return immagine;
}

} // namespace immagineRiciclata
