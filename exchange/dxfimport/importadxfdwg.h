// The one way a DWG, DXF or DWF drawing enters the program: read, options asked, the
// chosen layout converted into an imported-drawing item under the current floor.
#ifndef IMPORTADXFDWG_H
#define IMPORTADXFDWG_H

#include "platform/drawingdb/odsmartptr.h"

#include <QString>

class MainWindow;
class MyFormatter;
class OdDbDatabase;

// Imports `fileName`; an empty name asks the user for a file. Errors of the toolkit are
// shown ("Dxf/Dwg Error:%1"); nothing of an import is undoable.
void ImportaDxfDwg(MainWindow* win, QString fileName);
// A DWF drawing as a database in `pDb`. This toolkit has no DWF reader: it raises the
// unsupported-format error.
bool ImportDWF(const QString& pathFile, OdSmartPtr<OdDbDatabase>& pDb);
// Writes `pDb` as a temporary DWG and reads it back. This toolkit writes no DWG: it
// raises the unsupported-format error.
bool forceCreateDwg(OdSmartPtr<OdDbDatabase>& pDb);
// Program centimetres per drawing unit for the unit entry `indiceUM` of the options
// dialog; the user's unit through the length formatter `formatoLunghezza`.
double coefficienteUnitaMisura(int indiceUM, const MyFormatter& formatoLunghezza);

#endif // IMPORTADXFDWG_H
