// The noise filter's figures. First, on the three scenes of the filter's test (the
// benchmark room lit through a window, an exterior in the sun, a textured interior) at
// 320 × 240: the PSNR against a 4,096-sample reference of the raw pictures of 16 and 64
// samples a pixel and of the filtered one of 16 (target: filtered 16 at least raw 64).
// Then the time to a picture of 35 dB on the room at 800 × 600, one sample a pixel a
// frame as the viewer accumulates them, with and without the filter; their ratio is the
// filter's gain. `bench_riduzionerumore N` takes N samples for the references instead.
#include "platform/osp/ospispezione.h"
#include "tests/osp/scenerumore.h"

#include <cstdio>
#include <cstdlib>

namespace {

using namespace ospprova;

constexpr double kPsnrObiettivo = 35.0;
constexpr int kMassimoCampioni = 2048;

struct Esito {
    double secondi = 0.0;
    int campioni = 0;
    bool raggiunto = false;
};

// Frames of one sample a pixel until the picture reaches the target PSNR.
Esito tempoAlPsnr(ScenaProva &s, const std::vector<float> &riferimento, bool filtro)
{
    preparaRender(s, 1, filtro);
    Esito e;
    for (e.campioni = 1;; ++e.campioni) {
        OSPFuture f = ospRenderFrame(s.fb, s.renderer, s.camera, s.mondo);
        ospWait(f, OSP_FRAME_FINISHED);
        e.secondi += ospGetTaskDuration(f);
        ospRelease(f);
        if (psnr(s.colore(), riferimento) >= kPsnrObiettivo) {
            e.raggiunto = true;
            break;
        }
        if (e.campioni >= kMassimoCampioni)
            break;
    }
    return e;
}

} // namespace

int main(int argc, char **argv)
{
    const int campioniRif = argc > 1 ? std::max(64, std::atoi(argv[1])) : 4096;
    Errori errori;
    if (!avvia(errori)) {
        std::fprintf(stderr, "the renderer could not start\n");
        return 1;
    }
    std::printf("PSNR against %d samples a pixel, 320 x 240\n", campioniRif);
    bool tutti = true;
    for (ScenaRumore scena : kSceneRumore) {
        ScenaProva s;
        s.larghezza = 320;
        s.altezza = 240;
        costruisciScenaRumore(s, scena);
        const auto rif = renderizzaCampioni(s, campioniRif, false);
        const double g16 = psnr(renderizzaCampioni(s, 16, false), rif);
        const double g64 = psnr(renderizzaCampioni(s, 64, false), rif);
        const double f16 = psnr(renderizzaCampioni(s, 16, true), rif);
        tutti = tutti && f16 >= g64;
        std::printf("  %-18s raw 16: %5.2f dB  filtered 16: %5.2f dB  raw 64: %5.2f dB  %s\n",
                    nomeScena(scena), g16, f16, g64, f16 >= g64 ? "met" : "NOT met");
        s.rilascia();
    }
    std::printf("  filtered 16 at least raw 64 on every scene: %s\n", tutti ? "met" : "NOT met");

    ScenaProva s;
    s.larghezza = 800;
    s.altezza = 600;
    costruisciScenaRumore(s, ScenaRumore::Stanza);
    const auto rif = renderizzaCampioni(s, campioniRif, false);
    std::printf("time to %.0f dB on the room, 800 x 600, 1 sample a pixel a frame\n",
                kPsnrObiettivo);
    Esito esiti[2];
    for (bool filtro : {false, true}) {
        const Esito e = tempoAlPsnr(s, rif, filtro);
        esiti[filtro] = e;
        std::printf("  %-16s %s %6.2f s, %4d samples a pixel\n",
                    filtro ? "with the filter:" : "without:", e.raggiunto ? "  " : "> ",
                    e.secondi, e.campioni);
    }
    if (esiti[1].secondi > 0.0)
        std::printf("  ratio %.1f\n", esiti[0].secondi / esiti[1].secondi);
    s.rilascia();
    ferma();
    return tutti ? 0 : 1;
}
