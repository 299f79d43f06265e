// What one drawing import shares between the walker, the import command and the entity
// conversions. One import runs at a time, on the GUI thread: the values are plain
// process-wide variables, overwritten by the next import and never reset after one.
#ifndef CONTESTOIMPORTAZIONE_H
#define CONTESTOIMPORTAZIONE_H

#include <QMap>
#include <QString>

#include "platform/drawingdb/odarray.h"
#include "platform/drawingdb/odcmcolor.h"
#include "platform/drawingdb/odstring.h"

// Program centimetres per drawing unit.
extern double g_coefUM;
extern bool g_importaImmagini;
extern bool g_importaRiempimenti;
// What a BYBLOCK entity takes from the block reference around it; the walker resets
// them before each top-level entity.
extern OdCmColor g_coloreBlocco;
extern OdString g_tipoLineaBlocco;
extern int g_spessoreBlocco;
// Stacking value of every element made for the current top-level entity.
extern double g_zValue;
// The attributes of the block reference being converted, index for index; the texts
// are taken from the front, first in first out.
extern OdArray<OdString> g_valoriAttributi;
extern OdArray<OdString> g_tagAttributi;
extern OdArray<OdString> g_testiAttributi;
extern OdArray<bool> g_visibilitaAttributi;
// Entities whose shape this toolkit cannot take apart (3D solids, regions, proxies),
// left out of the import; the walker sets it to 0 as an import starts.
extern int g_entitaNonScomposte;
// Entities of kinds this import does not know, by the kind the file names, left out of
// the import; emptied by the walker as an import starts.
extern QMap<QString, int> g_entitaTipoSconosciuto;

#endif // CONTESTOIMPORTAZIONE_H
