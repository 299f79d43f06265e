#pragma once
// The light transport: one sample of one pixel for the path tracer, or for the simpler
// "scivis" and "ao" renderers (direct light and ambient occlusion).

#include "platform/osp/ospstati.h"

#include <embree3/rtcore.h>

#include <cstdint>

namespace osp::interno {

// A short pseudo-random sequence (PCG hash) seeded from the pixel, the frame and the
// sample, never from the thread: two runs of one scene give the same picture.
struct Casuale {
    uint32_t stato;
    Casuale(uint32_t pixel, uint32_t campione)
        : stato(mescola(pixel * 0x9E3779B9u ^ mescola(campione + 0x68E31DA4u)))
    {
    }
    static uint32_t mescola(uint32_t x)
    {
        const uint32_t s = x * 747796405u + 2891336453u;
        const uint32_t w = ((s >> ((s >> 28u) + 4u)) ^ s) * 277803737u;
        return (w >> 22u) ^ w;
    }
    float operator()()
    {
        stato = stato * 747796405u + 2891336453u;
        uint32_t w = ((stato >> ((stato >> 28u) + 4u)) ^ stato) * 277803737u;
        w = (w >> 22u) ^ w;
        return float(w >> 8) * (1.0f / 16777216.0f);
    }
};

// An Embree ray with its hit cleared, from o along d between tnear and tfar.
inline RTCRayHit raggioEmbree(V3 o, V3 d, float tnear, float tfar)
{
    RTCRayHit rh;
    rh.ray.org_x = o.x;
    rh.ray.org_y = o.y;
    rh.ray.org_z = o.z;
    rh.ray.dir_x = d.x;
    rh.ray.dir_y = d.y;
    rh.ray.dir_z = d.z;
    rh.ray.tnear = tnear;
    rh.ray.tfar = tfar;
    rh.ray.time = 0.0f;
    rh.ray.mask = 0xFFFFFFFFu;
    rh.ray.id = 0;
    rh.ray.flags = 0;
    rh.hit.geomID = RTC_INVALID_GEOMETRY_ID;
    rh.hit.instID[0] = RTC_INVALID_GEOMETRY_ID;
    return rh;
}

struct Campione {
    V3 colore{0.0f};
    float alpha = 0.0f;
    // First surface hit, for the noise filter: shading normal, albedo and distance.
    V3 normale{0.0f}, albedo{0.0f};
    float profondita = std::numeric_limits<float>::infinity();
};

class Integratore
{
public:
    Integratore(const StatoRenderer &, const StatoMondo &, const StatoCamera &);
    // One sample through the screen point (sx, sy); `raggi` counts the rays traced.
    Campione campiona(float sx, float sy, Casuale &, uint64_t &raggi) const;
    // What the noise filter is guided by alone, as the path tracer records it: the first
    // surface a camera ray through (sx, sy) meets (distance, normal) and the albedo of the
    // first one it does not pass through. No light is traced.
    Campione primoColpo(float sx, float sy, Casuale &, uint64_t &raggi) const;

private:
    struct Superficie;
    Campione percorso(V3 o, V3 d, Casuale &, uint64_t &raggi) const;
    Campione diretta(V3 o, V3 d, Casuale &, uint64_t &raggi) const;
    bool interseca(V3 o, V3 d, float tnear, float tfar, Superficie &, uint64_t &raggi) const;
    // What a shadow ray from o along d lets through up to tfar: 0 when blocked.
    V3 trasmissione(V3 o, V3 d, float tfar, uint64_t &raggi) const;
    struct Riflessione;
    // Light from the lights (not the ambient) reaching a surface point, weighted by the
    // material's reflection towards `wo`.
    V3 luceDiretta(const Superficie &, V3 wo, const Riflessione &, Casuale &,
                   uint64_t &raggi) const;
    V3 luceAmbiente(const Superficie &, V3 kd, int campioni, float distanza, Casuale &,
                    uint64_t &raggi) const;
    // A visible sphere light on the way to tmax: its radiance, and tmax shortened.
    bool luceVisibile(V3 o, V3 d, float &tmax, V3 &radianza) const;

    const StatoRenderer &m_r;
    const StatoMondo &m_mondo;
    const StatoCamera &m_camera;
};

} // namespace osp::interno
