// The floor-file reader: a floor appended to the document, or nothing changed.
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "document/cserialize.h"
#include "fuzz/ambientefuzz.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    ambienteFuzz::avvia(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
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
    return 0;
}
