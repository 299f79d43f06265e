// A block reference: places the entities of a block record at a position, turned and
// scaled, in the plane of its normal, with the attributes it owns. explode gives
// copies of the block's entities placed as the reference places them (attribute
// definitions included, the reference's attributes not), outside the database.
// A multiple insert repeats the block in rows and columns.
#ifndef ODDBBLOCKREFERENCE_H
#define ODDBBLOCKREFERENCE_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbobjectiterator.h"
#include "platform/drawingdb/oddbtext.h"

#include <vector>

class OdDbBlockReference : public OdDbEntity
{
    ODDB_DB_CLASS(OdDbBlockReference)
public:
    OdDbBlockReference() = default;

    OdDbObjectId blockTableRecord() const { return m_block; }
    void setBlockTableRecord(const OdDbObjectId& block) { m_block = block; }
    OdGePoint3d position() const { return m_position; }
    void setPosition(const OdGePoint3d& position) { m_position = position; }
    double rotation() const { return m_rotation; }
    void setRotation(double rotation) { m_rotation = rotation; }
    OdGeScale3d scaleFactors() const { return m_scale; }
    void setScaleFactors(const OdGeScale3d& scale) { m_scale = scale; }
    OdGeVector3d normal() const { return m_normal; }
    void setNormal(const OdGeVector3d& normal) { m_normal = normal; }
    // Block coordinates to world coordinates (the block's origin goes to the position).
    OdGeMatrix3d blockTransform() const;

    OdDbObjectIteratorPtr attributeIterator() const;
    OdDbObjectId appendAttribute(OdDbAttribute* attribute);

    OdResult explode(OdRxObjectPtrArray& entitySet) const override;
    OdResult transformBy(const OdGeMatrix3d& transform) override;
    OdResult getTransformedCopy(const OdGeMatrix3d& transform, OdDbEntityPtr& copy) const override;
    void addedToDatabase(OdDbDatabase* database) override;

protected:
    OdDbBlockReference(const OdDbBlockReference& other);
    // The block's entities placed by `transform`, appended to `entitySet`.
    OdResult explodeWith(const OdGeMatrix3d& transform, OdRxObjectPtrArray& entitySet) const;

private:
    OdDbObjectId m_block;
    OdGePoint3d m_position;
    double m_rotation = 0.0;
    OdGeScale3d m_scale;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
    std::vector<OdDbEntityPtr> m_attributes;
};
using OdDbBlockReferencePtr = OdSmartPtr<OdDbBlockReference>;

class OdDbMInsertBlock : public OdDbBlockReference
{
    ODDB_DB_CLASS(OdDbMInsertBlock)
public:
    OdDbMInsertBlock() = default;

    int16_t columns() const { return m_columns; }
    int16_t rows() const { return m_rows; }
    double columnSpacing() const { return m_columnSpacing; }
    double rowSpacing() const { return m_rowSpacing; }
    void setGrid(int16_t columns, int16_t rows, double columnSpacing, double rowSpacing);

    OdResult explode(OdRxObjectPtrArray& entitySet) const override;

private:
    OdDbMInsertBlock(const OdDbMInsertBlock& other) = default;

    int16_t m_columns = 1;
    int16_t m_rows = 1;
    double m_columnSpacing = 0.0;
    double m_rowSpacing = 0.0;
};
using OdDbMInsertBlockPtr = OdSmartPtr<OdDbMInsertBlock>;

#endif // ODDBBLOCKREFERENCE_H
