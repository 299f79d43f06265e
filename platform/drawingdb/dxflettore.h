// Reads an ASCII DXF file into a new drawing database: the header values, the tables,
// the blocks with their entities, the layouts with their tab orders, sort tables,
// dictionaries and xrecords. The geometry of the common entities comes through
// dxflib; what dxflib leaves out is read here from the group codes.
#ifndef DXFLETTORE_H
#define DXFLETTORE_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbdatabase.h"

#include <QByteArray>

class OdDbHostAppProgressMeter;

// Raises OdError eBadDxfFile for a damaged file; the database is made whole or not at all.
OdDbDatabasePtr leggiDatabaseDxf(const QByteArray& bytes, const OdString& fileName,
                                 OdDbHostAppProgressMeter* meter = nullptr);

#endif // DXFLETTORE_H
