// The IFC import as the menu runs it: the file read, its geometry composed and its
// shells turned into meshes of the active floor. Errors end as a message.
#include "app/mainwindow.h"
#include "exchange/ifc/importifc.h"
#include "fuzz/ambientefuzz.h"
#include "fuzz/lettorifuzz.h"

void lettoriFuzz::ifc(const uint8_t* data, size_t size)
{
    ambienteFuzz::impostaFileDaAprire(ambienteFuzz::scriviFile(data, size, QStringLiteral("fuzz.ifc")));
    importIFC(ambienteFuzz::finestra());
    ambienteFuzz::scartaImportato();
}
