// The floor-file reader: a floor appended to the document, or nothing changed.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "document/cserialize.h"
#include "fuzz/ambientefuzz.h"
#include "fuzz/lettorifuzz.h"

void lettoriFuzz::piano(const uint8_t* data, size_t size)
{
    MainWindow* win = ambienteFuzz::finestra();
    const QString percorso = ambienteFuzz::scriviFile(data, size, QStringLiteral("fuzz.tvml"));
    const int pianiPrima = int(win->mainHdl.size());
    CSerialize::loadLayer(percorso, win->getScene());
    // A floor read goes again, so that the document stays as small as it started.
    while (win->mainHdl.size() > pianiPrima) {
        CTipoLucRec* letto = win->mainHdl.takeLast();
        CSerialize::scartaItem(letto);
    }
    win->pnAtt = 0;
    ambienteFuzz::smaltisciEventi();
    ambienteFuzz::scartaStiliAggiunti();
}
