// The image operations.
//
// Tone mapper: a filmic curve on each colour channel,
//     f(x) = x^a / ((x^a)^d · b + c),  x = exposure · colour,
// with a = contrast, d = shoulder, and b, c solved so that the curve passes through
// (midIn, midOut) and reaches 1 at hdrMax:
//     b = (h·o − m) / ((h_d − m_d) · o),   c = (h_d · m − h · m_d · o) / ((h_d − m_d) · o),
//     m = midIn^a, h = hdrMax^a, m_d = midIn^(a·d), h_d = hdrMax^(a·d), o = midOut.
// With acesColor the curve runs in the ACES working space (AP1 primaries): linear sRGB is
// turned into it before and back after. The result is clamped to [0, 1]; alpha is kept.
//
// Smoothing filter (the "denoiser"): four passes of an edge-avoiding à-trous wavelet
// filter. Each pass averages a 5 × 5 B3-spline kernel whose taps are 1, 2, 4, 8 pixels
// apart; a neighbour's weight falls with its difference in colour and alpha (Gaussian,
// σ = 0.5 / √samples per pixel, halved at each pass), in first-hit normal (σ² = 0.1) and
// in first-hit albedo (σ² = 0.01), so edges, texture detail and the picture's outline
// stay sharp while the noise of few samples is smoothed; as samples accumulate the
// filter fades out.

#include "platform/osp/ospframebuffer.h"
#include "platform/osp/osppool.h"

namespace osp::interno {

namespace {

struct Matrice3 {
    float m[3][3];
    V3 per(V3 v) const
    {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
                m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
};

const Matrice3 kSrgbAAp1{{{0.613097f, 0.339523f, 0.047379f},
                          {0.070194f, 0.916354f, 0.013452f},
                          {0.020616f, 0.109570f, 0.869815f}}};
const Matrice3 kAp1ASrgb{{{1.704859f, -0.621715f, -0.083299f},
                          {-0.130078f, 1.140734f, -0.010560f},
                          {-0.023964f, -0.128975f, 1.153013f}}};

} // namespace

void tonemapper(const StatoOperazione &op, std::vector<float> &rgba)
{
    const double a = std::max(op.contrast, 1e-4f), d = std::max(op.shoulder, 1e-4f);
    const double mi = std::max(op.midIn, 1e-6f), o = std::max(op.midOut, 1e-6f);
    const double hmax = std::max(double(op.hdrMax), mi * 1.0001);
    const double m = std::pow(mi, a), h = std::pow(hmax, a);
    const double md = std::pow(mi, a * d), hd = std::pow(hmax, a * d);
    const double den = (hd - md) * o;
    const float b = den != 0.0 ? float((h * o - m) / den) : 0.0f;
    const float c = den != 0.0 ? float((hd * m - h * md * o) / den) : 1.0f;
    const float fa = float(a), fad = float(a * d);
    auto curva = [&](float x) {
        if (!(x > 0.0f))
            return 0.0f;
        const float xa = std::pow(x, fa);
        const float den2 = std::pow(x, fad) * b + c;
        return den2 > 0.0f ? std::clamp(xa / den2, 0.0f, 1.0f) : 1.0f;
    };
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        V3 x{rgba[i] * op.exposure, rgba[i + 1] * op.exposure, rgba[i + 2] * op.exposure};
        if (op.acesColor)
            x = kSrgbAAp1.per(x);
        V3 y{curva(x.x), curva(x.y), curva(x.z)};
        if (op.acesColor)
            y = kAp1ASrgb.per(y);
        rgba[i] = std::clamp(y.x, 0.0f, 1.0f);
        rgba[i + 1] = std::clamp(y.y, 0.0f, 1.0f);
        rgba[i + 2] = std::clamp(y.z, 0.0f, 1.0f);
    }
}

void filtroSmussante(std::vector<float> &rgba, const std::vector<float> &normale,
                     const std::vector<float> &albedo, int larghezza, int altezza,
                     float campioniPerPixel)
{
    static const float kNucleo[5] = {1.0f / 16, 1.0f / 4, 3.0f / 8, 1.0f / 4, 1.0f / 16};
    std::vector<float> sorgente = rgba, destinazione(rgba.size());
    const float sigma0 = 1.0f / std::sqrt(std::max(campioniPerPixel, 1.0f));
    for (int passo = 0; passo < 4; ++passo) {
        const int distanza = 1 << passo;
        const float sigmaC = sigma0;
        const float invC = 1.0f / std::max(sigmaC * sigmaC, 1e-8f);
        const float invN = 1.0f / 0.1f, invA = 1.0f / 0.01f;
        PoolLavoro::globale().perOgni(altezza, [&](int y, int) {
            for (int x = 0; x < larghezza; ++x) {
                const size_t i = size_t(y) * size_t(larghezza) + size_t(x);
                const float *c0 = &sorgente[4 * i];
                const float *n0 = &normale[3 * i];
                const float *a0 = &albedo[3 * i];
                float acc[4] = {0, 0, 0, 0}, pesoTot = 0.0f;
                for (int dy = -2; dy <= 2; ++dy) {
                    const int yy = y + dy * distanza;
                    if (yy < 0 || yy >= altezza)
                        continue;
                    for (int dx = -2; dx <= 2; ++dx) {
                        const int xx = x + dx * distanza;
                        if (xx < 0 || xx >= larghezza)
                            continue;
                        const size_t j = size_t(yy) * size_t(larghezza) + size_t(xx);
                        const float *c = &sorgente[4 * j];
                        const float *n = &normale[3 * j];
                        const float *a = &albedo[3 * j];
                        auto q = [](float v) { return v * v; };
                        const float dc = q(c[0] - c0[0]) + q(c[1] - c0[1]) + q(c[2] - c0[2])
                                         + q(c[3] - c0[3]);
                        const float dn = q(n[0] - n0[0]) + q(n[1] - n0[1]) + q(n[2] - n0[2]);
                        const float da = q(a[0] - a0[0]) + q(a[1] - a0[1]) + q(a[2] - a0[2]);
                        const float w = kNucleo[dx + 2] * kNucleo[dy + 2]
                                        * std::exp(-(dc * invC + dn * invN + da * invA));
                        acc[0] += w * c[0], acc[1] += w * c[1], acc[2] += w * c[2],
                            acc[3] += w * c[3];
                        pesoTot += w;
                    }
                }
                float *out = &destinazione[4 * i];
                for (int k = 0; k < 4; ++k)
                    out[k] = pesoTot > 0.0f ? acc[k] / pesoTot : c0[k];
            }
        });
        std::swap(sorgente, destinazione);
    }
    rgba.swap(sorgente);
}

} // namespace osp::interno
