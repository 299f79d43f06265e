// Data arrays: shared ones wrap the caller's memory, owned ones are filled by
// ospCopyData. Arrays of objects hold a reference to every object in them.

#include "platform/osp/ospinterno.h"
#include "platform/osp/ospdispositivo.h"

#include <string>

using namespace osp::interno;

namespace osp::interno {

// Describes arrays of one to three dimensions by a base address and one byte stride per axis, so
// that wrapped memory and allocated storage are read in the same way. The constructor leaves the
// strides at zero; ospNewSharedData and ospNewData complete the layout after datiValidi has
// accepted the type and the counts. For object types a reference is taken when a handle enters an
// array, by wrapping or by ospCopyData, and given back when it is overwritten or the array is
// destroyed.
Dati::Dati(OSPDataType t, uint64_t n1, uint64_t n2, uint64_t n3)
    : OspOggetto(OSP_DATA, std::string()), tipoElementi(t), n{n1, n2, n3}, passo{0, 0, 0}
{
}

Dati::~Dati()
{
    if (!tipoOggetto(tipoElementi))
        return;
    // Slots of an owned array that were never filled are null and are skipped. For a shared array
    // the handles are read again from the caller's memory, which must still hold the ones retained
    // at creation.
    for (size_t i = 0; i < numero(); ++i)
        if (OspOggetto *o = oggettoElemento(i))
            ospRelease(o);
}

} // namespace osp::interno

namespace {

bool datiValidi(OSPDataType tipo, uint64_t n1, uint64_t n2, uint64_t n3, const char *chi)
{
    if (!dispositivoPronto(chi))
        return false;
    // A size of zero marks a type that cannot be stored in an array.
    if (dimensioneTipo(tipo) == 0) {
        segnala(OSP_INVALID_ARGUMENT,
                std::string(chi) + ": items of type " + nomeTipo(tipo) + " are not supported");
        return false;
    }
    if (n1 == 0 || n2 == 0 || n3 == 0) {
        segnala(OSP_INVALID_ARGUMENT, std::string(chi) + ": an array needs at least one item");
        return false;
    }
    // Guards the byte size against overflow: no array of this size could be made anyway.
    const long double byte = (long double)n1 * n2 * n3 * dimensioneTipo(tipo);
    // With n1 = n2 = 2^32 a 64-bit product would wrap to 0, while the floating-point one stays
    // huge and is refused. Exactly 2^48 bytes still passes.
    if (byte > (long double)(uint64_t(1) << 48)) {
        segnala(OSP_OUT_OF_MEMORY, std::string(chi) + ": array too large");
        return false;
    }
    return true;
}

} // namespace

extern "C" {

OSPData ospNewSharedData(const void *memoria, OSPDataType tipo, uint64_t n1, int64_t passo1,
                         uint64_t n2, int64_t passo2, uint64_t n3, int64_t passo3)
{
    if (!datiValidi(tipo, n1, n2, n3, "ospNewSharedData"))
        return nullptr;
    if (!memoria) {
        segnala(OSP_INVALID_ARGUMENT, "ospNewSharedData: null memory");
        return nullptr;
    }
    auto *d = new Dati(tipo, n1, n2, n3);
    const int64_t dim = int64_t(dimensioneTipo(tipo));
    // Each default stride builds on the one before, so the order matters. For 4 x 3 packed floats
    // the strides are 4, 16 and 48 bytes; with passo1 = 16 the second becomes 64.
    d->passo[0] = passo1 ? passo1 : dim;
    d->passo[1] = passo2 ? passo2 : d->passo[0] * int64_t(n1);
    d->passo[2] = passo3 ? passo3 : d->passo[1] * int64_t(n2);
    d->base = static_cast<const unsigned char *>(memoria);
    // Runs after the base and strides are set, because oggettoElemento finds the handles through
    // them.
    if (tipoOggetto(tipo))
        for (size_t i = 0; i < d->numero(); ++i)
            ospRetain(d->oggettoElemento(i));
    return d;
}

OSPData ospNewData(OSPDataType tipo, uint64_t n1, uint64_t n2, uint64_t n3)
{
    if (!datiValidi(tipo, n1, n2, n3, "ospNewData"))
        return nullptr;
    auto *d = new Dati(tipo, n1, n2, n3);
    const int64_t dim = int64_t(dimensioneTipo(tipo));
    const size_t byte = size_t(n1 * n2 * n3) * size_t(dim);
    // The trailing parentheses zero the storage, so that unfilled object slots read as null in
    // ospCopyData and in the destructor. The nothrow form lets a failure be reported here instead
    // of leaving a C function as an exception.
    d->proprio.reset(new (std::nothrow) unsigned char[byte]());
    if (!d->proprio) {
        // With an object type the destructor would look for handles in storage that was never
        // allocated.
        d->tipoElementi = OSP_UCHAR; // nothing to release
        ospRelease(d);
        segnala(OSP_OUT_OF_MEMORY, "ospNewData: out of memory");
        return nullptr;
    }
    d->passo[0] = dim;
    d->passo[1] = dim * int64_t(n1);
    d->passo[2] = d->passo[1] * int64_t(n2);
    d->base = d->proprio.get();
    return d;
}

void ospCopyData(OSPData sorgente, OSPData destinazione, uint64_t i1, uint64_t i2, uint64_t i3)
{
    if (!sorgente || !destinazione || sorgente->categoria != OSP_DATA
        || destinazione->categoria != OSP_DATA) {
        segnala(OSP_INVALID_ARGUMENT, "ospCopyData: both arrays are needed");
        return;
    }
    auto *s = static_cast<Dati *>(sorgente);
    auto *d = static_cast<Dati *>(destinazione);
    // Only owned storage may be written, and the const_casts below rely on this check.
    if (!d->proprio) {
        segnala(OSP_INVALID_OPERATION, "ospCopyData: the destination is a shared array");
        return;
    }
    if (s->tipoElementi != d->tipoElementi) {
        segnala(OSP_INVALID_ARGUMENT, std::string("ospCopyData: items of type ")
                                          + nomeTipo(s->tipoElementi) + " into an array of "
                                          + nomeTipo(d->tipoElementi));
        return;
    }
    if (i1 + s->n[0] > d->n[0] || i2 + s->n[1] > d->n[1] || i3 + s->n[2] > d->n[2]) {
        segnala(OSP_INVALID_ARGUMENT, "ospCopyData: the source does not fit the destination");
        return;
    }
    const size_t dim = dimensioneTipo(s->tipoElementi);
    const bool oggetti = tipoOggetto(s->tipoElementi);
    // Object handles need their counts adjusted one by one, and rows of a multi-dimensional source
    // may lie further apart in the destination, so both take the loop below. The destination needs
    // no stride test: owned arrays are packed along the first axis. memmove allows both ranges to
    // overlap when an array is copied onto itself.
    if (!oggetti && s->n[1] == 1 && s->n[2] == 1 && s->passo[0] == int64_t(dim)) {
        // A packed row: one copy instead of one per item.
        std::memmove(const_cast<unsigned char *>(d->elemento(i1, i2, i3)), s->base,
                     size_t(s->n[0]) * dim);
        return;
    }
    for (uint64_t c = 0; c < s->n[2]; ++c)
        for (uint64_t b = 0; b < s->n[1]; ++b)
            for (uint64_t a = 0; a < s->n[0]; ++a) {
                const unsigned char *da = s->elemento(a, b, c);
                auto *a_ = const_cast<unsigned char *>(d->elemento(i1 + a, i2 + b, i3 + c));
                if (oggetti) {
                    OspOggetto *nuovo, *vecchio;
                    // Copied bytewise because a caller's stride need not keep the handles aligned.
                    std::memcpy(&nuovo, da, sizeof nuovo);
                    std::memcpy(&vecchio, a_, sizeof vecchio);
                    // Retain comes before release: if the slot already holds this same object with
                    // its last reference, the reverse order would destroy it before it is stored
                    // again.
                    ospRetain(nuovo);
                    if (vecchio)
                        ospRelease(vecchio);
                }
                std::memmove(a_, da, dim);
            }
}

} // extern "C"
