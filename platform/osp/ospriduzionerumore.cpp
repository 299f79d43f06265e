// The "denoiser": an edge-avoiding à-trous wavelet filter.
//
// Each pass averages a 3 × 3 kernel whose taps lie 2^pass pixels apart, so five passes
// reach 31 pixels at the cost of 45 taps a pixel. A neighbour q counts for the pixel p
// with
//     w = h(q) · exp(−|l_p − l_q| / (σ_l · √var_p)) · max(0, n_p·n_q)^σ_n
//           · exp(−|z_q − (z_p + ∇z_p·(q − p))| / (σ_z · |∇z_p|·|q − p|))
// where l is the luminance of the illumination (the colour divided by the first hit's
// albedo, so texture is never blurred: the albedo is multiplied back at the end, as the
// filter's own rays found it where they were traced), var_p its expected noise (from the
// samples' spread; from the neighbourhood while a pixel has too few samples to tell), n
// the first hit's normal and z its distance, compared with the distance the slope ∇z_p
// predicts, so a surface seen at a grazing angle still counts as one. The variance goes
// through each pass with the squared weights, and σ_l, σ_n and σ_z are set pass by pass.
// Pixels where nothing was hit mix only among themselves. It runs on the accumulated
// linear colour, before the tone mapper.

#include "platform/osp/ospriduzionerumore.h"
#include "platform/osp/osppool.h"
#include "platform/osp/ospvettore.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace osp::interno {

namespace {

constexpr int kPassi = 5;
// How far each pass lets the illumination, the normal and the depth differ.
// The colour's tolerance halves at each pass: the wider the gap between taps, the likelier
// a difference is a real one (a shadow's edge) and not noise.
constexpr float kSigmaLuce[kPassi] = {6.0f, 3.0f, 1.5f, 0.75f, 0.375f};
constexpr int kEsponenteNormale[kPassi] = {128, 128, 128, 128, 128}; // powers of two
constexpr float kSigmaProfondita[kPassi] = {2.0f, 2.0f, 2.0f, 2.0f, 2.0f};
// The kernel along each axis: a linear B-spline, 3 taps.
constexpr float kNucleo[3] = {0.25f, 0.5f, 0.25f};
// Below this many samples a pixel's own spread says too little of its noise.
constexpr float kCampioniPerStima = 4.0f;

// What a pass reads of the first hit, packed per pixel.
struct Guida {
    V3 n;            // unit; zero where nothing was hit
    float z = -1.0f; // negative: nothing hit
    float gx = 0.0f, gy = 0.0f; // the depth's change per pixel
};

struct Pixel {
    float c[4]; // illumination and alpha
    float var;
    float l; // the illumination's luminance
};

float luce(const float *c) { return 0.2126f * c[0] + 0.7152f * c[1] + 0.0722f * c[2]; }

// e^-x for x >= 0, to about 1 %: enough for a weight, and several times quicker than
// std::exp in the filter's inner loop.
float espNegativo(float x)
{
    if (!(x < 60.0f))
        return 0.0f;
    const float t = x * 1.44269504f; // e^-x = 2^-t = 2^-i · 2^-f
    const int i = int(t);
    const float f = t - float(i);
    const float m = 1.0f + f * (-0.6931472f + f * (0.2402265f + f * -0.0555041f));
    int32_t bit;
    std::memcpy(&bit, &m, sizeof bit);
    bit -= i << 23;
    float r;
    std::memcpy(&r, &bit, sizeof r);
    return r;
}

float potenza(float x, int esponente)
{
    for (int e = esponente; e > 1; e >>= 1)
        x *= x;
    return x;
}

} // namespace

void riduciRumore(std::vector<float> &rgba, const GuideRumore &g)
{
    const int W = g.larghezza, H = g.altezza;
    const size_t n = size_t(W) * size_t(H);
    if (n == 0 || rgba.size() < 4 * n)
        return;
    std::vector<Guida> guida(n);
    std::vector<Pixel> sorgente(n), destinazione(n);
    std::vector<V3> modulazione(n);
    std::vector<float> varianzaPesi(n);
    PoolLavoro &pool = PoolLavoro::globale();

    // The guides, and the picture divided by its albedo.
    pool.perOgni(H, [&](int y, int) {
        for (int x = 0; x < W; ++x) {
            const size_t i = size_t(y) * size_t(W) + size_t(x);
            Guida &gd = guida[i];
            const float z = g.profondita[i];
            if (std::isfinite(z)) {
                gd.z = z;
                gd.n = normalizza({g.normale[3 * i], g.normale[3 * i + 1], g.normale[3 * i + 2]});
            }
            V3 a{1.0f}, fine{1.0f};
            if (gd.z >= 0.0f) {
                const float *al = &g.albedo[3 * i], *af = &g.albedoFine[3 * i];
                a = {al[0] > kAlbedoMinimo ? al[0] : 1.0f, al[1] > kAlbedoMinimo ? al[1] : 1.0f,
                     al[2] > kAlbedoMinimo ? al[2] : 1.0f};
                fine = {al[0] > kAlbedoMinimo ? af[0] : 1.0f, al[1] > kAlbedoMinimo ? af[1] : 1.0f,
                        al[2] > kAlbedoMinimo ? af[2] : 1.0f};
            }
            modulazione[i] = fine;
            Pixel &p = sorgente[i];
            const float *c = &rgba[4 * i];
            p.c[0] = c[0] / a.x, p.c[1] = c[1] / a.y, p.c[2] = c[2] / a.z, p.c[3] = c[3];
            p.l = luce(p.c);
            p.var = g.varianza[i];
        }
    });
    pool.perOgni(H, [&](int y, int) {
        for (int x = 0; x < W; ++x) {
            const size_t i = size_t(y) * size_t(W) + size_t(x);
            Guida &gd = guida[i];
            if (gd.z < 0.0f)
                continue;
            // The depth's slope from the nearer neighbour on each side that is on a surface.
            auto pendenza = [&](int dx, int dy) {
                const int xa = x + dx, ya = y + dy, xb = x - dx, yb = y - dy;
                const bool a = xa >= 0 && xa < W && ya >= 0 && ya < H
                               && guida[size_t(ya) * size_t(W) + size_t(xa)].z >= 0.0f;
                const bool b = xb >= 0 && xb < W && yb >= 0 && yb < H
                               && guida[size_t(yb) * size_t(W) + size_t(xb)].z >= 0.0f;
                const float za = a ? guida[size_t(ya) * size_t(W) + size_t(xa)].z : gd.z;
                const float zb = b ? guida[size_t(yb) * size_t(W) + size_t(xb)].z : gd.z;
                const float d1 = std::fabs(za - gd.z), d2 = std::fabs(gd.z - zb);
                return a && (!b || d1 < d2) ? za - gd.z : gd.z - zb;
            };
            gd.gx = pendenza(1, 0);
            gd.gy = pendenza(0, 1);
        }
    });
    // Too few samples to know a pixel's noise: take the spread of the illumination over
    // the neighbours on the same surface.
    pool.perOgni(H, [&](int y, int) {
        for (int x = 0; x < W; ++x) {
            const size_t i = size_t(y) * size_t(W) + size_t(x);
            if (g.campioni[i] >= kCampioniPerStima)
                continue;
            const Guida &gp = guida[i];
            double s = 0.0, s2 = 0.0, peso = 0.0;
            for (int yy = std::max(0, y - 3); yy <= std::min(H - 1, y + 3); ++yy)
                for (int xx = std::max(0, x - 3); xx <= std::min(W - 1, x + 3); ++xx) {
                    const size_t j = size_t(yy) * size_t(W) + size_t(xx);
                    const Guida &gq = guida[j];
                    if ((gp.z < 0.0f) != (gq.z < 0.0f))
                        continue;
                    const float w = gp.z < 0.0f ? 1.0f : potenza(std::max(0.0f, dot(gp.n, gq.n)), 16);
                    const double l = sorgente[j].l;
                    s += w * l, s2 += w * l * l, peso += w;
                }
            const double m = s / peso;
            sorgente[i].var = std::max(sorgente[i].var, float(std::max(0.0, s2 / peso - m * m)));
        }
    });

    for (int passo = 0; passo < kPassi; ++passo) {
        const int passoPx = 1 << passo;
        const float sigmaL = kSigmaLuce[passo], sigmaZ = kSigmaProfondita[passo];
        const int espN = kEsponenteNormale[passo];
        // The colour weight reads the variance smoothed over 3 × 3: one pixel's estimate is
        // itself noisy.
        pool.perOgni(H, [&](int y, int) {
            for (int x = 0; x < W; ++x) {
                float s = 0.0f, w = 0.0f;
                for (int dy = -1; dy <= 1; ++dy) {
                    const int yy = y + dy;
                    if (yy < 0 || yy >= H)
                        continue;
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int xx = x + dx;
                        if (xx < 0 || xx >= W)
                            continue;
                        const float k = kNucleo[dx + 1] * kNucleo[dy + 1];
                        s += k * sorgente[size_t(yy) * size_t(W) + size_t(xx)].var;
                        w += k;
                    }
                }
                varianzaPesi[size_t(y) * size_t(W) + size_t(x)] = s / w;
            }
        });
        pool.perOgni(H, [&](int y, int) {
            for (int x = 0; x < W; ++x) {
                const size_t i = size_t(y) * size_t(W) + size_t(x);
                const Pixel &p = sorgente[i];
                const Guida &gp = guida[i];
                const float lp = p.l;
                const float invL = 1.0f / (sigmaL * std::sqrt(varianzaPesi[i]) + 1e-5f);
                const bool superficie = gp.z >= 0.0f;
                // The depth's tolerance for the taps |dx|, |dy| gaps away.
                float invZ[2][2];
                for (int a = 0; a < 2; ++a)
                    for (int b = 0; b < 2; ++b)
                        invZ[a][b] = 1.0f
                                     / (sigmaZ * float(passoPx)
                                            * (std::fabs(gp.gx) * float(a) + std::fabs(gp.gy) * float(b))
                                        + 1e-3f * gp.z + 1e-6f);
                float acc[4] = {0, 0, 0, 0}, accVar = 0.0f, pesoTot = 0.0f;
                for (int dy = -1; dy <= 1; ++dy) {
                    const int yy = y + dy * passoPx;
                    if (yy < 0 || yy >= H)
                        continue;
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int xx = x + dx * passoPx;
                        if (xx < 0 || xx >= W)
                            continue;
                        const size_t j = size_t(yy) * size_t(W) + size_t(xx);
                        const Guida &gq = guida[j];
                        if (superficie != (gq.z >= 0.0f))
                            continue;
                        float w = kNucleo[dx + 1] * kNucleo[dy + 1];
                        float esponente = 0.0f;
                        if (superficie) {
                            w *= potenza(std::max(0.0f, dot(gp.n, gq.n)), espN);
                            if (w < 1e-6f)
                                continue; // another surface's side
                            const float previsto = gp.z + (gp.gx * float(dx) + gp.gy * float(dy))
                                                              * float(passoPx);
                            esponente = std::fabs(gq.z - previsto) * invZ[std::abs(dx)][std::abs(dy)];
                        }
                        const Pixel &q = sorgente[j];
                        esponente += std::fabs(lp - q.l) * invL;
                        w *= espNegativo(esponente);
                        for (int k = 0; k < 4; ++k)
                            acc[k] += w * q.c[k];
                        accVar += w * w * q.var;
                        pesoTot += w;
                    }
                }
                Pixel &out = destinazione[i];
                if (pesoTot > 0.0f) {
                    const float inv = 1.0f / pesoTot;
                    for (int k = 0; k < 4; ++k)
                        out.c[k] = acc[k] * inv;
                    out.var = accVar * inv * inv;
                    out.l = luce(out.c);
                } else
                    out = p;
            }
        });
        std::swap(sorgente, destinazione);
    }

    pool.perOgni(H, [&](int y, int) {
        for (int x = 0; x < W; ++x) {
            const size_t i = size_t(y) * size_t(W) + size_t(x);
            const Pixel &p = sorgente[i];
            const V3 a = modulazione[i];
            float *c = &rgba[4 * i];
            // Alpha is left as accumulated: it is the pixel's cover by geometry, which
            // spread from a neighbour would thin a surface's inside or fog the sky.
            c[0] = p.c[0] * a.x, c[1] = p.c[1] * a.y, c[2] = p.c[2] * a.z;
        }
    });
}

} // namespace osp::interno
