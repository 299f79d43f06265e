/*
 * Stores an entity's graphical properties and supplies the fallback behaviour that derived kinds
 * override. Layer and line type are held as record ids and turned into names on demand by opening
 * the record. The setters take their values unchecked, and doSubents has no effect here. explode()
 * and transformBy() refuse with eNotApplicable until a derived kind overrides them, and
 * getTransformedCopy() builds on that virtual transformBy().
 */
#include "platform/drawingdb/oddbentity.h"

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/oddbsymboltable.h"
#include "platform/drawingdb/oderror.h"

void OdDbEntity::setDatabaseDefaults(OdDbDatabase* database, bool doSubents)
{
    Q_UNUSED(doSubents)
    OdDbDatabase* db = database ? database : this->database();
    // Checked even when both ids are already set, so a call without a database raises in any case.
    if (!db)
        throw OdError(eInvalidInput, OdString(L"Database defaults asked for an entity outside any database"));
    if (m_layerId.isNull())
        m_layerId = db->getLayerZeroId();
    if (m_linetypeId.isNull())
        m_linetypeId = db->getLinetypeByLayerId();
}

void OdDbEntity::setColor(const OdCmColor& color, bool doSubents)
{
    Q_UNUSED(doSubents)
    m_color = color;
}

void OdDbEntity::setColorIndex(int16_t index, bool doSubents)
{
    Q_UNUSED(doSubents)
    m_color.setColorIndex(index);
}

OdString OdDbEntity::layer() const
{
    // The temporary from openObject() lives to the end of this statement, long enough for the cast
    // to be taken from it. A failed cast gives an empty name.
    OdSmartPtr<OdDbSymbolTableRecord> record = OdDbSymbolTableRecord::cast(m_layerId.openObject().get());
    return record ? record->getName() : OdString();
}

void OdDbEntity::setLayer(const OdDbObjectId& layer, bool doSubents, bool allowHiddenLayer)
{
    Q_UNUSED(doSubents)
    Q_UNUSED(allowHiddenLayer)
    m_layerId = layer;
}

OdString OdDbEntity::linetype() const
{
    OdSmartPtr<OdDbSymbolTableRecord> record = OdDbSymbolTableRecord::cast(m_linetypeId.openObject().get());
    return record ? record->getName() : OdString(L"BYLAYER");
}

void OdDbEntity::setLinetype(const OdDbObjectId& linetype, bool doSubents)
{
    Q_UNUSED(doSubents)
    m_linetypeId = linetype;
}

void OdDbEntity::setLineWeight(OdDb::LineWeight weight, bool doSubents)
{
    Q_UNUSED(doSubents)
    m_lineWeight = weight;
}

void OdDbEntity::setVisibility(OdDb::Visibility visibility, bool doSubents)
{
    Q_UNUSED(doSubents)
    m_visibility = visibility;
}

void OdDbEntity::setPropertiesFrom(const OdDbEntity* other, bool doSubents)
{
    if (!other)
        return;
    setColor(other->color(), doSubents);
    setLayer(other->layerId(), doSubents);
    setLinetype(other->linetypeId(), doSubents);
    setLinetypeScale(other->linetypeScale());
    setLineWeight(other->lineWeight(), doSubents);
    setVisibility(other->visibility(), doSubents);
}

OdResult OdDbEntity::explode(OdRxObjectPtrArray& entitySet) const
{
    Q_UNUSED(entitySet)
    return eNotApplicable;
}

OdResult OdDbEntity::transformBy(const OdGeMatrix3d& transform)
{
    Q_UNUSED(transform)
    return eNotApplicable;
}

OdResult OdDbEntity::getTransformedCopy(const OdGeMatrix3d& transform, OdDbEntityPtr& copy) const
{
    OdDbEntityPtr result = OdDbEntity::cast(clone().get());
    if (!result)
        return eNotApplicable;
    // The clone is changed, not this entity; a kind that keeps the base transformBy() ends here
    // with eNotApplicable.
    const OdResult outcome = result->transformBy(transform);
    if (outcome != eOk)
        return outcome;
    // Assigned after success, so the caller's pointer keeps its old value on a refusal.
    copy = result;
    return eOk;
}
