/*
 * Looks for a point in a square plan window by trying the groups in turn and stopping at the first
 * hit. When the scan is indexed, the constructor files each group that has points on its own grid;
 * trova() then gets an index from primoNelGruppo() and copies the coordinates out. The grids hold
 * point indices, while the coordinates are read from the groups at each query, so the groups must
 * outlive this object and keep their points unchanged.
 */
#include "pointcloud/primopuntofinestra.h"

#include "pointcloud/ovisepointcloud.h"

#include <algorithm>
#include <cmath>

namespace {

// Cells of half the window's side, so that a window covers whole cells, whose first
// point answers at once; never much smaller than the points' mean spacing.
double latoCella(const OViSEPointcloud& gruppo, double semilato)
{
    const float* p = gruppo.getPoints();
    const quint64 n = gruppo.pointCount();
    double minX = 0, maxX = 0, minZ = 0, maxZ = 0;
    bool primo = true;
    for (quint64 i = 0; i < n; ++i, p += 3) {
        if (!std::isfinite(p[0]) || !std::isfinite(p[2]))
            continue;
        // The first finite point seeds all four limits; starting from zero would stretch the
        // extent of a cloud that lies far from the origin.
        if (primo) {
            minX = maxX = p[0];
            minZ = maxZ = p[2];
            primo = false;
        }
        minX = std::min(minX, double(p[0]));
        maxX = std::max(maxX, double(p[0]));
        minZ = std::min(minZ, double(p[2]));
        maxZ = std::max(maxZ, double(p[2]));
    }
    // For example, 5000 points over 100 by 50 give a spacing of 1. Points in a line along an axis
    // give 0, and half of semilato decides.
    const double passo = n > 0 ? std::sqrt((maxX - minX) * (maxZ - minZ) / double(n)) : 0;
    return std::max(semilato * 0.5, passo);
}

} // namespace

PrimoPuntoFinestra::PrimoPuntoFinestra(const QList<OViSEPointcloud*>& gruppi, double semilato,
                                       ScansionePunti scansione)
    : m_gruppi(gruppi)
    , m_semilato(semilato)
    , m_scansione(scansione)
{
    if (m_scansione != ScansionePunti::Indicizzata)
        return;
    // There is one entry for every group, even one without points, so that the same g indexes
    // m_gruppi and m_griglie.
    m_griglie.resize(size_t(m_gruppi.size()));
    for (qsizetype g = 0; g < m_gruppi.size(); ++g) {
        const OViSEPointcloud* gruppo = m_gruppi.at(g);
        const float* punti = gruppo->getPoints();
        if (!punti)
            continue;
        m_griglie[size_t(g)].costruisci(qint64(gruppo->pointCount()), latoCella(*gruppo, semilato),
                                        [punti](qint64 i, double& x, double& z) {
                                            x = punti[3 * i];
                                            z = punti[3 * i + 2];
                                        });
    }
}

qint64 PrimoPuntoFinestra::primoNelGruppo(int g, double X, double Z) const
{
    const OViSEPointcloud* gruppo = m_gruppi.at(g);
    const float* punti = gruppo->getPoints();
    if (!punti)
        return -1;
    if (m_scansione == ScansionePunti::Completa) {
        for (quint64 i = 0; i < gruppo->pointCount(); ++i) {
            if (dentro(punti + 3 * i, X, Z))
                return qint64(i);
        }
        return -1;
    }
    const GrigliaPianta& griglia = m_griglie[size_t(g)];
    if (griglia.vuota())
        return -1;
    // The margin widens the range of cells, but dentro() still decides: a cell too many costs time
    // and adds no wrong point.
    const double m = GrigliaPianta::margine(X, Z, m_semilato);
    const int c0 = griglia.colonna(X - m_semilato - m);
    const int c1 = griglia.colonna(X + m_semilato + m);
    const int r0 = griglia.riga(Z - m_semilato - m);
    const int r1 = griglia.riga(Z + m_semilato + m);
    // Each cell lists its points in index order: its first point in the window is its
    // best, and nothing after the best found so far can do better.
    qint64 primo = -1;
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            for (const quint32* v = griglia.inizio(c, r); v != griglia.fine(c, r); ++v) {
                // With 40 found so far, a cell that lists 12, 35 and 57 is left at 57.
                if (primo >= 0 && qint64(*v) >= primo)
                    break;
                if (dentro(punti + 3 * qint64(*v), X, Z)) {
                    primo = qint64(*v);
                    break;
                }
            }
        }
    }
    return primo;
}

bool PrimoPuntoFinestra::trova(double X, double Z, float& x, float& y, float& z) const
{
    // An earlier group wins even when a later one has a point closer to the centre. When nothing
    // is found, x, y and z stay untouched.
    for (int g = 0; g < int(m_gruppi.size()); ++g) {
        const qint64 i = primoNelGruppo(g, X, Z);
        if (i < 0)
            continue;
        const float* p = m_gruppi.at(g)->getPoints() + 3 * i;
        x = p[0];
        y = p[1];
        z = p[2];
        return true;
    }
    return false;
}
