// Three scenes that take many samples to converge, for the noise filter's figure: the
// benchmark room (a closed room lit by the sun through a window), an exterior with sun
// (a box on open ground) and a textured interior (the room with a checkered floor), and
// the picture's error against a reference as a PSNR.
#ifndef SCENERUMORE_H
#define SCENERUMORE_H

#include "tests/osp/scenaprova.h"

namespace ospprova {

enum class ScenaRumore { Stanza, Esterno, InternoConTexture };
constexpr ScenaRumore kSceneRumore[] = {ScenaRumore::Stanza, ScenaRumore::Esterno,
                                        ScenaRumore::InternoConTexture};
const char *nomeScena(ScenaRumore);

// The camera and the world of the scene, at the picture size `scena` holds.
void costruisciScenaRumore(ScenaProva &scena, ScenaRumore);

// A path tracer of `perFrame` samples a pixel, and a fresh frame buffer whose picture
// goes through the tone mapper and, when asked, the noise filter.
void preparaRender(ScenaProva &scena, int perFrame, bool riduciRumore);
// `campioni` samples a pixel on the path tracer, in frames of at most 64, through the
// tone mapper and, when asked, the noise filter: the RGBA picture.
std::vector<float> renderizzaCampioni(ScenaProva &scena, int campioni, bool riduciRumore);

// The PSNR of the colour (peak 1) of `a` against `riferimento`, in dB.
double psnr(const std::vector<float> &a, const std::vector<float> &riferimento);

} // namespace ospprova

#endif // SCENERUMORE_H
