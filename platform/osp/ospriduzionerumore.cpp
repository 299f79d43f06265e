// The "denoiser": an edge-avoiding à-trous wavelet filter.
//
// Each pass averages a 5 × 5 B3-spline kernel whose taps lie 2^pass pixels apart, so five
// passes reach 62 pixels at the cost of 125 taps a pixel. A neighbour q counts for the
// pixel p with
//     w = h(q) · exp(−|l_p − l_q| / (σ_l · √var_p)) · max(0, n_p·n_q)^σ_n
//           · exp(−|z_p − z_q| / (σ_z · |∇z_p · (q − p)|))
// where l is the luminance of the illumination (the colour divided by the first hit's
// albedo, so texture is never blurred: it is multiplied back at the end, as found by the
// filter's own rays where they were traced), var_p its
// expected noise (from the samples' spread; from the neighbourhood while a pixel has too
// few samples to tell), n the first hit's normal and z its distance, whose slope ∇z lets
// a surface seen at a grazing angle still count as one. The variance goes through each
// pass with the squared weights, so later passes, over wider gaps, trust the colour more
// as the noise falls; σ_l, σ_n and σ_z are set pass by pass. Pixels where nothing was hit
// mix only among themselves. It runs on the accumulated linear colour, before the tone
// mapper.

#include "platform/osp/ospriduzionerumore.h"
#include "platform/osp/osppool.h"
#include "platform/osp/ospvettore.h"

#include <cmath>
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
constexpr float kB3[5] = {1.0f / 16, 1.0f / 4, 3.0f / 8, 1.0f / 4, 1.0f / 16};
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
};

float luce(const float *c) { return 0.2126f * c[0] + 0.7152f * c[1] + 0.0722f * c[2]; }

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
                    const double l = luce(sorgente[j].c);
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
                        const float k = kB3[dx + 2] * kB3[dy + 2];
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
                const float lp = luce(p.c);
                const float invL = 1.0f / (sigmaL * std::sqrt(varianzaPesi[i]) + 1e-5f);
                const bool superficie = gp.z >= 0.0f;
                float acc[4] = {0, 0, 0, 0}, accVar = 0.0f, pesoTot = 0.0f;
                for (int dy = -2; dy <= 2; ++dy) {
                    const int yy = y + dy * passoPx;
                    if (yy < 0 || yy >= H)
                        continue;
                    for (int dx = -2; dx <= 2; ++dx) {
                        const int xx = x + dx * passoPx;
                        if (xx < 0 || xx >= W)
                            continue;
                        const size_t j = size_t(yy) * size_t(W) + size_t(xx);
                        const Guida &gq = guida[j];
                        if (superficie != (gq.z >= 0.0f))
                            continue;
                        const Pixel &q = sorgente[j];
                        float esponente = std::fabs(lp - luce(q.c)) * invL;
                        float w = kB3[dx + 2] * kB3[dy + 2];
                        if (superficie) {
                            const float ox = float(dx * passoPx), oy = float(dy * passoPx);
                            const float previsto = gp.z + gp.gx * ox + gp.gy * oy;
                            const float scala = (std::fabs(gp.gx * ox) + std::fabs(gp.gy * oy));
                            esponente += std::fabs(gq.z - previsto)
                                         / (sigmaZ * scala + 1e-3f * gp.z + 1e-6f);
                            w *= potenza(std::max(0.0f, dot(gp.n, gq.n)), espN);
                        }
                        w *= std::exp(-esponente);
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
            c[0] = p.c[0] * a.x, c[1] = p.c[1] * a.y, c[2] = p.c[2] * a.z, c[3] = p.c[3];
        }
    });
}

} // namespace osp::interno
