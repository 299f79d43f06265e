// Which faces of a list lie near each other: the pair passes of the second visibility
// phase ask every face only about the faces whose boxes may touch its own, instead of
// about all of them. The answer is a superset of the pairs the exact box tests accept,
// in ascending order, so a pass over it visits those pairs in the order a pass over
// every pair would.
#ifndef VICINATOVR_H
#define VICINATOVR_H

#include "RemoveHidden/poligonovr.h"

#include <cstdint>
#include <vector>

class VicinatoVR
{
public:
    // The faces' box fields as they are now, grown by `margine` in x and y, and in z
    // too with `conZ` (otherwise z is not looked at).
    VicinatoVR(const PoligonoVR* facce, int32_t numero, double margine, bool conZ);

    // The faces j ≠ i, ascending, whose grown boxes may meet face i's.
    const std::vector<int32_t>& vicini(int32_t i);

private:
    struct Scatola {
        double min[3];
        double max[3];
    };
    bool siToccano(const Scatola& a, const Scatola& b) const;
    // The cell range of a box along one axis of the grid; empty when lo > hi.
    void celle(const Scatola& s, int asse, int& lo, int& hi) const;

    std::vector<Scatola> m_scatole;
    double m_margine;
    bool m_conZ;
    int m_lato = 1; // cells along x and along y
    double m_origine[2] = {0, 0};
    double m_passo[2] = {1, 1};
    std::vector<std::vector<int32_t>> m_celle;
    // Faces with a box that is not finite: they may touch anything.
    std::vector<int32_t> m_ovunque;
    // Per face, the last query that took it.
    std::vector<uint64_t> m_visto;
    uint64_t m_domanda = 0;
    std::vector<int32_t> m_risposta;
};

#endif // VICINATOVR_H
