// Materials ("obj", "metal", "glass", "thinGlass", "luminous") and the "texture2d"
// texture: their parameters read at commit into the records the path tracer shades with.

#include "platform/osp/ospdispositivo.h"
#include "platform/osp/ospstati.h"

#include <string>

using namespace osp::interno;

namespace {

// Builds material and texture objects and, at commit, the records that shading reads. A texture
// commit unpacks its data array into four-float texels; a material commit reads the parameters of
// its own kind, takes the records of the textures it names and works out how much light a shadow
// ray keeps. Records are shared and const, so a holder keeps the old one when a commit replaces
// it. A material sees a texture as it stood at the material's own commit, so textures are
// committed first, and after a texture changes the material must be committed again.
float daSrgb(float c)
{
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

struct Texture2D : OspOggetto {
    Texture2D() : OspOggetto(OSP_TEXTURE, "texture2d") {}
    const Firma *firme() const override
    {
        static const Firma f[] = {{"data", {OSP_DATA}},
                                  {"format", {OSP_UINT, OSP_INT}},
                                  {"filter", {OSP_UINT, OSP_INT}},
                                  {"width", {OSP_UINT, OSP_INT}},
                                  {"height", {OSP_UINT, OSP_INT}},
                                  {nullptr, {}}};
        return f;
    }
    void commit() override;
    // Null until a commit succeeds, and null again after one that rejects its input; statoTexture
    // then answers as if there were no texture.
    std::shared_ptr<const StatoTexture> stato;
};

void Texture2D::commit()
{
    // Cleared first, so the early returns below leave no texture rather than the previous one.
    stato = nullptr;
    const Dati *d = dati("data");
    int formato = -1, filtro = OSP_TEXTURE_FILTER_BILINEAR;
    leggi("format", formato);
    leggi("filter", filtro);
    // An absent dimension counts 1, so this turns away 3D arrays, while a 1D array passes as an
    // image one row high.
    if (!d || d->n[2] != 1) {
        segnala(OSP_INVALID_ARGUMENT, "texture2d: 'data' (a 2D array of texels) is missing");
        return;
    }
    // Which texel type each format takes; a mismatch leaves the texture out.
    OSPDataType atteso = OSP_UNKNOWN;
    switch (formato) {
    case OSP_TEXTURE_RGBA8:
    case OSP_TEXTURE_SRGBA: atteso = OSP_VEC4UC; break;
    case OSP_TEXTURE_RGBA32F: atteso = OSP_VEC4F; break;
    case OSP_TEXTURE_RGB32F: atteso = OSP_VEC3F; break;
    case OSP_TEXTURE_R8: atteso = OSP_UCHAR; break;
    case OSP_TEXTURE_R32F: atteso = OSP_FLOAT; break;
    default: break;
    }
    // A missing or unknown format ends here too. The check also guards the loop below, which reads
    // from each item as many bytes as the expected type has.
    if (atteso == OSP_UNKNOWN || d->tipoElementi != atteso) {
        segnala(OSP_INVALID_ARGUMENT, "texture2d: format " + std::to_string(formato)
                                          + " does not fit texels of type "
                                          + nomeTipo(d->tipoElementi) + ": texture left out");
        return;
    }
    auto t = std::make_shared<StatoTexture>();
    // The size comes from the array's first two dimensions, not from the "width" and "height"
    // parameters.
    t->larghezza = int(d->n[0]);
    t->altezza = int(d->n[1]);
    t->vicino = filtro == OSP_TEXTURE_FILTER_NEAREST;
    t->texel.resize(d->numero());
    const bool srgb = formato == OSP_TEXTURE_SRGBA;
    // campiona looks for texel (i, j) at j * larghezza + i, so the linear order of the items must
    // carry over unchanged.
    for (size_t i = 0; i < d->numero(); ++i) {
        const unsigned char *e = d->elementoLineare(i);
        V4 &v = t->texel[i];
        // Every format ends as four floats: a single channel is repeated in the first three and a
        // missing alpha becomes 1. An R8 texel of 51 gives {0.2, 0.2, 0.2, 1}.
        switch (atteso) {
        case OSP_VEC4UC:
            v = {e[0] / 255.0f, e[1] / 255.0f, e[2] / 255.0f, e[3] / 255.0f};
            // The curve applies to colour only, alpha is already linear. Byte 128 is 0.502 before
            // it and about 0.216 after.
            if (srgb)
                v = {daSrgb(v.x), daSrgb(v.y), daSrgb(v.z), v.w};
            break;
        case OSP_VEC4F: std::memcpy(&v, e, sizeof v); break;
        case OSP_VEC3F: {
            float c[3];
            std::memcpy(c, e, sizeof c);
            v = {c[0], c[1], c[2], 1.0f};
            break;
        }
        case OSP_UCHAR: v = {e[0] / 255.0f, e[0] / 255.0f, e[0] / 255.0f, 1.0f}; break;
        default: {
            float f;
            std::memcpy(&f, e, sizeof f);
            v = {f, f, f, 1.0f};
        }
        }
    }
    stato = std::move(t);
}

// Light passing one surface on its way to a lit point: the part not opaque of an "obj",
// what the glass does not reflect (tinted by its colour, a solid pane counted as two
// surfaces), the luminous kind's transparency.
V3 trasmissioneOmbra(const StatoMateriale &m)
{
    // For eta 1.5, f0 is 0.2 and its square 0.04, the share reflected head-on, so 0.96 passes each
    // surface. The value is used by the two glass kinds only.
    const float f0 = (m.etaVetro - 1.0f) / (m.etaVetro + 1.0f);
    const float passa = 1.0f - f0 * f0;
    switch (m.tipo) {
    case TipoMateriale::Obj:
        // A zero tf counts as white, not black: with d = 0.75 and no tint, 0.25 of the light
        // passes.
        return (nullo(m.tf) ? V3(1.0f) : m.tf) * (1.0f - m.d);
    case TipoMateriale::Glass:
        if (!std::isfinite(m.distanzaAttenuazione))
            return V3(passa);
        // Half the logarithm is the square root of the colour, because a ray crosses a solid pane
        // through two surfaces. A colour of 0.25 gives 0.5 at each, and 0.25 for the pane.
        return esponenziale(logaritmo(m.coloreAttenuazione) * 0.5f) * passa;
    case TipoMateriale::ThinGlass:
        if (!std::isfinite(m.distanzaAttenuazione))
            return V3(passa);
        // The thin pane is a single surface, so its whole tint is applied at once: colour 0.25
        // with thickness 1 and distance 2 is 0.25 to the power 0.5, that is 0.5.
        return esponenziale(logaritmo(m.coloreAttenuazione) * (m.spessore / m.distanzaAttenuazione))
               * passa;
    case TipoMateriale::Luminous: return V3(m.trasparenza);
    case TipoMateriale::Metal: break;
    }
    return V3(0.0f);
}

// The parameters every material kind knows, and each kind's own.
struct MaterialeOsp : OspOggetto {
    MaterialeOsp(const char *tipo, TipoMateriale t) : OspOggetto(OSP_MATERIAL, tipo), genere(t) {}
    const Firma *firme() const override;
    void commit() override;
    // Null when the parameter is unset, holds another kind of object or names a texture without a
    // valid commit. The shared pointer keeps the texels alive even after the texture object is
    // freed.
    std::shared_ptr<const StatoTexture> texture(const char *nome) const
    {
        return statoTexture(oggetto(nome, OSP_TEXTURE));
    }
    const TipoMateriale genere;
    // Null until the first commit; afterwards replaced whole and never changed in place, so a
    // record already handed out stays as it was.
    std::shared_ptr<const StatoMateriale> stato;
};

// ospSetParam walks the returned list up to the null name. The lists are static, so the pointer
// stays valid after the call.
const Firma *MaterialeOsp::firme() const
{
    static const Firma obj[] = {{"kd", {OSP_VEC3F}},   {"ks", {OSP_VEC3F}},
                                {"tf", {OSP_VEC3F}},   {"ns", {OSP_FLOAT}},
                                {"d", {OSP_FLOAT}},    {"map_kd", {OSP_TEXTURE}},
                                {nullptr, {}}};
    static const Firma metal[] = {{"eta", {OSP_VEC3F}},
                                  {"k", {OSP_VEC3F}},
                                  {"roughness", {OSP_FLOAT}},
                                  {"map_roughness", {OSP_TEXTURE}},
                                  {"map_kd", {OSP_TEXTURE}},
                                  {nullptr, {}}};
    static const Firma glass[] = {{"eta", {OSP_FLOAT}},
                                  {"attenuationColor", {OSP_VEC3F}},
                                  {"attenuationDistance", {OSP_FLOAT}},
                                  {"map_kd", {OSP_TEXTURE}},
                                  {nullptr, {}}};
    static const Firma thin[] = {{"eta", {OSP_FLOAT}},
                                 {"attenuationColor", {OSP_VEC3F}},
                                 {"attenuationDistance", {OSP_FLOAT}},
                                 {"thickness", {OSP_FLOAT}},
                                 {"map_attenuationColor", {OSP_TEXTURE}},
                                 {"map_kd", {OSP_TEXTURE}},
                                 {nullptr, {}}};
    static const Firma lum[] = {{"color", {OSP_VEC3F}},
                                {"intensity", {OSP_FLOAT}},
                                {"transparency", {OSP_FLOAT}},
                                {"map_emissive", {OSP_TEXTURE}},
                                {"map_kd", {OSP_TEXTURE}},
                                {nullptr, {}}};
    switch (genere) {
    case TipoMateriale::Obj: return obj;
    case TipoMateriale::Metal: return metal;
    case TipoMateriale::Glass: return glass;
    case TipoMateriale::ThinGlass: return thin;
    case TipoMateriale::Luminous: return lum;
    }
    return nullptr;
}

void MaterialeOsp::commit()
{
    // The new record is filled apart and swapped in at the end, so the current one stays in use if
    // an allocation throws. It starts from defaults, which is what a removed parameter returns to.
    auto m = std::make_shared<StatoMateriale>();
    m->tipo = genere;
    m->mapKd = texture("map_kd");
    switch (genere) {
    case TipoMateriale::Obj:
        leggi("kd", m->kd);
        leggi("ks", m->ks);
        leggi("tf", m->tf);
        leggi("ns", m->ns);
        leggi("d", m->d);
        // The shadow transmission uses 1 - d, which would turn negative for an opacity above 1.
        m->d = std::clamp(m->d, 0.0f, 1.0f);
        m->ns = std::max(m->ns, 0.0f);
        break;
    case TipoMateriale::Metal:
        leggi("eta", m->eta);
        leggi("k", m->k);
        leggi("roughness", m->roughness);
        m->roughness = std::clamp(m->roughness, 0.0f, 1.0f);
        m->mapRoughness = texture("map_roughness");
        break;
    case TipoMateriale::Glass:
    case TipoMateriale::ThinGlass:
        leggi("eta", m->etaVetro);
        leggi("attenuationColor", m->coloreAttenuazione);
        leggi("attenuationDistance", m->distanzaAttenuazione);
        leggi("thickness", m->spessore);
        // The negated test catches NaN as well as zero and negative values. A positive eta also
        // keeps etaVetro + 1 away from zero, and an infinite distance is the mark for no
        // attenuation that trasmissioneOmbra looks for.
        if (!(m->etaVetro > 0.0f))
            m->etaVetro = 1.5f;
        if (!(m->distanzaAttenuazione > 0.0f))
            m->distanzaAttenuazione = std::numeric_limits<float>::infinity();
        m->mapColoreAttenuazione = texture("map_attenuationColor");
        break;
    case TipoMateriale::Luminous:
        leggi("color", m->colore);
        leggi("intensity", m->intensita);
        leggi("transparency", m->trasparenza);
        m->trasparenza = std::clamp(m->trasparenza, 0.0f, 1.0f);
        m->mapEmissiva = texture("map_emissive");
        break;
    }
    // Has to follow the clamps and fallbacks above, since it works from the final values.
    m->trasmissioneOmbra = trasmissioneOmbra(*m);
    stato = std::move(m);
}

} // namespace

namespace osp::interno {

V4 StatoTexture::campiona(V2 uv) const
{
    // Besides giving opaque white, this keeps a zero width or height from reaching the modulo
    // below.
    if (texel.empty())
        return {1, 1, 1, 1};
    // Repeats outside [0, 1).
    const float u = uv.x - std::floor(uv.x), v = uv.y - std::floor(uv.y);
    const float x = u * float(larghezza), y = v * float(altezza);
    // The remainder of a negative number is negative in C++, hence the second step: with width 4,
    // index -1 goes to 3 and index 4 to 0. Filtering at an edge therefore blends with the opposite
    // side.
    auto at = [&](int i, int j) -> const V4 & {
        i = ((i % larghezza) + larghezza) % larghezza;
        j = ((j % altezza) + altezza) % altezza;
        return texel[size_t(j) * size_t(larghezza) + size_t(i)];
    };
    // A tiny negative coordinate can round to exactly 1 once its floor is taken off; the min then
    // picks the last texel instead of wrapping to the first.
    if (vicino)
        return at(std::min(int(x), larghezza - 1), std::min(int(y), altezza - 1));
    // Texel centres lie at half integers. With width 4, u = 0.5 gives fx = 1.5, halfway between
    // texels 1 and 2; u = 0 gives fx = -0.5, halfway between texel 3, by wrapping, and texel 0.
    const float fx = x - 0.5f, fy = y - 0.5f;
    const int i0 = int(std::floor(fx)), j0 = int(std::floor(fy));
    const float a = fx - float(i0), b = fy - float(j0);
    const V4 &p00 = at(i0, j0), &p10 = at(i0 + 1, j0), &p01 = at(i0, j0 + 1),
             &p11 = at(i0 + 1, j0 + 1);
    auto mix = [&](float c00, float c10, float c01, float c11) {
        return (c00 * (1 - a) + c10 * a) * (1 - b) + (c01 * (1 - a) + c11 * a) * b;
    };
    return {mix(p00.x, p10.x, p01.x, p11.x), mix(p00.y, p10.y, p01.y, p11.y),
            mix(p00.z, p10.z, p01.z, p11.z), mix(p00.w, p10.w, p01.w, p11.w)};
}

// One default record for all callers, made at the first call and kept until the program ends, so
// the reference may be held.
const std::shared_ptr<const StatoMateriale> &materialeNeutro()
{
    static const std::shared_ptr<const StatoMateriale> neutro = std::make_shared<StatoMateriale>();
    return neutro;
}

// Null for a null object, for another kind and for a material not yet committed, so callers must
// be ready for it.
std::shared_ptr<const StatoMateriale> statoMateriale(OspOggetto *o)
{
    return o && o->categoria == OSP_MATERIAL ? static_cast<MaterialeOsp *>(o)->stato : nullptr;
}

std::shared_ptr<const StatoTexture> statoTexture(OspOggetto *o)
{
    return o && o->categoria == OSP_TEXTURE ? static_cast<Texture2D *>(o)->stato : nullptr;
}

} // namespace osp::interno

extern "C" {

OSPMaterial ospNewMaterial(const char *tipo)
{
    if (!dispositivoPronto("ospNewMaterial"))
        return nullptr;
    static const struct {
        const char *nome;
        TipoMateriale tipo;
    } tipi[] = {{"obj", TipoMateriale::Obj},
                {"metal", TipoMateriale::Metal},
                {"glass", TipoMateriale::Glass},
                {"thinGlass", TipoMateriale::ThinGlass},
                {"luminous", TipoMateriale::Luminous}};
    for (const auto &t : tipi)
        if (tipo && std::strcmp(tipo, t.nome) == 0)
            return new MaterialeOsp(t.nome, t.tipo);
    segnala(OSP_INVALID_ARGUMENT,
            std::string("ospNewMaterial: unknown type '") + (tipo ? tipo : "") + "'");
    return nullptr;
}

OSPTexture ospNewTexture(const char *tipo)
{
    if (!dispositivoPronto("ospNewTexture"))
        return nullptr;
    // Null is tested first because strcmp cannot take it; the message then shows an empty name.
    if (!tipo || std::strcmp(tipo, "texture2d") != 0) {
        segnala(OSP_INVALID_ARGUMENT,
                std::string("ospNewTexture: unknown type '") + (tipo ? tipo : "") + "'");
        return nullptr;
    }
    return new Texture2D;
}

} // extern "C"
