// The library-object reader: an object under the active floor, or nothing changed.
#include "app/mainwindow.h"
#include "document/cserialize.h"
#include "fuzz/ambientefuzz.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    ambienteFuzz::avvia(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString percorso = ambienteFuzz::scriviFile(data, size, QStringLiteral("fuzz.tvmo"));
    CSerialize::scartaItem(CSerialize::loadLibraryObject(percorso, ambienteFuzz::finestra()->getScene()));
    ambienteFuzz::svuotaPiani();
    return 0;
}
