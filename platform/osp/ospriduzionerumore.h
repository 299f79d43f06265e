#pragma once
// The "denoiser" image operation: an edge-avoiding à-trous wavelet filter guided by what
// the path tracer records of the first surface each sample meets.

#include "platform/osp/ospvettore.h"

#include <vector>

namespace osp::interno {

// Per pixel, the accumulated means of the first hits and of the samples themselves.
struct GuideRumore {
    int larghezza = 0, altezza = 0;
    const float *normale = nullptr;    // 3 a pixel: the mean shading normal (not unit)
    const float *albedo = nullptr;     // 3 a pixel, of the samples of the colour
    // 3 a pixel: the albedo multiplied back after filtering, the same or one found from
    // more rays than the colour's (the filter's own), whose cover of an edge is surer.
    const float *albedoFine = nullptr;
    const float *profondita = nullptr; // distance along the camera ray; infinity: no hit
    const float *campioni = nullptr;   // samples accumulated
    // The variance of the mean luminance of the illumination (below).
    const float *varianza = nullptr;
};

// Albedo channels darker than this are not divided out: they would only amplify noise.
constexpr float kAlbedoMinimo = 0.002f;

// The illumination the filter smooths: the colour over the albedo, channel by channel.
inline V3 illuminazione(V3 colore, V3 albedo)
{
    return {albedo.x > kAlbedoMinimo ? colore.x / albedo.x : colore.x,
            albedo.y > kAlbedoMinimo ? colore.y / albedo.y : colore.y,
            albedo.z > kAlbedoMinimo ? colore.z / albedo.z : colore.z};
}

// Filters the RGBA picture in place: five passes of 3 × 3 taps that lie 1, 2, 4, 8 and 16
// pixels apart. A neighbour's weight falls with its difference in illumination against the
// noise expected there, in normal and in depth against the depth's slope; texture is
// kept by filtering the illumination (colour over albedo) and multiplying the albedo
// back. As samples accumulate and the noise falls, the filter fades out.
void riduciRumore(std::vector<float> &rgba, const GuideRumore &guide);

} // namespace osp::interno
