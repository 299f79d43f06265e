#pragma once
// What every part of the renderer layer shares: the object record behind a handle, its
// parameters and their typed reading, the error report, the current device.

#include "platform/osp/osp.h"
#include "platform/osp/ospvettore.h"

#include <atomic>
#include <cstddef>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace osp::interno {

// Bytes of one item of a value or object type; 0 for types that cannot be items.
size_t dimensioneTipo(OSPDataType);
bool tipoOggetto(OSPDataType);
const char *nomeTipo(OSPDataType);

// Reports an error through the current device's callback (standard error without one)
// and records it as the device's last error.
void segnala(OSPError, const std::string &messaggio);

// A counted reference to an object: copying retains, destruction releases.
class Rif
{
public:
    Rif() = default;
    // Takes a new reference to `o` (retains it).
    explicit Rif(OspOggetto *o);
    Rif(const Rif &altro) : Rif(altro.m_p) {}
    Rif(Rif &&altro) noexcept : m_p(altro.m_p) { altro.m_p = nullptr; }
    Rif &operator=(Rif altro) noexcept
    {
        std::swap(m_p, altro.m_p);
        return *this;
    }
    ~Rif();
    OspOggetto *get() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }

private:
    OspOggetto *m_p = nullptr;
};

struct Parametro {
    OSPDataType tipo = OSP_UNKNOWN;
    alignas(16) unsigned char valore[48] = {}; // value types (the largest is AFFINE3F)
    std::string testo;                          // OSP_STRING
    Rif oggetto;                                // object types, OSP_DATA included
};

// The types a known parameter name takes. A one-element data array of one of these
// types is accepted too. Lists end with a null name.
struct Firma {
    const char *nome;
    OSPDataType tipi[4];
};

struct Dati;

} // namespace osp::interno

struct OspOggetto {
    OspOggetto(OSPDataType categoria, std::string tipo);
    virtual ~OspOggetto();
    OspOggetto(const OspOggetto &) = delete;
    OspOggetto &operator=(const OspOggetto &) = delete;

    // Takes the parameters as now set into the object's working state.
    virtual void commit() {}
    // The names this kind knows with their types; null when it checks none.
    virtual const osp::interno::Firma *firme() const { return nullptr; }

    // Typed reading of a parameter: false when absent or of another type (a one-element
    // data array of the asked type counts as the value itself).
    const osp::interno::Parametro *cerca(const char *nome) const;
    const void *valore(const char *nome, OSPDataType tipo) const;
    bool leggi(const char *nome, float &v) const;
    bool leggi(const char *nome, int &v) const; // OSP_INT or OSP_UINT
    bool leggi(const char *nome, bool &v) const;
    bool leggi(const char *nome, osp::interno::V2 &v) const;
    bool leggi(const char *nome, osp::interno::V3 &v) const;
    bool leggi(const char *nome, osp::interno::V4 &v) const;
    // An object of the given kind, set directly or as the only item of a data array.
    OspOggetto *oggetto(const char *nome, OSPDataType categoria) const;
    const osp::interno::Dati *dati(const char *nome) const;

    const OSPDataType categoria;
    const std::string tipo;
    std::atomic<int> riferimenti{1};
    std::map<std::string, osp::interno::Parametro, std::less<>> parametri;
};

namespace osp::interno {

struct Dati : OspOggetto {
    Dati(OSPDataType tipoElementi, uint64_t n1, uint64_t n2, uint64_t n3);
    ~Dati() override;

    size_t numero() const { return size_t(n[0] * n[1] * n[2]); }
    const unsigned char *elemento(uint64_t i1, uint64_t i2 = 0, uint64_t i3 = 0) const
    {
        return base + i1 * passo[0] + i2 * passo[1] + i3 * passo[2];
    }
    // Item i counting along the first dimension, then the second, then the third.
    const unsigned char *elementoLineare(size_t i) const
    {
        return elemento(i % n[0], (i / n[0]) % n[1], i / (n[0] * n[1]));
    }
    template <typename T> T leggiElemento(size_t i) const
    {
        T v;
        std::memcpy(&v, elementoLineare(i), sizeof(T));
        return v;
    }
    OspOggetto *oggettoElemento(size_t i) const
    {
        OspOggetto *o;
        std::memcpy(&o, elementoLineare(i), sizeof(o));
        return o;
    }

    OSPDataType tipoElementi;
    uint64_t n[3];
    int64_t passo[3];
    const unsigned char *base = nullptr;
    std::unique_ptr<unsigned char[]> proprio; // owned arrays
};

} // namespace osp::interno
