// Groups of linked faces united into one: the section figures and the merged faces of
// the second visibility phase are both built by uniting, depth first, every face
// reachable through the links from a group's first face.
#ifndef GRUPPIVR_H
#define GRUPPIVR_H

#include "RemoveHidden/poligonovr.h"

#include <cstdint>
#include <vector>

// The links of n faces: list i holds the faces linked to i, newest first.
class LegamiVR
{
public:
    explicit LegamiVR(int32_t numero) : m_liste(numero) {}
    // j at the head of list i.
    void lega(int32_t i, int32_t j) { m_liste[i].push_back(j); }
    int32_t numeroLegami(int32_t i) const { return int32_t(m_liste[i].size()); }
    // The k-th of list i, counted from its head.
    int32_t legame(int32_t i, int32_t k) const { return m_liste[i][m_liste[i].size() - 1 - k]; }

private:
    // Stored oldest first: the head is the back.
    std::vector<std::vector<int32_t>> m_liste;
};

// `voce` (fresh or freed) becomes a copy of face `inizio` united, depth first in list
// order, with every face reachable from it that is not yet `visitati`; all of them are
// marked visited. Each union copies both polygons and keeps the group's colour and
// planes. The depth is held on an explicit stack, so a group of any size is fine.
// False when memory ran out; `voce` then still owns a polygon and must be freed.
bool uniteGroupVR(PoligonoVR& voce, PoligonoVR* facce, const LegamiVR& legami,
                  std::vector<char>& visitati, int32_t inizio);

#endif // GRUPPIVR_H
