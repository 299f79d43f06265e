// An entity: a database object with graphical properties (colour, layer, line type,
// lineweight, visibility). Properties that name table records keep the record's id.
#ifndef ODDBENTITY_H
#define ODDBENTITY_H

#include "core/globaliunit.h"
#include "platform/drawingdb/odcmcolor.h"
#include "platform/drawingdb/oddbobject.h"
#include "platform/drawingdb/odge.h"

class OdDbEntity;
using OdDbEntityPtr = OdSmartPtr<OdDbEntity>;
using OdRxObjectPtrArray = OdArray<OdRxObjectPtr>;

class OdDbEntity : public OdDbObject
{
    ODDB_RX_CLASS(OdDbEntity)
public:
    OdDbEntity() = default;

    OdCmColor color() const { return m_color; }
    OdCmEntityColor entityColor() const { return m_color.entityColor(); }
    void setColor(const OdCmColor& color, bool doSubents = true);
    int16_t colorIndex() const { return m_color.colorIndex(); }
    void setColorIndex(int16_t index, bool doSubents = true);

    OdDbObjectId layerId() const { return m_layerId; }
    // The name of the layer record; empty when the entity has none.
    OdString layer() const;
    void setLayer(const OdDbObjectId& layer, bool doSubents = true, bool allowHiddenLayer = false);

    OdDbObjectId linetypeId() const { return m_linetypeId; }
    // The name of the line-type record: "BYLAYER", "BYBLOCK", "CONTINUOUS" or another;
    // "BYLAYER" for an entity without one.
    OdString linetype() const;
    void setLinetype(const OdDbObjectId& linetype, bool doSubents = true);
    double linetypeScale() const { return m_linetypeScale; }
    void setLinetypeScale(double scale) { m_linetypeScale = scale; }

    OdDb::LineWeight lineWeight() const { return m_lineWeight; }
    void setLineWeight(OdDb::LineWeight weight, bool doSubents = true);

    OdDb::Visibility visibility() const { return m_visibility; }
    void setVisibility(OdDb::Visibility visibility, bool doSubents = true);

    // The block record the entity belongs to (its owner); null for explode copies.
    OdDbObjectId blockId() const { return ownerId(); }

    // Gives the entity what it still lacks from `database` (its own database when null):
    // layer "0" and the line type BYLAYER when it has none. What the caller has set
    // stays: the writers set colour, layer and line type first and then ask for the
    // defaults, and expect to keep what they set. Raises eInvalidInput without a database.
    void setDatabaseDefaults(OdDbDatabase* database = nullptr, bool doSubents = false);

    // Takes the colour, layer, line type, lineweight and visibility of `other`.
    void setPropertiesFrom(const OdDbEntity* other, bool doSubents = true);

    // Copies of the entity's parts, positioned, outside the database (entities that
    // can be broken down: block references, polylines, ellipses, dimensions and
    // others). eNotApplicable for an entity that has no simpler form.
    virtual OdResult explode(OdRxObjectPtrArray& entitySet) const;
    // Moves, turns and scales the entity; eNotApplicable when the transform cannot be
    // applied to this kind (a non-uniform scale of a circle, for instance).
    virtual OdResult transformBy(const OdGeMatrix3d& transform);
    // A copy transformed by `transform`: the same entity kind when it can take the
    // transform, else the kind that can (a circle scaled unevenly becomes an ellipse).
    virtual OdResult getTransformedCopy(const OdGeMatrix3d& transform, OdDbEntityPtr& copy) const;

protected:
    OdDbEntity(const OdDbEntity& other) = default;

private:
    OdCmColor m_color{OdCmEntityColor::kByLayer};
    OdDbObjectId m_layerId;
    OdDbObjectId m_linetypeId;
    double m_linetypeScale = 1.0;
    OdDb::LineWeight m_lineWeight = OdDb::kLnWtByLayer;
    OdDb::Visibility m_visibility = OdDb::kVisible;
};

#endif // ODDBENTITY_H
