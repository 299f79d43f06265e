// Plan points filed in square cells, each cell listing its points in index order. The
// searches of the cloud tools must find exactly the point a scan of the whole list in
// index order finds (the first one inside a window, or the nearest one with ties to the
// earlier); with the cells they only look near the point they start from.
//
// A coordinate goes to its cell through floor((v - origin) x (1 / side)), which never
// decreases as v grows, rounding included: every point at or beyond a bound lies in the
// bound's cell or beyond it, so a range of cells taken from two bounds holds every point
// between them.
#ifndef GRIGLIAPIANTA_H
#define GRIGLIAPIANTA_H

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <vector>

// How a tool finds its points: through the grid, or by scanning every point in index
// order (the plain form, which the grid must match point for point).
enum class ScansionePunti { Indicizzata, Completa };

class GrigliaPianta
{
public:
    // A grid holds at most this many cells per point, so that a side too small for
    // the points' extent cannot ask for memory without end.
    static constexpr double kCellePerPunto = 4;

    // Files points 0 .. n - 1, `posizione(i, x, z)` giving point i's plan position;
    // points with a coordinate that is no finite number are left out (no search can
    // find them). `lato` is the wished side of a cell; it grows when the extent would
    // need too many cells. False, with the grid empty, when n does not fit an index.
    template <class Posizione>
    bool costruisci(qint64 n, double lato, Posizione posizione);

    bool vuota() const { return m_voci.empty(); }
    int colonne() const { return m_colonne; }
    int righe() const { return m_righe; }
    double lato() const { return m_lato; }
    // The cell column or row of a coordinate, brought into the grid.
    int colonna(double x) const { return cellaEntro((x - m_x0) * m_inverso, m_colonne); }
    int riga(double z) const { return cellaEntro((z - m_z0) * m_inverso, m_righe); }
    // The indices filed in cell (c, r), ascending.
    const quint32* inizio(int c, int r) const { return m_voci.data() + m_inizi[indiceCella(c, r)]; }
    const quint32* fine(int c, int r) const { return m_voci.data() + m_inizi[indiceCella(c, r) + 1]; }
    qsizetype indiceCella(int c, int r) const { return qsizetype(r) * m_colonne + c; }
    qsizetype numeroCelle() const { return qsizetype(m_colonne) * m_righe; }

    // Room left around a search window for rounding: a point outside the cells of the
    // widened window is farther than the window's half side, however it is rounded.
    static double margine(double x, double z, double semilato)
    {
        constexpr double kRelativo = 1e-9;
        return kRelativo * (1 + std::abs(x) + std::abs(z) + semilato);
    }

private:
    static int cellaEntro(double v, int celle)
    {
        if (!(v >= 0))   // before the grid, or no number at all
            return 0;
        if (v >= celle)
            return celle - 1;
        return int(v);
    }

    double m_x0 = 0;
    double m_z0 = 0;
    double m_lato = 1;
    double m_inverso = 1;
    int m_colonne = 1;
    int m_righe = 1;
    std::vector<quint32> m_inizi;
    std::vector<quint32> m_voci;
};

template <class Posizione>
bool GrigliaPianta::costruisci(qint64 n, double lato, Posizione posizione)
{
    m_inizi.assign(2, 0);
    m_voci.clear();
    m_colonne = m_righe = 1;
    if (n <= 0 || n > qint64(0xFFFFFFFFu))
        return n <= 0;
    double minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    qint64 validi = 0;
    for (qint64 i = 0; i < n; ++i) {
        double x = 0, z = 0;
        posizione(i, x, z);
        if (!std::isfinite(x) || !std::isfinite(z))
            continue;
        if (validi++ == 0) {
            minX = maxX = x;
            minZ = maxZ = z;
        }
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minZ = std::min(minZ, z);
        maxZ = std::max(maxZ, z);
    }
    if (validi == 0)
        return true;
    const double larghezza = maxX - minX;
    const double profondita = maxZ - minZ;
    const double massimoCelle = std::max(1.0, kCellePerPunto * double(validi));
    double s = std::isfinite(lato) && lato > 0 ? lato : std::max({larghezza, profondita, 1.0});
    // Both counts bounded by massimoCelle (about the points' number, never an int's range).
    while ((larghezza / s + 1) * (profondita / s + 1) > massimoCelle)
        s *= 2;
    m_lato = s;
    m_inverso = 1 / s;
    m_x0 = minX;
    m_z0 = minZ;
    m_colonne = int(larghezza * m_inverso) + 1;
    m_righe = int(profondita * m_inverso) + 1;

    // Counting sort by cell: the indices go in ascending order into each cell.
    std::vector<quint32> conteggi(size_t(numeroCelle()) + 1, 0);
    auto cellaDi = [&](qint64 i, qsizetype& cella) {
        double x = 0, z = 0;
        posizione(i, x, z);
        if (!std::isfinite(x) || !std::isfinite(z))
            return false;
        cella = indiceCella(colonna(x), riga(z));
        return true;
    };
    for (qint64 i = 0; i < n; ++i) {
        qsizetype cella = 0;
        if (cellaDi(i, cella))
            ++conteggi[size_t(cella) + 1];
    }
    for (size_t c = 1; c < conteggi.size(); ++c)
        conteggi[c] += conteggi[c - 1];
    m_inizi = conteggi;
    m_voci.resize(size_t(validi));
    for (qint64 i = 0; i < n; ++i) {
        qsizetype cella = 0;
        if (cellaDi(i, cella))
            m_voci[conteggi[size_t(cella)]++] = quint32(i);
    }
    return true;
}

#endif // GRIGLIAPIANTA_H
