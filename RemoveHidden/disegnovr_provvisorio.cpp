// The drawing of a held result is still being written. A stored view that a document
// brings is held all the same (and saved again with the document); the user is told
// that it cannot be shown yet. This file goes when the drawing lands.
#include "RemoveHidden/disegnovr.h"

#include "RemoveHidden/statovr.h"
#include "core/nondisponibile.h"

#include <QCoreApplication>
#include <QWidget>

#include "app/mainwindow.h"

namespace {
bool listaVuota(const PoligonoVR* lista, int32_t numero) { return !lista || numero <= 0; }
}

void disegnaVR(MainWindow* finestra)
{
    const bool nienteDaDisegnare = listaVuota(poligoniVR, numPoligoniVR) && listaVuota(poligoniDisegnoVR, numPoligoniDisegnoVR)
                                   && listaVuota(poligoniVisibiliVR, numPoligoniVisibiliVR)
                                   && listaVuota(poligoniUnitiVR, numPoligoniUnitiVR) && listaVuota(sezioniVR, numSezioniVR)
                                   && (!segmentiVR || numSegmentiVR <= 0)
                                   && (!segmentiApertiVR || numSegmentiApertiVR <= 0);
    if (nienteDaDisegnare || !finestra)
        return;
    nonDisponibile::strumento(finestra, QCoreApplication::translate("MainWindow", "Disegno della vista vettoriale"));
}
