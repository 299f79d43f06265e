// The path tracer's speed against Embree alone: a synthetic town of walls (a grid of
// rooms, each wall a box, a few hundred thousand triangles) on a ground plane under a sun
// and an ambient light, rendered at 1,280 × 720 with the "Alta qualità" settings (16
// samples per pixel) as the render viewer sets them. Prints the rays per second the path
// tracer traces (camera, bounce and shadow rays alike) and the rate at which Embree alone
// intersects the same camera rays on all cores, and their ratio (target: at least 0.8).
#include "bench/misuraraggi.h"
#include "platform/osp/osp.h"
#include "platform/osp/ospispezione.h"

#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using misuraRaggi::copia;

constexpr int kLarghezza = 1280, kAltezza = 720, kCampioni = 16;
constexpr int kStanze = 100;             // rooms per side
constexpr float kLato = 4.0f;            // room side, metres
constexpr float kSpessore = 0.3f, kAltezzaMuro = 3.0f;
constexpr double kRapportoMinimo = 0.8;

using Secondi = std::chrono::duration<double>;

// A box in the render frame (height along -y), twelve triangles.
void scatola(std::vector<float> &p, std::vector<uint32_t> &t, float x0, float z0, float x1,
             float z1, float h)
{
    const uint32_t b = uint32_t(p.size() / 3);
    for (int i = 0; i < 8; ++i)
        p.insert(p.end(), {(i & 1) ? x1 : x0, (i & 2) ? -h : 0.0f, (i & 4) ? z1 : z0});
    static const uint32_t facce[12][3] = {{0, 1, 3}, {0, 3, 2}, {4, 6, 7}, {4, 7, 5},
                                          {0, 4, 5}, {0, 5, 1}, {2, 3, 7}, {2, 7, 6},
                                          {0, 2, 6}, {0, 6, 4}, {1, 5, 7}, {1, 7, 3}};
    for (const auto &f : facce)
        t.insert(t.end(), {b + f[0], b + f[1], b + f[2]});
}

OSPGeometricModel modello(const std::vector<float> &p, const std::vector<uint32_t> &t, float kd)
{
    OSPGeometry g = ospNewGeometry("mesh");
    OSPData pos = copia(p.data(), OSP_VEC3F, p.size() / 3);
    OSPData idx = copia(t.data(), OSP_VEC3UI, t.size() / 3);
    ospSetParam(g, "vertex.position", OSP_DATA, &pos);
    ospSetParam(g, "index", OSP_DATA, &idx);
    ospCommit(g);
    OSPMaterial m = ospNewMaterial("obj");
    const float colore[3] = {kd, kd, kd};
    OSPData kdDati = copia(colore, OSP_VEC3F, 1);
    ospSetParam(m, "kd", OSP_DATA, &kdDati);
    ospCommit(m);
    OSPGeometricModel mod = ospNewGeometricModel(g);
    OSPData materiali = copia(&m, OSP_MATERIAL, 1);
    ospSetParam(mod, "material", OSP_DATA, &materiali);
    ospCommit(mod);
    for (OSPObject o : {OSPObject(g), OSPObject(pos), OSPObject(idx), OSPObject(m),
                        OSPObject(kdDati), OSPObject(materiali)})
        ospRelease(o);
    return mod;
}

template <typename T> void imposta(OSPObject o, const char *nome, OSPDataType tipo, T v)
{
    ospSetParam(o, nome, tipo, &v);
}

} // namespace

int main(int argc, char **argv)
{
    const char *argomenti[] = {argc > 0 ? argv[0] : "bench_pathtracer",
                               "--osp:load-modules=denoiser"};
    int n = 2;
    if (ospInit(&n, argomenti) != OSP_NO_ERROR) {
        std::fprintf(stderr, "the renderer could not start\n");
        return 1;
    }

    std::vector<float> pm, pp;
    std::vector<uint32_t> tm, tp;
    const float estensione = kStanze * kLato;
    for (int i = 0; i <= kStanze; ++i)
        for (int j = 0; j < kStanze; ++j) {
            const float a = i * kLato, b = j * kLato;
            scatola(pm, tm, a - kSpessore / 2, b, a + kSpessore / 2, b + kLato, kAltezzaMuro);
            scatola(pm, tm, b, a - kSpessore / 2, b + kLato, a + kSpessore / 2, kAltezzaMuro);
        }
    scatola(pp, tp, -50.0f, -50.0f, estensione + 50.0f, estensione + 50.0f, -0.01f);

    const auto inizio = std::chrono::steady_clock::now();
    OSPGeometricModel modelli[] = {modello(pm, tm, 0.7f), modello(pp, tp, 0.5f)};
    OSPGroup gruppo = ospNewGroup();
    OSPData lista = copia(modelli, OSP_GEOMETRIC_MODEL, 2);
    ospSetParam(gruppo, "geometry", OSP_DATA, &lista);
    ospCommit(gruppo);
    OSPInstance istanza = ospNewInstance(gruppo);
    ospCommit(istanza);

    OSPLight sole = ospNewLight("distant");
    imposta(sole, "intensity", OSP_FLOAT, 5.0f);
    const float direzione[3] = {-0.5f, 1.0f, -0.7f};
    ospSetParam(sole, "direction", OSP_VEC3F, direzione);
    ospCommit(sole);
    OSPLight ambiente = ospNewLight("ambient");
    imposta(ambiente, "intensity", OSP_FLOAT, 1.0f);
    imposta(ambiente, "intensityQuantity", OSP_UINT, uint32_t(OSP_INTENSITY_QUANTITY_IRRADIANCE));
    ospCommit(ambiente);
    OSPLight luci[] = {sole, ambiente};

    OSPWorld mondo = ospNewWorld();
    OSPData istanze = copia(&istanza, OSP_INSTANCE, 1);
    OSPData datiLuci = copia(luci, OSP_LIGHT, 2);
    ospSetParam(mondo, "instance", OSP_DATA, &istanze);
    ospSetParam(mondo, "light", OSP_DATA, &datiLuci);
    imposta(mondo, "robustMode", OSP_BOOL, true);
    ospCommit(mondo);
    const double costruzione = Secondi(std::chrono::steady_clock::now() - inizio).count();

    // From a corner, above the walls, looking across the town.
    OSPCamera camera = ospNewCamera("perspective");
    const float posizione[3] = {-10.0f, -25.0f, -10.0f};
    const float guarda[3] = {estensione * 0.3f + 10.0f, 25.0f, estensione * 0.3f + 10.0f};
    const float su[3] = {0.0f, 1.0f, 0.0f};
    ospSetParam(camera, "position", OSP_VEC3F, posizione);
    ospSetParam(camera, "direction", OSP_VEC3F, guarda);
    ospSetParam(camera, "up", OSP_VEC3F, su);
    imposta(camera, "fovy", OSP_FLOAT, 60.0f);
    imposta(camera, "aspect", OSP_FLOAT, float(kLarghezza) / kAltezza);
    ospCommit(camera);

    // "Alta qualità".
    OSPRenderer renderer = ospNewRenderer("pathtracer");
    imposta(renderer, "shadows", OSP_BOOL, true);
    imposta(renderer, "aoSamples", OSP_INT, 2);
    imposta(renderer, "pixelSamples", OSP_INT, kCampioni);
    imposta(renderer, "lightSamples", OSP_INT, 8);
    imposta(renderer, "roulettePathLength", OSP_INT, 8);
    imposta(renderer, "varianceThreshold", OSP_FLOAT, 0.01f);
    imposta(renderer, "maxPathLength", OSP_INT, 30);
    imposta(renderer, "minContribution", OSP_FLOAT, 0.001f);
    imposta(renderer, "visibleLights", OSP_BOOL, true);
    imposta(renderer, "maxScatteringEvents", OSP_INT, 20);
    imposta(renderer, "denoising", OSP_BOOL, true);
    ospCommit(renderer);

    OSPFrameBuffer fb = ospNewFrameBuffer(kLarghezza, kAltezza, OSP_FB_RGBA32F,
                                          OSP_FB_COLOR | OSP_FB_ACCUM | OSP_FB_VARIANCE);
    OSPImageOperation operazioni[] = {ospNewImageOperation("tonemapper"),
                                      ospNewImageOperation("denoiser")};
    for (OSPImageOperation o : operazioni)
        ospCommit(o);
    OSPData listaOp = copia(operazioni, OSP_IMAGE_OPERATION, 2);
    ospSetParam(fb, "imageOperation", OSP_DATA, &listaOp);
    ospCommit(fb);
    ospResetAccumulation(fb);

    // The path tracer: two frames, as the viewer renders them one after the other.
    const uint64_t raggiPrima = osp::raggiTracciati();
    double secondiPt = 0;
    for (int i = 0; i < 2; ++i) {
        OSPFuture f = ospRenderFrame(fb, renderer, camera, mondo);
        ospWait(f, OSP_FRAME_FINISHED);
        secondiPt += ospGetTaskDuration(f);
        ospRelease(f);
    }
    const uint64_t raggiPt = osp::raggiTracciati() - raggiPrima;
    const double ratePt = raggiPt / secondiPt;

    // Embree alone: the same camera rays, twice too.
    misuraRaggi::Misura soloEmbree;
    for (int i = 0; i < 2; ++i) {
        const auto m = misuraRaggi::raggiCamera(mondo, camera, kLarghezza, kAltezza, kCampioni);
        soloEmbree.raggi += m.raggi;
        soloEmbree.secondi += m.secondi;
        soloEmbree.colpiti += m.colpiti;
    }
    const double rateEmbree = soloEmbree.raggiAlSecondo();
    const double rapporto = ratePt / rateEmbree;

    std::printf("path tracer on %zu triangles, %d x %d, %d samples per pixel\n",
                (tm.size() + tp.size()) / 3, kLarghezza, kAltezza, kCampioni);
    std::printf("  scene made and BVH built: %.2f s\n", costruzione);
    std::printf("  path tracer: %.1f M rays/s (%.1f M rays, %.2f rays per camera ray, %.2f s "
                "for 2 frames, variance %.4f)\n",
                ratePt / 1e6, raggiPt / 1e6,
                double(raggiPt) / (2.0 * kLarghezza * kAltezza * kCampioni), secondiPt,
                ospGetVariance(fb));
    std::printf("  Embree alone, camera rays: %.1f M rays/s (%.0f%% hit)\n", rateEmbree / 1e6,
                100.0 * soloEmbree.colpiti / std::max<uint64_t>(soloEmbree.raggi, 1));
    std::printf("  ratio %.2f (target at least %.2f): %s\n", rapporto, kRapportoMinimo,
                rapporto >= kRapportoMinimo ? "met" : "NOT met");

    for (OSPObject o : {OSPObject(modelli[0]), OSPObject(modelli[1]), OSPObject(gruppo),
                        OSPObject(lista), OSPObject(istanza), OSPObject(sole),
                        OSPObject(ambiente), OSPObject(mondo), OSPObject(istanze),
                        OSPObject(datiLuci), OSPObject(camera), OSPObject(renderer),
                        OSPObject(fb), OSPObject(operazioni[0]), OSPObject(operazioni[1]),
                        OSPObject(listaOp)})
        ospRelease(o);
    ospShutdown();
    return 0;
}
