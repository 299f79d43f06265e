// The DXF reader: the bytes of a file into a drawing database, which is made whole or
// not at all; the toolkit's error is the only way a damaged file may end.
#include "fuzz/ambientefuzz.h"
#include "fuzz/lettorifuzz.h"
#include "platform/drawingdb/dxflettore.h"
#include "platform/drawingdb/oderror.h"

void lettoriFuzz::dxf(const uint8_t* data, size_t size)
{
    try {
        OdDbDatabasePtr db = leggiDatabaseDxf(ambienteFuzz::byte(data, size), OdString(L"fuzz.dxf"));
    } catch (const OdError&) {
    }
}
