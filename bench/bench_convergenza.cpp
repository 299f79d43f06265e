// How soon the render reaches a clean picture: on the benchmark room at 800 × 600 with the
// "Normale" settings (one sample a pixel a frame), the render time until the picture's
// PSNR against a reference of 4,096 samples a pixel reaches 35 dB, without and with the
// variance threshold (the presets' three values) and the denoiser, and each time's ratio
// to the plain render's. The reference is kept in the working folder
// ("convergenza_riferimento_<samples>.f32") and made again only when missing; a first
// argument sets its samples a pixel (a multiple of 64) for a quicker look.
#include "bench/misuraraggi.h"
#include "bench/stanzabench.h"
#include "platform/osp/osp.h"
#include "platform/osp/ospispezione.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kLarghezza = 800, kAltezza = 600;
constexpr double kPsnrObiettivo = 35.0;
constexpr int kFrameMassimi = 256;
// Each setting is timed this many times, in turn with the others, and its quickest run
// kept: the machine's load swings the times of a single run.
constexpr int kGiri = 3;

template <typename T> void imposta(OSPObject o, const char *nome, OSPDataType tipo, T v)
{
    ospSetParam(o, nome, tipo, &v);
}

// The "Normale" preset as the render viewer sets it, with the threshold and samples given.
// With the denoiser the renderer is told so, as the render viewer does: it then traces the
// rays that guide the filter.
OSPRenderer renderer(float soglia, int campioni, bool denoising = false)
{
    OSPRenderer r = ospNewRenderer("pathtracer");
    const float sfondo[4] = {0.8f, 0.8f, 0.8f, 1.0f};
    ospSetParam(r, "backgroundColor", OSP_VEC4F, sfondo);
    imposta(r, "shadows", OSP_BOOL, true);
    imposta(r, "aoSamples", OSP_INT, 1);
    imposta(r, "pixelSamples", OSP_INT, campioni);
    imposta(r, "lightSamples", OSP_INT, -1);
    imposta(r, "roulettePathLength", OSP_INT, 4);
    imposta(r, "varianceThreshold", OSP_FLOAT, soglia);
    imposta(r, "maxPathLength", OSP_INT, 20);
    imposta(r, "minContribution", OSP_FLOAT, 0.005f);
    imposta(r, "visibleLights", OSP_BOOL, true);
    imposta(r, "maxScatteringEvents", OSP_INT, 20);
    imposta(r, "denoising", OSP_BOOL, denoising);
    ospCommit(r);
    return r;
}

// A frame buffer whose picture is tone mapped, and denoised when asked.
OSPFrameBuffer frameBuffer(bool denoiser)
{
    OSPFrameBuffer fb = ospNewFrameBuffer(kLarghezza, kAltezza, OSP_FB_RGBA32F,
                                          OSP_FB_COLOR | OSP_FB_ACCUM | OSP_FB_VARIANCE
                                              | OSP_FB_NORMAL | OSP_FB_ALBEDO);
    std::vector<OSPImageOperation> op{ospNewImageOperation("tonemapper")};
    if (denoiser)
        op.push_back(ospNewImageOperation("denoiser"));
    for (OSPImageOperation o : op)
        ospCommit(o);
    OSPData lista = misuraRaggi::copia(op.data(), OSP_IMAGE_OPERATION, op.size());
    ospSetParam(fb, "imageOperation", OSP_DATA, &lista);
    ospCommit(fb);
    ospRelease(lista);
    for (OSPImageOperation o : op)
        ospRelease(o);
    ospResetAccumulation(fb);
    return fb;
}

// One frame; its render time in seconds.
double frame(OSPFrameBuffer fb, OSPRenderer r, const stanzaBench::Stanza &s)
{
    OSPFuture f = ospRenderFrame(fb, r, s.camera, s.mondo);
    ospWait(f, OSP_FRAME_FINISHED);
    const double t = ospGetTaskDuration(f);
    ospRelease(f);
    return t;
}

std::vector<float> colore(OSPFrameBuffer fb)
{
    const auto *p = static_cast<const float *>(ospMapFrameBuffer(fb, OSP_FB_COLOR));
    std::vector<float> c(p, p + size_t(4) * kLarghezza * kAltezza);
    ospUnmapFrameBuffer(p, fb);
    return c;
}

double psnr(const std::vector<float> &a, const std::vector<float> &b)
{
    double somma = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        if (i % 4 == 3)
            continue;
        const double d = std::clamp(a[i], 0.0f, 1.0f) - std::clamp(b[i], 0.0f, 1.0f);
        somma += d * d;
    }
    const double mse = somma / double(a.size() / 4 * 3);
    return mse > 0 ? 10.0 * std::log10(1.0 / mse) : 99.0;
}

std::vector<float> riferimento(const stanzaBench::Stanza &s, int campioni)
{
    const std::string file = "convergenza_riferimento_" + std::to_string(campioni) + ".f32";
    std::vector<float> c(size_t(4) * kLarghezza * kAltezza);
    if (FILE *f = std::fopen(file.c_str(), "rb")) {
        const size_t letti = std::fread(c.data(), sizeof(float), c.size(), f);
        std::fclose(f);
        if (letti == c.size())
            return c;
    }
    std::printf("making the reference of %d samples a pixel (kept in %s)...\n", campioni,
                file.c_str());
    std::fflush(stdout);
    OSPRenderer r = renderer(0.0f, 64);
    OSPFrameBuffer fb = frameBuffer(false);
    double secondi = 0;
    for (int i = 0; i < campioni / 64; ++i)
        secondi += frame(fb, r, s);
    c = colore(fb);
    ospRelease(fb);
    ospRelease(r);
    std::printf("  reference made in %.0f s\n", secondi);
    if (FILE *f = std::fopen(file.c_str(), "wb")) {
        std::fwrite(c.data(), sizeof(float), c.size(), f);
        std::fclose(f);
    }
    return c;
}

struct Esito {
    double secondi = 0, psnr = 0, campioni = 0;
    uint64_t raggi = 0;
    int frame = 0;
    bool raggiunto = false;
};

Esito finoAlObiettivo(const stanzaBench::Stanza &s, const std::vector<float> &rif, float soglia,
                      bool denoiser)
{
    OSPRenderer r = renderer(soglia, 1, denoiser);
    OSPFrameBuffer fb = frameBuffer(denoiser);
    Esito e;
    const uint64_t raggiPrima = osp::raggiTracciati();
    while (e.frame < kFrameMassimi && !e.raggiunto) {
        e.secondi += frame(fb, r, s);
        ++e.frame;
        e.psnr = psnr(colore(fb), rif);
        e.raggiunto = e.psnr >= kPsnrObiettivo;
    }
    e.raggi = osp::raggiTracciati() - raggiPrima;
    const float *campioni = osp::campioniPixel(fb);
    for (int i = 0; i < kLarghezza * kAltezza; ++i)
        e.campioni += campioni[i];
    e.campioni /= double(kLarghezza) * kAltezza;
    ospRelease(fb);
    ospRelease(r);
    return e;
}

} // namespace

int main(int argc, char **argv)
{
    const int campioniRif = argc > 1 ? std::max(64, std::atoi(argv[1]) / 64 * 64) : 4096;
    const char *argomenti[] = {argc > 0 ? argv[0] : "bench_convergenza",
                               "--osp:load-modules=denoiser"};
    int n = 2;
    if (ospInit(&n, argomenti) != OSP_NO_ERROR) {
        std::fprintf(stderr, "the renderer could not start\n");
        return 1;
    }
    stanzaBench::Stanza stanza = stanzaBench::costruisci(kLarghezza, kAltezza);
    const std::vector<float> rif = riferimento(stanza, campioniRif);

    struct Prova {
        const char *nome;
        float soglia;
        bool denoiser;
    } prove[] = {{"plain", 0.0f, false},
                 {"threshold 0.2 (Rapido)", 0.2f, false},
                 {"threshold 0.05 (Normale)", 0.05f, false},
                 {"threshold 0.01 (Alta qualita')", 0.01f, false},
                 {"denoiser", 0.0f, true},
                 {"denoiser, threshold 0.05", 0.05f, true}};
    std::printf("benchmark room, %d x %d, \"Normale\" at 1 sample a pixel a frame: time to "
                "%.0f dB against %d samples a pixel\n",
                kLarghezza, kAltezza, kPsnrObiettivo, campioniRif);
    // The rays traced do not depend on the machine's load: their ratio says the same.
    std::vector<Esito> esiti(std::size(prove));
    for (int giro = 0; giro < kGiri; ++giro)
        for (size_t i = 0; i < esiti.size(); ++i) {
            const Esito e = finoAlObiettivo(stanza, rif, prove[i].soglia, prove[i].denoiser);
            if (giro == 0 || e.secondi < esiti[i].secondi)
                esiti[i] = e;
        }
    const Esito &base = esiti.front();
    for (size_t i = 0; i < esiti.size(); ++i) {
        const Esito &e = esiti[i];
        if (e.raggiunto && base.raggiunto)
            std::printf("  %-32s %7.2f s, %4d frames, %5.1f samples a pixel, %6.1f M rays "
                        "(%.1f dB); ratio to plain: time %.3f, rays %.3f\n",
                        prove[i].nome, e.secondi, e.frame, e.campioni, e.raggi / 1e6, e.psnr,
                        e.secondi / base.secondi, double(e.raggi) / double(base.raggi));
        else
            std::printf("  %-32s not reached in %d frames (%.1f dB after %.2f s)\n",
                        prove[i].nome, e.frame, e.psnr, e.secondi);
    }
    stanza.rilascia();
    ospShutdown();
    return 0;
}
