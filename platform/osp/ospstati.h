#pragma once
// What a commit leaves for the render: immutable records shared by pointer, so a frame
// keeps the state its objects had when it started even if they are changed or freed
// while it runs.

#include "platform/osp/ospinterno.h"

#include <embree3/rtcore.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace osp::interno {

struct StatoTexture {
    int larghezza = 0, altezza = 0;
    bool vicino = false; // nearest texel instead of bilinear
    std::vector<V4> texel; // linear colour, row 0 first
    V4 campiona(V2 uv) const;
};

enum class TipoMateriale { Obj, Metal, Glass, ThinGlass, Luminous };

struct StatoMateriale {
    TipoMateriale tipo = TipoMateriale::Obj;
    // obj
    V3 kd{0.8f}, ks{0.0f}, tf{0.0f};
    float ns = 10.0f, d = 1.0f;
    std::shared_ptr<const StatoTexture> mapKd;
    // metal
    V3 eta{1.5f, 0.98f, 0.6f}, k{7.6f, 6.6f, 5.4f};
    float roughness = 0.1f;
    std::shared_ptr<const StatoTexture> mapRoughness;
    // glass and thin glass
    float etaVetro = 1.5f;
    V3 coloreAttenuazione{1.0f};
    float distanzaAttenuazione = std::numeric_limits<float>::infinity();
    float spessore = 1.0f;
    std::shared_ptr<const StatoTexture> mapColoreAttenuazione;
    // luminous
    V3 colore{1.0f};
    float intensita = 1.0f, trasparenza = 1.0f;
    std::shared_ptr<const StatoTexture> mapEmissiva;
    // What a shadow ray lets through one surface of this material (textures aside):
    // zero for an opaque one.
    V3 trasmissioneOmbra{0.0f};
};

// The material of a model without one.
const std::shared_ptr<const StatoMateriale> &materialeNeutro();

struct StatoMesh {
    size_t numVertici = 0;
    std::vector<float> posizioni; // x, y, z per vertex, plus padding Embree reads past the end
    std::vector<uint32_t> indici; // three per triangle
    std::vector<V3> normali;      // empty or one per vertex
    std::vector<V2> uv;
    std::vector<V4> colori;
    V3 vertice(uint32_t i) const
    {
        return {posizioni[3 * i], posizioni[3 * i + 1], posizioni[3 * i + 2]};
    }
};

enum class TipoLuce { Sfera, Distante, Spot, Ambiente, Quad };

struct StatoLuce {
    TipoLuce tipo = TipoLuce::Sfera;
    bool visibile = true;
    V3 posizione{0.0f}, direzione{0.0f, 0.0f, 1.0f};
    float raggio = 0.0f;
    // Sphere and spot: radiant intensity (W/sr) per colour channel. Distant: irradiance.
    // Ambient and quad: radiance.
    V3 emissione{1.0f};
    float cosApertura = -1.0f, cosPenombra = -1.0f; // spot: outer and inner cone
    float cosMezzoAngolo = 1.0f;                     // distant: half the angular diameter
    V3 lato1{1.0f, 0.0f, 0.0f}, lato2{0.0f, 1.0f, 0.0f}; // quad
};

struct PrimitivoMondo {
    std::shared_ptr<const StatoMesh> mesh;
    std::shared_ptr<const StatoMateriale> materiale;
};

struct StatoMondo {
    StatoMondo() = default;
    StatoMondo(const StatoMondo &) = delete;
    StatoMondo &operator=(const StatoMondo &) = delete;
    ~StatoMondo();

    RTCScene scena = nullptr; // null for a world without geometry
    std::vector<PrimitivoMondo> geometrie; // by Embree geometry id
    std::vector<StatoLuce> luci;            // all but the ambient ones
    V3 ambiente{0.0f};                      // summed radiance of the ambient lights
    bool conAmbiente = false;
    bool ombreTrasparenti = false; // some geometry lets shadow rays through
};

// The context of a shadow ray: what it still carries after the transparent surfaces it
// went through (the intersect context first, as Embree hands it to the filter).
struct ContestoOmbra {
    RTCIntersectContext ctx;
    V3 trasmissione{1.0f};
};

enum class TipoCamera { Prospettica, Ortografica };

struct StatoCamera {
    TipoCamera tipo = TipoCamera::Prospettica;
    V3 posizione{0.0f}, direzione{0.0f, 0.0f, 1.0f}, su{0.0f, 1.0f, 0.0f};
    float fovy = 60.0f, aspetto = 1.0f, altezza = 1.0f;
    float vicino = 0.0f, lontano = std::numeric_limits<float>::infinity();
    // Derived at commit: screen axes and the corner of the image plane.
    V3 du, dv, angolo;
    float larghezzaPiano = 1.0f, altezzaPiano = 1.0f;
    // A ray through the screen point (sx, sy) in [0, 1]², sy = 0 at the buffer's row 0.
    void raggio(float sx, float sy, V3 &origine, V3 &dir) const;
};

enum class TipoRenderer { PathTracer, SciVis, AO };

struct StatoRenderer {
    TipoRenderer tipo = TipoRenderer::PathTracer;
    int pixelSamples = 1;
    int maxPathLength = 20;
    int roulettePathLength = 5;
    int lightSamples = -1;
    int aoSamples = 1;
    float aoDistance = std::numeric_limits<float>::infinity();
    float minContribution = 0.001f;
    float varianceThreshold = 0.0f;
    int maxScatteringEvents = 20;
    bool shadows = true;
    bool visibleLights = false;
    bool denoising = false;
    V4 sfondo{0, 0, 0, 0};
};

enum class TipoOperazione { Tonemapper, Denoiser };

struct StatoOperazione {
    TipoOperazione tipo = TipoOperazione::Tonemapper;
    float exposure = 1.0f, contrast = 1.6773f, shoulder = 0.9714f, midIn = 0.18f,
          midOut = 0.18f, hdrMax = 11.0785f;
    bool acesColor = true;
};

// The committed state of an object of the right kind; null for another kind or an object
// never committed.
std::shared_ptr<const StatoMondo> statoMondo(OspOggetto *);
std::shared_ptr<const StatoCamera> statoCamera(OspOggetto *);
std::shared_ptr<const StatoRenderer> statoRenderer(OspOggetto *);
std::shared_ptr<const StatoMateriale> statoMateriale(OspOggetto *);
std::shared_ptr<const StatoTexture> statoTexture(OspOggetto *);
std::shared_ptr<const StatoMesh> statoMesh(OspOggetto *);
std::shared_ptr<const StatoOperazione> statoOperazione(OspOggetto *);
const StatoLuce *statoLuce(OspOggetto *);

} // namespace osp::interno
