// The IFC import as the menu runs it: the file read, its geometry composed and its
// shells turned into meshes of the active floor. Errors end as a message.
#include "app/mainwindow.h"
#include "exchange/ifc/importifc.h"
#include "fuzz/ambientefuzz.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    ambienteFuzz::avvia(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ambienteFuzz::impostaFileDaAprire(ambienteFuzz::scriviFile(data, size, QStringLiteral("fuzz.ifc")));
    importIFC(ambienteFuzz::finestra());
    ambienteFuzz::svuotaPiani();
    return 0;
}
