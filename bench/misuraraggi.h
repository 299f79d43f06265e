// The measure the path tracer's speed is held against: how many camera rays per second
// Embree alone intersects on all cores, for the same scene (the BVH a committed world
// built) and the same camera rays (one per pixel and sample, jittered inside the pixel)
// as a render of that world and camera. Nothing is shaded: each ray is intersected with
// rtcIntersect1 and its hit kept, in 16 × 16 tiles taken by one thread per core.
#ifndef MISURARAGGI_H
#define MISURARAGGI_H

#include "platform/osp/osp.h"
#include "platform/osp/ospintegratore.h"
#include "platform/osp/ospstati.h"

#include <embree3/rtcore.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace misuraRaggi {

struct Misura {
    uint64_t raggi = 0;
    double secondi = 0;
    uint64_t colpiti = 0;
    double raggiAlSecondo() const { return secondi > 0 ? double(raggi) / secondi : 0; }
};

// An array owned by the renderer with a copy of `n` items at `dati`.
inline OSPData copia(const void *dati, OSPDataType tipo, uint64_t n)
{
    OSPData condivisi = ospNewSharedData(dati, tipo, n);
    OSPData propri = ospNewData(tipo, n);
    ospCopyData(condivisi, propri);
    ospRelease(condivisi);
    return propri;
}

// A committed world of one "obj" model made of these triangles (x, y, z per vertex,
// three indices per triangle), for a comparison on geometry gathered elsewhere. The caller
// releases it.
inline OSPWorld mondoDaTriangoli(const std::vector<float> &posizioni,
                                 const std::vector<uint32_t> &indici)
{
    OSPGeometry g = ospNewGeometry("mesh");
    OSPData pos = copia(posizioni.data(), OSP_VEC3F, posizioni.size() / 3);
    OSPData idx = copia(indici.data(), OSP_VEC3UI, indici.size() / 3);
    ospSetParam(g, "vertex.position", OSP_DATA, &pos);
    ospSetParam(g, "index", OSP_DATA, &idx);
    ospCommit(g);
    OSPGeometricModel modello = ospNewGeometricModel(g);
    ospCommit(modello);
    OSPGroup gruppo = ospNewGroup();
    ospSetParam(gruppo, "geometry", OSP_GEOMETRIC_MODEL, &modello);
    ospCommit(gruppo);
    OSPInstance istanza = ospNewInstance(gruppo);
    ospCommit(istanza);
    OSPWorld mondo = ospNewWorld();
    ospSetParam(mondo, "instance", OSP_INSTANCE, &istanza);
    ospCommit(mondo);
    for (OSPObject o : {OSPObject(pos), OSPObject(idx), OSPObject(g), OSPObject(modello),
                        OSPObject(gruppo), OSPObject(istanza)})
        ospRelease(o);
    return mondo;
}

// Camera rays of a larghezza × altezza picture with `campioni` rays per pixel, through the
// committed world and camera.
inline Misura raggiCamera(OSPWorld mondo, OSPCamera camera, int larghezza, int altezza,
                          int campioni)
{
    using namespace osp::interno;
    Misura m;
    const auto w = statoMondo(mondo);
    const auto c = statoCamera(camera);
    if (!w || !w->scena || !c || larghezza < 1 || altezza < 1 || campioni < 1)
        return m;
    constexpr int lato = 16;
    const int tx = (larghezza + lato - 1) / lato, ty = (altezza + lato - 1) / lato;
    std::atomic<int> prossima{0};
    std::atomic<uint64_t> colpiti{0};
    auto lavora = [&] {
        uint64_t miei = 0;
        for (;;) {
            const int t = prossima.fetch_add(1);
            if (t >= tx * ty)
                break;
            const int x0 = (t % tx) * lato, y0 = (t / tx) * lato;
            for (int y = y0; y < std::min(y0 + lato, altezza); ++y)
                for (int x = x0; x < std::min(x0 + lato, larghezza); ++x)
                    for (int s = 0; s < campioni; ++s) {
                        const size_t pixel = size_t(y) * size_t(larghezza) + size_t(x);
                        Casuale rnd{uint32_t(pixel), uint32_t(s)};
                        V3 o, d;
                        c->raggio((float(x) + rnd()) / float(larghezza),
                                  (float(y) + rnd()) / float(altezza), o, d);
                        RTCIntersectContext ctx;
                        rtcInitIntersectContext(&ctx);
                        RTCRayHit rh = raggioEmbree(o, d, c->vicino, c->lontano);
                        rtcIntersect1(w->scena, &ctx, &rh);
                        miei += rh.hit.geomID != RTC_INVALID_GEOMETRY_ID;
                    }
        }
        colpiti += miei;
    };
    const auto inizio = std::chrono::steady_clock::now();
    std::vector<std::thread> thread;
    const unsigned core = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 1; i < core; ++i)
        thread.emplace_back(lavora);
    lavora();
    for (std::thread &t : thread)
        t.join();
    m.secondi = std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    m.raggi = uint64_t(larghezza) * uint64_t(altezza) * uint64_t(campioni);
    m.colpiti = colpiti;
    return m;
}

} // namespace misuraRaggi

#endif // MISURARAGGI_H
