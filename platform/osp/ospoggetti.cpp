// Objects and their parameters: reference counts, typed parameters checked against what
// each kind knows, commit, and the reading back for tests.

#include "platform/osp/ospinterno.h"
#include "platform/osp/ospispezione.h"

#include <new>
#include <string>

namespace osp::interno {

// Holds what all kinds of object share: a map of typed parameters, a reference count and the way
// into commit. ospSetParam checks a value against the kind's signature list and stores it as text,
// as a counted handle or as raw bytes. A commit pulls values out through leggi, oggetto and dati,
// which hand over only what fits the type asked for. Stored handles keep their objects alive
// through Rif, and the functions in namespace osp read the same map back.
size_t dimensioneTipo(OSPDataType t)
{
    if (tipoOggetto(t))
        return sizeof(OSPObject);
    switch (t) {
    case OSP_BOOL:
    case OSP_CHAR:
    case OSP_UCHAR: return 1;
    case OSP_VEC4UC:
    case OSP_INT:
    case OSP_UINT:
    case OSP_FLOAT: return 4;
    case OSP_VEC3UI:
    case OSP_VEC3F: return 12;
    case OSP_LONG:
    case OSP_ULONG:
    case OSP_VEC2F:
    case OSP_DOUBLE: return 8;
    case OSP_VEC4F: return 16;
    case OSP_AFFINE3F: return 48;
    default: return 0;
    }
}

// Rests on the order of the enumerators: a type placed between these two is treated as a handle,
// and ospSetParam will read a pointer from its value.
bool tipoOggetto(OSPDataType t) { return t >= OSP_OBJECT && t <= OSP_DEVICE; }

const char *nomeTipo(OSPDataType t)
{
    switch (t) {
    case OSP_OBJECT: return "OBJECT";
    case OSP_CAMERA: return "CAMERA";
    case OSP_DATA: return "DATA";
    case OSP_FRAME_BUFFER: return "FRAME_BUFFER";
    case OSP_FUTURE: return "FUTURE";
    case OSP_GEOMETRIC_MODEL: return "GEOMETRIC_MODEL";
    case OSP_GEOMETRY: return "GEOMETRY";
    case OSP_GROUP: return "GROUP";
    case OSP_IMAGE_OPERATION: return "IMAGE_OPERATION";
    case OSP_INSTANCE: return "INSTANCE";
    case OSP_LIGHT: return "LIGHT";
    case OSP_MATERIAL: return "MATERIAL";
    case OSP_RENDERER: return "RENDERER";
    case OSP_TEXTURE: return "TEXTURE";
    case OSP_WORLD: return "WORLD";
    case OSP_DEVICE: return "DEVICE";
    case OSP_STRING: return "STRING";
    case OSP_BOOL: return "BOOL";
    case OSP_CHAR: return "CHAR";
    case OSP_UCHAR: return "UCHAR";
    case OSP_VEC4UC: return "VEC4UC";
    case OSP_INT: return "INT";
    case OSP_UINT: return "UINT";
    case OSP_VEC3UI: return "VEC3UI";
    case OSP_LONG: return "LONG";
    case OSP_ULONG: return "ULONG";
    case OSP_FLOAT: return "FLOAT";
    case OSP_VEC2F: return "VEC2F";
    case OSP_VEC3F: return "VEC3F";
    case OSP_VEC4F: return "VEC4F";
    case OSP_DOUBLE: return "DOUBLE";
    case OSP_AFFINE3F: return "AFFINE3F";
    default: return "UNKNOWN";
    }
}

// Relaxed order is enough to add a reference, since the caller already holds one and nothing is
// published by the count.
Rif::Rif(OspOggetto *o) : m_p(o)
{
    if (m_p)
        m_p->riferimenti.fetch_add(1, std::memory_order_relaxed);
}

// Dropping the last reference deletes the object, which in turn releases the handles among its own
// parameters.
Rif::~Rif()
{
    if (m_p)
        ospRelease(m_p);
}

namespace {

bool firmaAmmette(const Firma &f, OSPDataType t)
{
    for (OSPDataType ammesso : f.tipi)
        if (ammesso == t)
            return true;
    return false;
}

std::string elencoTipi(const Firma &f)
{
    std::string s;
    for (OSPDataType t : f.tipi) {
        // OSP_UNKNOWN ends the used entries; a signature of UINT and INT reads "UINT or INT".
        if (t == OSP_UNKNOWN)
            break;
        if (!s.empty())
            s += " or ";
        s += nomeTipo(t);
    }
    return s;
}

// Whether a value of `tipo` suits the name's signature: its own type, an object of a
// listed kind, or a one-element data array of a listed type.
bool valoreAmmesso(const Firma &f, OSPDataType tipo, const void *valore)
{
    if (firmaAmmette(f, tipo))
        return true;
    // The value is the address of a handle. The object's real category decides, so a texture
    // passed as plain OSP_OBJECT still suits a name that wants OSP_TEXTURE.
    if (tipoOggetto(tipo)) {
        OspOggetto *o = *static_cast<OspOggetto *const *>(valore);
        if (!o)
            return true; // a null object clears the parameter
        if (firmaAmmette(f, o->categoria))
            return true;
        if (o->categoria == OSP_DATA) {
            const auto *d = static_cast<const Dati *>(o);
            return d->numero() == 1 && firmaAmmette(f, d->tipoElementi);
        }
    }
    return false;
}

} // namespace

} // namespace osp::interno

using namespace osp::interno;

OspOggetto::OspOggetto(OSPDataType c, std::string t) : categoria(c), tipo(std::move(t)) {}

OspOggetto::~OspOggetto() = default;

const Parametro *OspOggetto::cerca(const char *nome) const
{
    auto it = parametri.find(nome);
    return it == parametri.end() ? nullptr : &it->second;
}

// Types must match exactly, nothing is converted: an INT under a name read as FLOAT gives null. A
// one-element array of the right type stands in for its element. The pointer leads into the
// parameter or the array, so it must not outlive either.
const void *OspOggetto::valore(const char *nome, OSPDataType t) const
{
    const Parametro *p = cerca(nome);
    if (!p)
        return nullptr;
    if (p->tipo == t)
        return p->valore;
    if (p->tipo == OSP_DATA && p->oggetto) {
        const auto *d = static_cast<const Dati *>(p->oggetto.get());
        if (d->tipoElementi == t && d->numero() == 1)
            return d->elemento(0);
    }
    return nullptr;
}

// Without a fitting value v is left alone, so whatever the caller put there serves as the default;
// the result tells the two cases apart.
bool OspOggetto::leggi(const char *nome, float &v) const
{
    const void *p = valore(nome, OSP_FLOAT);
    if (p)
        std::memcpy(&v, p, sizeof v);
    return p;
}

bool OspOggetto::leggi(const char *nome, int &v) const
{
    // Both integer types are four bytes wide and are copied bit for bit, so enum values may be set
    // as either.
    const void *p = valore(nome, OSP_INT);
    if (!p)
        p = valore(nome, OSP_UINT);
    if (p)
        std::memcpy(&v, p, sizeof v);
    return p;
}

bool OspOggetto::leggi(const char *nome, bool &v) const
{
    const void *p = valore(nome, OSP_BOOL);
    // OSP_BOOL is stored as one byte, and any nonzero byte is true.
    if (p)
        v = *static_cast<const unsigned char *>(p) != 0;
    return p;
}

bool OspOggetto::leggi(const char *nome, V2 &v) const
{
    const void *p = valore(nome, OSP_VEC2F);
    if (p)
        std::memcpy(&v, p, sizeof v);
    return p;
}

bool OspOggetto::leggi(const char *nome, V3 &v) const
{
    const void *p = valore(nome, OSP_VEC3F);
    if (p)
        std::memcpy(&v, p, sizeof v);
    return p;
}

bool OspOggetto::leggi(const char *nome, V4 &v) const
{
    const void *p = valore(nome, OSP_VEC4F);
    if (p)
        std::memcpy(&v, p, sizeof v);
    return p;
}

// Goes by the object's category, not by the type it was set with. The pointer returned is not
// retained: it lasts only while the parameter, or the array in it, holds the object.
OspOggetto *OspOggetto::oggetto(const char *nome, OSPDataType c) const
{
    const Parametro *p = cerca(nome);
    if (!p || !p->oggetto)
        return nullptr;
    OspOggetto *o = p->oggetto.get();
    if (o->categoria == c)
        return o;
    if (o->categoria == OSP_DATA) {
        const auto *d = static_cast<const Dati *>(o);
        // An array typed OSP_OBJECT may hold any kind, so the element's own category is checked
        // again below.
        if (d->numero() == 1 && (d->tipoElementi == c || d->tipoElementi == OSP_OBJECT)) {
            OspOggetto *e = d->oggettoElemento(0);
            if (e && e->categoria == c)
                return e;
        }
    }
    return nullptr;
}

const Dati *OspOggetto::dati(const char *nome) const
{
    const Parametro *p = cerca(nome);
    if (!p || !p->oggetto || p->oggetto.get()->categoria != OSP_DATA)
        return nullptr;
    return static_cast<const Dati *>(p->oggetto.get());
}

extern "C" {

void ospSetParam(OSPObject o, const char *nome, OSPDataType tipo, const void *valore)
{
    if (!o || !nome || !valore) {
        segnala(OSP_INVALID_ARGUMENT, "ospSetParam: null object, name or value");
        return;
    }
    const bool testo = tipo == OSP_STRING;
    // Size 0 marks a type that cannot be stored. OSP_STRING has size 0 as well, hence the separate
    // test for text.
    if (!testo && dimensioneTipo(tipo) == 0) {
        segnala(OSP_INVALID_ARGUMENT,
                std::string("ospSetParam: parameter '") + nome + "' has no valid type");
        return;
    }
    // A kind without a list skips the check, and a name that is not on the list passes without a
    // report.
    if (const Firma *f = o->firme()) {
        for (; f->nome; ++f) {
            if (std::strcmp(f->nome, nome) != 0)
                continue;
            if (!valoreAmmesso(*f, tipo, valore))
                segnala(OSP_INVALID_ARGUMENT,
                        std::string("parameter '") + nome + "' of " + nomeTipo(o->categoria)
                            + (o->tipo.empty() ? "" : " '" + o->tipo + "'") + " expects "
                            + elencoTipi(*f) + ", got " + nomeTipo(tipo) + ": ignored");
            break;
        }
    }
    // Kept as set (read back as given); the commit reads only values of a fitting type.
    Parametro p;
    p.tipo = tipo;
    // Just one of the three holders is filled, chosen by type; parametro picks by the same tests,
    // so the two must change together.
    if (testo)
        p.testo = static_cast<const char *>(valore);
    else if (tipoOggetto(tipo))
        p.oggetto = Rif(*static_cast<OspOggetto *const *>(valore));
    else
        std::memcpy(p.valore, valore, dimensioneTipo(tipo));
    // The new reference was taken before the old parameter goes, so setting the same object again
    // cannot bring its count to zero in between.
    o->parametri[nome] = std::move(p);
}

void ospRemoveParam(OSPObject o, const char *nome)
{
    if (!o || !nome) {
        segnala(OSP_INVALID_ARGUMENT, "ospRemoveParam: null object or name");
        return;
    }
    // Removing a name that was never set is no error. The committed state is not touched until the
    // next commit.
    auto it = o->parametri.find(nome);
    if (it != o->parametri.end())
        o->parametri.erase(it);
}

void ospCommit(OSPObject o)
{
    if (!o) {
        segnala(OSP_INVALID_ARGUMENT, "ospCommit: null object");
        return;
    }
    // Running out of memory becomes an error report here, so that this exception does not cross
    // the C interface.
    try {
        o->commit();
    } catch (const std::bad_alloc &) {
        // The object keeps the state of its last commit that succeeded.
        segnala(OSP_OUT_OF_MEMORY, "ospCommit: out of memory");
    }
}

void ospRetain(OSPObject o)
{
    if (o)
        o->riferimenti.fetch_add(1, std::memory_order_relaxed);
}

void ospRelease(OSPObject o)
{
    // fetch_sub returns the count before the subtraction, so 1 means this was the last reference.
    // The acquire and release order makes the writes of the other holders visible before the
    // delete.
    if (o && o->riferimenti.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete o;
}

} // extern "C"

namespace osp {

OSPDataType categoria(OSPObject o) { return o ? o->categoria : OSP_UNKNOWN; }

const char *tipo(OSPObject o) { return o ? o->tipo.c_str() : ""; }

// Only a snapshot: other threads may change the count right away.
int riferimenti(OSPObject o) { return o ? o->riferimenti.load() : 0; }

bool parametro(OSPObject o, const char *nome, OSPDataType *tipoValore, const void **valore)
{
    if (!o || !nome)
        return false;
    auto it = o->parametri.find(nome);
    if (it == o->parametri.end())
        return false;
    const Parametro &p = it->second;
    // Both outputs may be null, so a caller can simply ask whether the parameter exists.
    if (tipoValore)
        *tipoValore = p.tipo;
    if (valore) {
        if (p.tipo == OSP_STRING)
            *valore = p.testo.c_str();
        else if (tipoOggetto(p.tipo)) {
            // The handle sits at the start of the holder.
            static_assert(sizeof(Rif) == sizeof(OSPObject), "a reference is one handle");
            *valore = &p.oggetto;
        } else
            *valore = p.valore;
    }
    return true;
}

OSPDataType tipoElementi(OSPData d)
{
    return d && d->categoria == OSP_DATA ? static_cast<Dati *>(d)->tipoElementi : OSP_UNKNOWN;
}

uint64_t numeroElementi(OSPData d, int dimensione)
{
    // A dimension outside 0 to 2 answers 0, like a handle that is no array, and never indexes n.
    if (!d || d->categoria != OSP_DATA || dimensione < 0 || dimensione > 2)
        return 0;
    return static_cast<Dati *>(d)->n[dimensione];
}

const void *elementi(OSPData d)
{
    return d && d->categoria == OSP_DATA ? static_cast<Dati *>(d)->base : nullptr;
}

} // namespace osp
