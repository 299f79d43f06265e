#include "verticigpu.h"

#include <algorithm>
#include <cmath>

namespace {

// At most 128 cells a side: 2M cells in all, a histogram of 8 MB.
constexpr int bitMassimiPerAsse = 7;

// Spreads the low 7 bits of v so that two zero bits follow each one.
std::uint32_t allarga(std::uint32_t v)
{
    std::uint32_t r = 0;
    for (int b = 0; b < bitMassimiPerAsse; ++b)
        r |= ((v >> b) & 1u) << (3 * b);
    return r;
}

int cella(float valore, float minimo, float scala, int celle)
{
    const float t = (valore - minimo) * scala;
    // Also NaN and infinite coordinates land in a cell of the grid.
    if (!(t > 0))
        return 0;
    return t < float(celle) ? std::min(int(t), celle - 1) : celle - 1;
}

std::uint8_t canale(float valore, float scala)
{
    const float b = std::round(valore * scala);
    return std::uint8_t(b > 0 ? std::min(b, 255.0f) : 0.0f);
}

} // namespace

namespace verticigpu {

std::vector<std::uint32_t> ordineSpaziale(const float *vertici, int punti, int floatPerPunto)
{
    std::vector<std::uint32_t> ordine(std::size_t(std::max(punti, 0)));
    if (punti <= 0)
        return ordine;
    float mn[3], mx[3];
    for (int k = 0; k < 3; ++k)
        mn[k] = mx[k] = vertici[k];
    for (int i = 0; i < punti; ++i) {
        const float *p = vertici + std::size_t(i) * std::size_t(floatPerPunto);
        for (int k = 0; k < 3; ++k) {
            mn[k] = std::min(mn[k], p[k]);
            mx[k] = std::max(mx[k], p[k]);
        }
    }
    // About one point a cell, so small clouds get a small histogram.
    int bit = 1;
    while (bit < bitMassimiPerAsse && (std::int64_t(1) << (3 * bit)) < punti)
        ++bit;
    const int celle = 1 << bit;
    float scala[3];
    for (int k = 0; k < 3; ++k) {
        const float lato = mx[k] - mn[k];
        scala[k] = lato > 0 && std::isfinite(lato) ? float(celle) / lato : 0.0f;
    }

    std::vector<std::uint32_t> codici(ordine.size());
    std::vector<std::uint32_t> inizio((std::size_t(1) << (3 * bit)) + 1, 0);
    for (int i = 0; i < punti; ++i) {
        const float *p = vertici + std::size_t(i) * std::size_t(floatPerPunto);
        std::uint32_t codice = 0;
        for (int k = 0; k < 3; ++k)
            codice |= allarga(std::uint32_t(cella(p[k], mn[k], scala[k], celle))) << k;
        codici[std::size_t(i)] = codice;
        ++inizio[codice + 1];
    }
    for (std::size_t c = 1; c < inizio.size(); ++c)
        inizio[c] += inizio[c - 1];
    // Counting sort: stable, so each cell keeps the file order of its points.
    for (int i = 0; i < punti; ++i)
        ordine[inizio[codici[std::size_t(i)]]++] = std::uint32_t(i);
    return ordine;
}

void converti(const float *vertici, int floatPerPunto, const std::uint32_t *ordine, int n, VerticeGpu *out)
{
    for (int i = 0; i < n; ++i) {
        const float *p = vertici + std::size_t(ordine[i]) * std::size_t(floatPerPunto);
        VerticeGpu &v = out[i];
        v.x = p[0];
        v.y = p[1];
        v.z = p[2];
        // Red, green and blue are byte / 256, alpha is byte / 255 (1.0 for every point).
        v.colore[0] = canale(p[3], 256.0f);
        v.colore[1] = canale(p[4], 256.0f);
        v.colore[2] = canale(p[5], 256.0f);
        v.colore[3] = canale(p[6], 255.0f);
    }
}

} // namespace verticigpu
