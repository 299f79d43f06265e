#include "platform/drawingdb/oddbblockreference.h"

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbblocktablerecord.h"
#include "platform/drawingdb/oddbdatabase.h"

#include <cmath>

namespace {

// Block references inside blocks inside blocks: past this depth the block is taken as
// referring to itself and the deeper content is left out.
const int kProfonditaMassimaBlocchi = 64;

int& profonditaEsplosione()
{
    static int depth = 0;
    return depth;
}

} // namespace

OdDbBlockReference::OdDbBlockReference(const OdDbBlockReference& other)
    : OdDbEntity(other)
    , m_block(other.m_block)
    , m_position(other.m_position)
    , m_rotation(other.m_rotation)
    , m_scale(other.m_scale)
    , m_normal(other.m_normal)
{
    for (const OdDbEntityPtr& attribute : other.m_attributes)
        m_attributes.push_back(OdDbEntity::cast(attribute->clone().get()));
}

OdGeMatrix3d OdDbBlockReference::blockTransform() const
{
    OdGePoint3d origin;
    OdSmartPtr<OdDbBlockTableRecord> block = OdDbBlockTableRecord::cast(m_block.openObject().get());
    if (block)
        origin = block->origin();
    // The insertion point is in the plane of the normal, as DXF files keep it here in
    // world coordinates.
    return OdGeMatrix3d::translation(m_position.asVector()) * OdGeMatrix3d::planeToWorld(m_normal)
           * OdGeMatrix3d::rotation(m_rotation, OdGeVector3d::kZAxis)
           * OdGeMatrix3d::scaling(OdGeVector3d(m_scale.sx, m_scale.sy, m_scale.sz))
           * OdGeMatrix3d::translation(-origin.asVector());
}

OdDbObjectIteratorPtr OdDbBlockReference::attributeIterator() const
{
    return newOdDbObjectIterator(m_attributes);
}

OdDbObjectId OdDbBlockReference::appendAttribute(OdDbAttribute* attribute)
{
    if (!attribute)
        throw OdError(eInvalidInput);
    m_attributes.push_back(OdDbEntityPtr(attribute));
    if (OdDbDatabase* db = database())
        if (attribute->objectId().isNull())
            db->addOdDbObject(attribute, objectId());
    return attribute->objectId();
}

OdResult OdDbBlockReference::explodeWith(const OdGeMatrix3d& transform, OdRxObjectPtrArray& entitySet) const
{
    OdSmartPtr<OdDbBlockTableRecord> block = OdDbBlockTableRecord::cast(m_block.openObject().get());
    if (!block)
        return eKeyNotFound;
    int& depth = profonditaEsplosione();
    if (depth >= kProfonditaMassimaBlocchi)
        return eInvalidInput;
    ++depth;
    OdResult result = eOk;
    for (OdDbObjectIteratorPtr it = block->newIterator(); !it->done(); it->step()) {
        OdDbEntityPtr entity = it->entity();
        if (!entity)
            continue;
        OdDbEntityPtr copy;
        if (entity->getTransformedCopy(transform, copy) == eOk && copy)
            entitySet.append(OdRxObjectPtr(copy.get()));
    }
    --depth;
    return result;
}

OdResult OdDbBlockReference::explode(OdRxObjectPtrArray& entitySet) const
{
    return explodeWith(blockTransform(), entitySet);
}

OdResult OdDbBlockReference::transformBy(const OdGeMatrix3d& transform)
{
    // The new frame of the block: its z column gives the normal and z scale, its x
    // column the turn and x scale, and its y column, against normal x x-axis, the y
    // scale (negative when the transform mirrors).
    OdGeMatrix3d frame = transform * blockTransform();
    OdGeVector3d cx(frame.entry[0][0], frame.entry[1][0], frame.entry[2][0]);
    OdGeVector3d cy(frame.entry[0][1], frame.entry[1][1], frame.entry[2][1]);
    OdGeVector3d cz(frame.entry[0][2], frame.entry[1][2], frame.entry[2][2]);
    const double sx = cx.length();
    const double sz = cz.length();
    if (sx == 0.0 || sz == 0.0)
        return eInvalidInput;
    const OdGeVector3d normal = cz * (1.0 / sz);
    const OdGeVector3d xAxis = cx * (1.0 / sx);
    const double sy = cy.dotProduct(normal.crossProduct(xAxis));
    OdGePoint3d origin;
    if (OdSmartPtr<OdDbBlockTableRecord> block = OdDbBlockTableRecord::cast(m_block.openObject().get()))
        origin = block->origin();
    m_position = origin;
    m_position.transformBy(frame);
    m_normal = normal;
    const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(m_normal);
    const OdGeVector3d ax(toWorld.entry[0][0], toWorld.entry[1][0], toWorld.entry[2][0]);
    const OdGeVector3d ay(toWorld.entry[0][1], toWorld.entry[1][1], toWorld.entry[2][1]);
    m_rotation = std::atan2(xAxis.dotProduct(ay), xAxis.dotProduct(ax));
    m_scale = OdGeScale3d(sx, sy, sz);
    for (OdDbEntityPtr& attribute : m_attributes)
        attribute->transformBy(transform);
    return eOk;
}

OdResult OdDbBlockReference::getTransformedCopy(const OdGeMatrix3d& transform, OdDbEntityPtr& copy) const
{
    return OdDbEntity::getTransformedCopy(transform, copy);
}

void OdDbBlockReference::addedToDatabase(OdDbDatabase* database)
{
    for (OdDbEntityPtr& attribute : m_attributes)
        if (attribute->objectId().isNull())
            database->addOdDbObject(attribute.get(), objectId());
}

void OdDbMInsertBlock::setGrid(int16_t columns, int16_t rows, double columnSpacing, double rowSpacing)
{
    m_columns = std::max<int16_t>(1, columns);
    m_rows = std::max<int16_t>(1, rows);
    m_columnSpacing = columnSpacing;
    m_rowSpacing = rowSpacing;
}

OdResult OdDbMInsertBlock::explode(OdRxObjectPtrArray& entitySet) const
{
    const OdGeMatrix3d base = blockTransform();
    // The grid runs along the block's turned axes, before its scale.
    const OdGeMatrix3d turn = OdGeMatrix3d::planeToWorld(normal()) * OdGeMatrix3d::rotation(rotation(), OdGeVector3d::kZAxis);
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < m_columns; ++c) {
            OdGeVector3d offset(c * m_columnSpacing, r * m_rowSpacing, 0.0);
            offset.transformBy(turn);
            const OdResult result = explodeWith(OdGeMatrix3d::translation(offset) * base, entitySet);
            if (result != eOk)
                return result;
        }
    return eOk;
}
