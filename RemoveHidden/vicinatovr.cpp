/*
 * Answers neighbour queries over boxes with a uniform grid in x and y. The constructor copies the
 * boxes, sizes the grid to them and lists each box in the cells its grown extent covers; vicini
 * then gathers the cells of one box, keeps what passes the grown-box test and sorts it. The boxes
 * are a snapshot: faces that change later need a new object.
 */
#include "RemoveHidden/vicinatovr.h"

#include <algorithm>
#include <cmath>

namespace vicinatovr {
namespace {
// The exact tests subtract and add the margin in their own order; a little more here
// keeps every pair they could accept.
double margineLargo(double margine)
{
    // A margin of 0.5 becomes about 0.5000010005, and a margin of 0 still becomes 1e-6.
    return std::fabs(margine) * (1 + 1e-9) + 1e-6;
}

}
}

VicinatoVR::VicinatoVR(const PoligonoVR* facce, int32_t numero, double margine, bool conZ)
    : m_scatole(std::max<int32_t>(numero, 0)), m_margine(vicinatovr::margineLargo(margine)), m_conZ(conZ),
      m_visto(m_scatole.size(), 0)
{
    double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
    int32_t finite = 0;
    for (int32_t i = 0; i < numero; ++i) {
        const PoligonoVR& f = facce[i];
        m_scatole[i] = {{f.minX, f.minY, f.minZ}, {f.maxX, f.maxY, f.maxZ}};
        bool numeri = true;
        for (int a = 0; a < 3; ++a)
            numeri = numeri && std::isfinite(m_scatole[i].min[a]) && std::isfinite(m_scatole[i].max[a]);
        if (!numeri) {
            // Added in ascending order, which the binary search in vicini relies on.
            m_ovunque.push_back(i);
            continue;
        }
        // Boxes of faces without vertices (max below min) meet nothing.
        if (f.minX > f.maxX || f.minY > f.maxY)
            continue;
        ++finite;
        lo[0] = std::min(lo[0], f.minX);
        lo[1] = std::min(lo[1], f.minY);
        hi[0] = std::max(hi[0], f.maxX);
        hi[1] = std::max(hi[1], f.maxY);
    }
    if (finite > 0) {
        // About one cell per finite box: 10 boxes give a side of 3 and so 9 cells, 100 boxes give
        // 10 by 10.
        m_lato = std::max(1, int(std::sqrt(double(finite))));
        for (int a = 0; a < 2; ++a) {
            m_origine[a] = lo[a];
            const double ampiezza = hi[a] - lo[a];
            m_passo[a] = ampiezza > 0 ? ampiezza / m_lato : 1;
        }
    }
    m_celle.assign(size_t(m_lato) * m_lato, {});
    for (int32_t i = 0; i < numero; ++i) {
        int x0, x1, y0, y1;
        celle(m_scatole[i], 0, x0, x1);
        celle(m_scatole[i], 1, y0, y1);
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x)
                m_celle[size_t(y) * m_lato + x].push_back(i);
        }
    }
}

void VicinatoVR::celle(const Scatola& s, int asse, int& lo, int& hi) const
{
    // With origin 0, step 10, 3 cells and a tiny margin, a box from 12 to 47 gives cells 1 to 2:
    // 47 falls in cell 4 and is clamped. Clamping before the cast keeps the value within int.
    lo = 0;
    hi = -1;
    const double a = s.min[asse] - m_margine, b = s.max[asse] + m_margine;
    if (!(a <= b) || !std::isfinite(a) || !std::isfinite(b))
        return;
    const double da = std::floor((a - m_origine[asse]) / m_passo[asse]);
    const double db = std::floor((b - m_origine[asse]) / m_passo[asse]);
    if (db < 0 || da >= m_lato)
        return;
    lo = int(std::max(da, 0.0));
    hi = int(std::min(db, double(m_lato - 1)));
}

bool VicinatoVR::siToccano(const Scatola& a, const Scatola& b) const
{
    for (int asse = 0; asse < (m_conZ ? 3 : 2); ++asse) {
        if (a.min[asse] > b.max[asse] + m_margine || b.min[asse] > a.max[asse] + m_margine)
            return false;
    }
    return true;
}

// The result is a buffer of this object, overwritten by the next call.
const std::vector<int32_t>& VicinatoVR::vicini(int32_t i)
{
    m_risposta.clear();
    // A new query number makes the old marks in m_visto stale without resetting them.
    ++m_domanda;
    const Scatola& s = m_scatole[i];
    auto prendi = [&](int32_t j) {
        if (j == i || m_visto[j] == m_domanda)
            return;
        m_visto[j] = m_domanda;
        m_risposta.push_back(j);
    };
    if (!m_ovunque.empty() && std::binary_search(m_ovunque.begin(), m_ovunque.end(), i)) {
        for (int32_t j = 0; j < int32_t(m_scatole.size()); ++j)
            prendi(j);
    } else {
        for (const int32_t j : m_ovunque)
            prendi(j);
        int x0, x1, y0, y1;
        celle(s, 0, x0, x1);
        celle(s, 1, y0, y1);
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                for (const int32_t j : m_celle[size_t(y) * m_lato + x]) {
                    if (m_visto[j] != m_domanda && siToccano(s, m_scatole[j]))
                        prendi(j);
                }
            }
        }
    }
    std::sort(m_risposta.begin(), m_risposta.end());
    return m_risposta;
}
