// The library-object reader: an object under the active floor, or nothing changed.
#include "app/mainwindow.h"
#include "document/cserialize.h"
#include "fuzz/ambientefuzz.h"
#include "fuzz/lettorifuzz.h"

void lettoriFuzz::oggetto(const uint8_t* data, size_t size)
{
    const QString percorso = ambienteFuzz::scriviFile(data, size, QStringLiteral("fuzz.tvmo"));
    CSerialize::scartaItem(CSerialize::loadLibraryObject(percorso, ambienteFuzz::finestra()->getScene()));
    ambienteFuzz::scartaImportato();
}
