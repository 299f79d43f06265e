// Renderers ("pathtracer", "scivis", "ao") and image operations ("tonemapper",
// "denoiser"): their parameters read at commit.

#include "platform/osp/ospdispositivo.h"
#include "platform/osp/ospstati.h"

#include <string>

using namespace osp::interno;

namespace {

// Turns the parameters set on renderers and image operations into read-only state that other code
// can hold. The two creation functions match the type string against the known names and fix the
// object's kind; each commit then fills a fresh state and publishes it through `stato`.
// statoRenderer and statoOperazione hand that state out by shared pointer, so a holder keeps the
// values it took even after a later commit replaces them. Before the first commit the pointer is
// null.
struct Renderer : OspOggetto {
    Renderer(const char *nome, TipoRenderer t) : OspOggetto(OSP_RENDERER, nome), genere(t) {}
    const Firma *firme() const override
    {
        // The entry with a null name ends the table; static storage keeps the returned pointer
        // valid after the call.
        static const Firma f[] = {{"shadows", {OSP_BOOL}},
                                  {"backgroundColor", {OSP_VEC3F, OSP_VEC4F}},
                                  {"aoSamples", {OSP_INT, OSP_UINT}},
                                  {"aoDistance", {OSP_FLOAT}},
                                  {"pixelSamples", {OSP_INT, OSP_UINT}},
                                  {"lightSamples", {OSP_INT, OSP_UINT}},
                                  {"roulettePathLength", {OSP_INT, OSP_UINT}},
                                  {"varianceThreshold", {OSP_FLOAT}},
                                  {"maxPathLength", {OSP_INT, OSP_UINT}},
                                  {"minContribution", {OSP_FLOAT}},
                                  {"visibleLights", {OSP_BOOL}},
                                  {"maxScatteringEvents", {OSP_INT, OSP_UINT}},
                                  {"denoising", {OSP_BOOL}},
                                  {nullptr, {}}};
        return f;
    }
    void commit() override
    {
        // A new state at each commit means nothing carries over from the previous one.
        auto r = std::make_shared<StatoRenderer>();
        r->tipo = genere;
        leggi("shadows", r->shadows);
        V3 sfondo;
        // The four-component form is tried first. Only if that fails is the colour read as VEC3F
        // and made opaque: (0.2, 0.3, 0.4) becomes (0.2, 0.3, 0.4, 1). With neither form the
        // assignment is skipped.
        if (!leggi("backgroundColor", r->sfondo) && leggi("backgroundColor", sfondo))
            r->sfondo = {sfondo.x, sfondo.y, sfondo.z, 1.0f};
        leggi("aoSamples", r->aoSamples);
        leggi("aoDistance", r->aoDistance);
        leggi("pixelSamples", r->pixelSamples);
        leggi("lightSamples", r->lightSamples);
        leggi("roulettePathLength", r->roulettePathLength);
        leggi("varianceThreshold", r->varianceThreshold);
        leggi("maxPathLength", r->maxPathLength);
        leggi("minContribution", r->minContribution);
        leggi("visibleLights", r->visibleLights);
        leggi("maxScatteringEvents", r->maxScatteringEvents);
        leggi("denoising", r->denoising);
        // Zero and negative counts become 1, and 5000 becomes 1024.
        r->pixelSamples = std::clamp(r->pixelSamples, 1, 1024);
        r->maxPathLength = std::clamp(r->maxPathLength, 1, 1000);
        r->maxScatteringEvents = std::clamp(r->maxScatteringEvents, 1, 1000);
        // Unlike the counts above, zero is allowed here.
        r->aoSamples = std::clamp(r->aoSamples, 0, 1024);
        // Capped from above only: 4096 becomes 1024, while zero and negative values pass through
        // unchanged.
        r->lightSamples = std::min(r->lightSamples, 1024);
        // The negated test also catches NaN, which a plain `<= 0` would let through. Zero,
        // negative and NaN distances all become infinity.
        if (!(r->aoDistance > 0.0f))
            r->aoDistance = std::numeric_limits<float>::infinity();
        stato = std::move(r);
    }
    const TipoRenderer genere;
    std::shared_ptr<const StatoRenderer> stato;
};

// Both kinds share one parameter table and one state type, so a denoiser reads and stores
// exposure, contrast and the others too. The values are kept as given, without range limits.
struct OperazioneImmagine : OspOggetto {
    OperazioneImmagine(const char *nome, TipoOperazione t)
        : OspOggetto(OSP_IMAGE_OPERATION, nome), genere(t)
    {
    }
    const Firma *firme() const override
    {
        static const Firma f[] = {{"exposure", {OSP_FLOAT}}, {"contrast", {OSP_FLOAT}},
                                  {"shoulder", {OSP_FLOAT}}, {"midIn", {OSP_FLOAT}},
                                  {"midOut", {OSP_FLOAT}},   {"hdrMax", {OSP_FLOAT}},
                                  {"acesColor", {OSP_BOOL}}, {nullptr, {}}};
        return f;
    }
    void commit() override
    {
        auto o = std::make_shared<StatoOperazione>();
        o->tipo = genere;
        leggi("exposure", o->exposure);
        leggi("contrast", o->contrast);
        leggi("shoulder", o->shoulder);
        leggi("midIn", o->midIn);
        leggi("midOut", o->midOut);
        leggi("hdrMax", o->hdrMax);
        leggi("acesColor", o->acesColor);
        stato = std::move(o);
    }
    const TipoOperazione genere;
    std::shared_ptr<const StatoOperazione> stato;
};

} // namespace

namespace osp::interno {

// Null for a null handle, an object of another category or a renderer not yet committed. The
// category must be tested before the cast, which checks nothing itself.
std::shared_ptr<const StatoRenderer> statoRenderer(OspOggetto *o)
{
    return o && o->categoria == OSP_RENDERER ? static_cast<Renderer *>(o)->stato : nullptr;
}

std::shared_ptr<const StatoOperazione> statoOperazione(OspOggetto *o)
{
    return o && o->categoria == OSP_IMAGE_OPERATION ? static_cast<OperazioneImmagine *>(o)->stato
                                                    : nullptr;
}

} // namespace osp::interno

extern "C" {

OSPRenderer ospNewRenderer(const char *tipo)
{
    if (!dispositivoPronto("ospNewRenderer"))
        return nullptr;
    static const struct {
        const char *nome;
        TipoRenderer tipo;
    } tipi[] = {{"pathtracer", TipoRenderer::PathTracer},
                {"scivis", TipoRenderer::SciVis},
                {"ao", TipoRenderer::AO}};
    // The match is exact and case-sensitive. The table's own literal goes to the constructor, so
    // the name does not depend on how long the caller's string lives.
    for (const auto &t : tipi)
        if (tipo && std::strcmp(tipo, t.nome) == 0)
            return new Renderer(t.nome, t.tipo);
    segnala(OSP_INVALID_ARGUMENT,
            std::string("ospNewRenderer: unknown type '") + (tipo ? tipo : "") + "'");
    return nullptr;
}

OSPImageOperation ospNewImageOperation(const char *tipo)
{
    if (!dispositivoPronto("ospNewImageOperation"))
        return nullptr;
    if (tipo && std::strcmp(tipo, "tonemapper") == 0)
        return new OperazioneImmagine("tonemapper", TipoOperazione::Tonemapper);
    if (tipo && std::strcmp(tipo, "denoiser") == 0)
        return new OperazioneImmagine("denoiser", TipoOperazione::Denoiser);
    // A null type is reported as an empty name, since building a std::string from a null pointer
    // is undefined.
    segnala(OSP_INVALID_ARGUMENT,
            std::string("ospNewImageOperation: unknown type '") + (tipo ? tipo : "") + "'");
    return nullptr;
}

} // extern "C"
