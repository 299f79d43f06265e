// How an entity's colour, lineweight and line type become the program's pen colour,
// thickness index and line-type index. BYLAYER values come from the entity's layer,
// BYBLOCK values from the block reference around it (the inherited values the callers
// pass: copies of g_coloreBlocco, g_spessoreBlocco and g_tipoLineaBlocco).
#ifndef MAPPATURAENTITA_H
#define MAPPATURAENTITA_H

#include "platform/drawingdb/odcmcolor.h"
#include "platform/drawingdb/odstring.h"

#include <QColor>
#include <cstdint>

class MainWindow;
class OdDbEntity;
class QPen;

// While one lives, what entities take from their layer (colour, lineweight, line type)
// is found once per layer: a drawing has a handful of layers and can have a hundred
// thousand entities. Its layers must not change meanwhile; the import that holds one
// only reads them.
class MemoriaLayerImportazione
{
public:
    MemoriaLayerImportazione();
    ~MemoriaLayerImportazione();
    MemoriaLayerImportazione(const MemoriaLayerImportazione&) = delete;
    MemoriaLayerImportazione& operator=(const MemoriaLayerImportazione&) = delete;
};

// An ACI colour from the palette, a true colour as it is, anything else black; opaque.
void penColorFromCmColor(QPen& pen, const OdCmColor& color);
QColor qColorFromCmColor(const OdCmColor& color);

// The entity's resolved colour (opaque white drawn black) with round caps, cosmetic.
void setEntityPen(const OdDbEntity* entity, QPen& pen, const OdCmColor& inherited);
// The same resolution for a raw colour value the caller read (a text fragment's).
void entityQColor(const OdDbEntity* entity, uint32_t color, QColor& out, const OdCmColor& inherited);

// Index into the window's thickness table nearest to the entity's lineweight; -1 with
// an empty table.
int entityLineWeightIndex(const OdDbEntity* entity, int inherited, MainWindow* window);
// The same for a lineweight value (hundredths of a millimetre, or the default).
int lineWeightIndex(const OdDbEntity* entity, int lineWeight, MainWindow* window);

// Index into the window's line-type table for the entity's line type.
int entityLineTypeIndex(const OdDbEntity* entity, const OdString& inherited);
// The program's line type for a drawing line-type name, compared whole and by case;
// 0 (continuous) for a name it does not know.
int lineTypeIndexFromName(const OdString& name);

// The entity's own colour as the meshes take it: white stays white. A BYBLOCK colour
// settles nothing and gives an invalid colour; the caller decides what it becomes.
QColor entityColorRgb(const OdDbEntity* entity);

#endif // MAPPATURAENTITA_H
