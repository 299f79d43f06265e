/*
 * Replaces the engine's state with ready-made faces, so that a visibility phase can run without a
 * collection. The reset comes first, because it would also drop anything set before it.
 */
#include "tests/removehidden/scenaprova.h"

#include "RemoveHidden/statovr.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace removehidden {

void caricaScena(const QList<FacciaScena>& facce)
{
    resetStatoVR();
    const int n = int(facce.size());
    // Room for at least one record, so an empty scene does not ask for a block of zero bytes.
    poligoniVR = static_cast<PoligonoVR*>(std::malloc(sizeof(PoligonoVR) * std::max(n, 1)));
    for (int i = 0; i < n; ++i) {
        FacciaProva prova(facce[i].contorni);
        PoligonoVR& f = poligoniVR[i];
        f = prova.f;
        // The arrays now belong to `f`; `prova` must not free them.
        initPoligonoVR(prova.f);
        setPlaneToPol(f);
        computeBox(f);
        for (int k = 0; k < 4; ++k)
            f.pianoVista[k] = f.piano[k];
        f.colore[3] = facce[i].alfa;
        f.numFaccia = i + 1;
        f.idParte = i;
    }
    numPoligoniVR = n;
    for (int32_t** ordine : {&ordineMaxZ, &ordineMinX, &ordineMinY, &ordineMaxX, &ordineMaxY}) {
        *ordine = static_cast<int32_t*>(std::malloc(sizeof(int32_t) * std::max(n, 1)));
        for (int i = 0; i < n; ++i)
            (*ordine)[i] = i;
    }
    raccoltaRichiesta = false;
    richiestaFaseA = true;
}

} // namespace removehidden
