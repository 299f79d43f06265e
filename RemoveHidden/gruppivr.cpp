#include "RemoveHidden/gruppivr.h"

#include "RemoveHidden/clippoligoni.h"
#include "RemoveHidden/copiepoligonivr.h"

#include <cstring>

namespace gruppivr {
namespace {

// The entry's polygon becomes its union with face `pezzo`, both taken as copies (which
// drop contours under three vertices); the entry keeps the colour and planes of its own
// copy.
bool uniteUno(PoligonoVR& voce, PoligonoVR& pezzo)
{
    PoligonoVR a, b;
    initPoligonoVR(b);
    if (!copyPoligonoVR(a, voce))
        return false;
    bool fatto = copyPoligonoVR(b, pezzo);
    ClipPolygon unione{0, nullptr, nullptr};
    if (fatto)
        fatto = clipPolygons(kClipUnion, a, b, unione);
    if (fatto) {
        freeClipPolygon(voce);
        static_cast<ClipPolygon&>(voce) = unione;
        std::memcpy(voce.colore, a.colore, sizeof voce.colore);
        voce.riservatoB = a.riservatoB;
        std::memcpy(voce.piano, a.piano, sizeof voce.piano);
        std::memcpy(voce.pianoVista, a.pianoVista, sizeof voce.pianoVista);
    }
    freeClipPolygon(a);
    freeClipPolygon(b);
    return fatto;
}

struct Passo {
    int32_t faccia;
    int32_t prossimo; // position in the face's list still to look at
};

}
}

bool uniteGroupVR(PoligonoVR& voce, PoligonoVR* facce, const LegamiVR& legami,
                  std::vector<char>& visitati, int32_t inizio)
{
    using gruppivr::Passo;
    if (!copyPoligonoVR(voce, facce[inizio]))
        return false;
    visitati[inizio] = 1;
    // The walk a recursion would make: the face on top goes on with its list where it
    // left it, after the whole group of the face it descended into.
    std::vector<Passo> pila{{inizio, 0}};
    while (!pila.empty()) {
        Passo& cima = pila.back();
        if (cima.prossimo >= legami.numeroLegami(cima.faccia)) {
            pila.pop_back();
            continue;
        }
        const int32_t indice = legami.legame(cima.faccia, cima.prossimo++);
        if (visitati[indice])
            continue;
        if (!gruppivr::uniteUno(voce, facce[indice]))
            return false;
        visitati[indice] = 1;
        pila.push_back({indice, 0});
    }
    return true;
}
