#include "verticigpu.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The Z-order runs through a grid of 128 cells a side, sorted in two passes: first by
// cells of 16 a side (the high bits of the order), then within each of those by its
// 8 x 8 x 8 sub-cells. Both histograms stay small, and besides its output the sort
// needs only a copy of one coarse cell's points.
constexpr int bitGrossi = 4;
constexpr int bitFini = 3;
constexpr int celleLato = 1 << (bitGrossi + bitFini);

// Spreads the low bits of v so that two zero bits follow each one.
std::uint32_t allarga(std::uint32_t v)
{
    std::uint32_t r = 0;
    for (int b = 0; b < bitGrossi; ++b)
        r |= ((v >> b) & 1u) << (3 * b);
    return r;
}

std::uint32_t morton(std::uint32_t x, std::uint32_t y, std::uint32_t z)
{
    return allarga(x) | (allarga(y) << 1) | (allarga(z) << 2);
}

struct Griglia
{
    float minimo[3];
    float scala[3];

    int cella(const float *p, int k) const
    {
        const float t = (p[k] - minimo[k]) * scala[k];
        // NaN and infinite coordinates land in a cell of the grid too.
        if (!(t > 0))
            return 0;
        return t < float(celleLato) ? std::min(int(t), celleLato - 1) : celleLato - 1;
    }
    std::uint32_t grossa(const float *p) const
    {
        return morton(std::uint32_t(cella(p, 0) >> bitFini), std::uint32_t(cella(p, 1) >> bitFini),
                      std::uint32_t(cella(p, 2) >> bitFini));
    }
    std::uint32_t fine(const VerticeGpu &v) const
    {
        const float p[3] = {v.x, v.y, v.z};
        constexpr int maschera = (1 << bitFini) - 1;
        return morton(std::uint32_t(cella(p, 0) & maschera), std::uint32_t(cella(p, 1) & maschera),
                      std::uint32_t(cella(p, 2) & maschera));
    }
};

// Start of each cell's run in a stable counting sort by chiave of the n items, with one
// entry more for the end: cells + 1 entries.
template <typename Chiave>
void inizioCelle(std::size_t n, int celle, Chiave chiave, std::vector<std::size_t> &inizio)
{
    inizio.assign(std::size_t(celle) + 1, 0);
    for (std::size_t i = 0; i < n; ++i)
        ++inizio[chiave(i) + 1];
    for (int c = 1; c <= celle; ++c)
        inizio[std::size_t(c)] += inizio[std::size_t(c) - 1];
}

std::uint8_t canale(float valore, float scala)
{
    const float b = std::round(valore * scala);
    return std::uint8_t(b > 0 ? std::min(b, 255.0f) : 0.0f);
}

VerticeGpu converti(const float *p)
{
    VerticeGpu v;
    v.x = p[0];
    v.y = p[1];
    v.z = p[2];
    // Red, green and blue are byte / 256, alpha is byte / 255 (1.0 for every point).
    v.colore[0] = canale(p[3], 256.0f);
    v.colore[1] = canale(p[4], 256.0f);
    v.colore[2] = canale(p[5], 256.0f);
    v.colore[3] = canale(p[6], 255.0f);
    return v;
}

} // namespace

namespace verticigpu {

void riempi(const float *vertici, int punti, int floatPerPunto, VerticeGpu *out)
{
    const std::size_t n = std::size_t(std::max(punti, 0));
    if (n == 0)
        return;
    auto punto = [&](std::size_t i) { return vertici + i * std::size_t(floatPerPunto); };
    float mx[3];
    Griglia griglia;
    for (int k = 0; k < 3; ++k)
        griglia.minimo[k] = mx[k] = vertici[k];
    for (std::size_t i = 0; i < n; ++i) {
        const float *p = punto(i);
        for (int k = 0; k < 3; ++k) {
            griglia.minimo[k] = std::min(griglia.minimo[k], p[k]);
            mx[k] = std::max(mx[k], p[k]);
        }
    }
    for (int k = 0; k < 3; ++k) {
        const float lato = mx[k] - griglia.minimo[k];
        griglia.scala[k] = lato > 0 && std::isfinite(lato) ? float(celleLato) / lato : 0.0f;
    }

    // Coarse cells: the block is read in file order and each cell's run filled in it, so
    // the writes go to a few thousand sequential streams, never one point here, one there.
    std::vector<std::size_t> inizio;
    const int celleGrosse = 1 << (3 * bitGrossi);
    inizioCelle(n, celleGrosse, [&](std::size_t i) { return griglia.grossa(punto(i)); }, inizio);
    const std::vector<std::size_t> confini = inizio;
    for (std::size_t i = 0; i < n; ++i)
        out[inizio[griglia.grossa(punto(i))]++] = converti(punto(i));

    // Sub-cells within each coarse run, again stable, through a copy of the run.
    std::vector<VerticeGpu> run;
    for (int c = 0; c < celleGrosse; ++c) {
        const std::size_t da = confini[std::size_t(c)], a = confini[std::size_t(c) + 1];
        if (a - da < 2)
            continue;
        run.assign(out + da, out + a);
        inizioCelle(run.size(), 1 << (3 * bitFini), [&](std::size_t i) { return griglia.fine(run[i]); }, inizio);
        for (const VerticeGpu &v : run)
            out[da + inizio[griglia.fine(v)]++] = v;
    }
}

int passoCampione(long long totale, int budget)
{
    if (budget <= 0 || totale <= budget)
        return 1;
    return int(std::min<long long>((totale + budget - 1) / budget, std::numeric_limits<int>::max()));
}

std::vector<VerticeGpu> campione(const VerticeGpu *vertici, int punti, int passo)
{
    std::vector<VerticeGpu> scelti;
    if (punti <= 0 || passo < 1)
        return scelti;
    scelti.reserve(std::size_t((punti - 1) / passo + 1));
    // A wide index: i + passo may pass the largest int near the end of a large block.
    for (long long i = 0; i < punti; i += passo)
        scelti.push_back(vertici[i]);
    return scelti;
}

} // namespace verticigpu
