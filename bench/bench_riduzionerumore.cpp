// The noise filter's figures. First, on the three scenes of the filter's test (the
// benchmark room lit through a window, an exterior in the sun, a textured interior) at
// 320 × 240: the PSNR against a 4,096-sample reference of the raw pictures of 16 and 64
// samples a pixel and of the filtered one of 16 (target: filtered 16 at least raw 64).
// `bench_riduzionerumore N` takes N samples for the references instead. The time to a
// picture of 35 dB with and without the filter is bench_convergenza's.
#include "tests/osp/scenerumore.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace ospprova;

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
    ferma();
    return tutti ? 0 : 1;
}
