// A layer: on/off, frozen and locked states, colour, line type and lineweight.
#ifndef ODDBLAYERTABLERECORD_H
#define ODDBLAYERTABLERECORD_H

#include "core/globaliunit.h"
#include "platform/drawingdb/odcmcolor.h"
#include "platform/drawingdb/oddbsymboltable.h"

// A plain holder of layer state. The setters store what they are given without a check, and the
// states don't affect one another: a layer set off and then frozen is still off after
// setIsFrozen(false).
class OdDbLayerTableRecord : public OdDbSymbolTableRecord
{
    ODDB_DB_CLASS(OdDbLayerTableRecord)
public:
    OdDbLayerTableRecord() = default;

    bool isOff() const { return m_off; }
    void setIsOff(bool off) { m_off = off; }
    bool isFrozen() const { return m_frozen; }
    void setIsFrozen(bool frozen) { m_frozen = frozen; }
    bool isLocked() const { return m_locked; }
    void setIsLocked(bool locked) { m_locked = locked; }
    bool isPlottable() const { return m_plottable; }
    void setIsPlottable(bool plottable) { m_plottable = plottable; }

    OdCmColor color() const { return m_color; }
    void setColor(const OdCmColor& color) { m_color = color; }
    int16_t colorIndex() const { return m_color.colorIndex(); }
    // Edits the colour already stored, whereas setColor replaces it whole.
    void setColorIndex(int16_t index) { m_color.setColorIndex(index); }

    OdDbObjectId linetypeObjectId() const { return m_linetypeId; }
    void setLinetypeObjectId(const OdDbObjectId& linetype) { m_linetypeId = linetype; }
    OdDb::LineWeight lineWeight() const { return m_lineWeight; }
    void setLineWeight(OdDb::LineWeight weight) { m_lineWeight = weight; }

    OdString description() const { return m_description; }
    void setDescription(const OdString& text) { m_description = text; }

private:
    // Private, so code outside the class can't copy a record by value. The copy is member by
    // member and takes the line type as an id, so both records name the same line type.
    OdDbLayerTableRecord(const OdDbLayerTableRecord& other) = default;

    bool m_off = false;
    bool m_frozen = false;
    bool m_locked = false;
    bool m_plottable = true;
    OdCmColor m_color{OdCmEntityColor(OdCmEntityColor::kByACI)};
    // Default-constructed until setLinetypeObjectId is called, so a new layer names no line type
    // of its own.
    OdDbObjectId m_linetypeId;
    OdDb::LineWeight m_lineWeight = OdDb::kLnWtByLwDefault;
    OdString m_description;
};
using OdDbLayerTableRecordPtr = OdSmartPtr<OdDbLayerTableRecord>;

#endif // ODDBLAYERTABLERECORD_H
