// Writes a drawing database as an ASCII DXF file, release 12 or 2000 to 2018 (see
// OdDbDatabase::writeFile, which calls it).
#ifndef DXFSCRITTORE_H
#define DXFSCRITTORE_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddb.h"

class OdDbDatabase;
class QIODevice;

// Writes `db` to `out`; gives how many entities the version cannot hold and were left
// out. Raises OdError before anything reaches `out` when the drawing cannot be
// written whole, and eCantOpenFile when the device refuses the bytes.
int scriviDatabaseDxf(OdDbDatabase& db, QIODevice& out, OdDb::DwgVersion version, int precision);

#endif // DXFSCRITTORE_H
