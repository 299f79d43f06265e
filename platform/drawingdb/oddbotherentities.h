// Entities the import reads only as classes (they convert to nothing), kept with the
// data that names what they are: viewports, leaders, multi-lines, tables, OLE frames,
// shapes, feature control frames, arc-aligned texts and subdivision meshes.
#ifndef ODDBOTHERENTITIES_H
#define ODDBOTHERENTITIES_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbblockreference.h"
#include "platform/drawingdb/oddbentity.h"

class OdDbViewport : public OdDbEntity
{
    ODDB_DB_CLASS(OdDbViewport)
public:
    OdDbViewport() = default;

    OdGePoint3d centerPoint() const { return m_center; }
    void setCenterPoint(const OdGePoint3d& center) { m_center = center; }
    double width() const { return m_width; }
    double height() const { return m_height; }
    void setSize(double width, double height)
    {
        m_width = width;
        m_height = height;
    }
    int16_t number() const { return m_number; }
    void setNumber(int16_t number) { m_number = number; }
    OdResult transformBy(const OdGeMatrix3d& transform) override;

private:
    OdDbViewport(const OdDbViewport& other) = default;

    OdGePoint3d m_center;
    double m_width = 0.0;
    double m_height = 0.0;
    int16_t m_number = 0;
};
using OdDbViewportPtr = OdSmartPtr<OdDbViewport>;

// What the entities kept as a list of points share (leader, multi-line).
class OdDbPointListEntity : public OdDbEntity
{
    ODDB_RX_CLASS(OdDbPointListEntity)
public:
    int numVertices() const { return m_points.length(); }
    OdGePoint3d vertexAt(int index) const { return m_points[size_t(index)]; }
    void appendVertex(const OdGePoint3d& point) { m_points.append(point); }
    OdResult transformBy(const OdGeMatrix3d& transform) override;

protected:
    OdDbPointListEntity() = default;
    OdDbPointListEntity(const OdDbPointListEntity& other) = default;

private:
    OdGePoint3dArray m_points;
};

class OdDbLeader : public OdDbPointListEntity
{
    ODDB_DB_CLASS(OdDbLeader)
public:
    OdDbLeader() = default;

private:
    OdDbLeader(const OdDbLeader& other) = default;
};
using OdDbLeaderPtr = OdSmartPtr<OdDbLeader>;

class OdDbMline : public OdDbPointListEntity
{
    ODDB_DB_CLASS(OdDbMline)
public:
    OdDbMline() = default;

private:
    OdDbMline(const OdDbMline& other) = default;
};
using OdDbMlinePtr = OdSmartPtr<OdDbMline>;

// A table draws itself through a block, as a block reference does.
class OdDbTable : public OdDbBlockReference
{
    ODDB_DB_CLASS(OdDbTable)
public:
    OdDbTable() = default;

private:
    OdDbTable(const OdDbTable& other) = default;
};
using OdDbTablePtr = OdSmartPtr<OdDbTable>;

// Entities placed by one point and a text or name.
class OdDbPlacedEntity : public OdDbEntity
{
    ODDB_RX_CLASS(OdDbPlacedEntity)
public:
    OdGePoint3d position() const { return m_position; }
    void setPosition(const OdGePoint3d& position) { m_position = position; }
    OdString name() const { return m_name; }
    void setName(const OdString& name) { m_name = name; }
    OdResult transformBy(const OdGeMatrix3d& transform) override;

protected:
    OdDbPlacedEntity() = default;
    OdDbPlacedEntity(const OdDbPlacedEntity& other) = default;

private:
    OdGePoint3d m_position;
    OdString m_name;
};

class OdDbOle2Frame : public OdDbPlacedEntity
{
    ODDB_DB_CLASS(OdDbOle2Frame)
public:
    OdDbOle2Frame() = default;

private:
    OdDbOle2Frame(const OdDbOle2Frame& other) = default;
};

class OdDbShape : public OdDbPlacedEntity
{
    ODDB_DB_CLASS(OdDbShape)
public:
    OdDbShape() = default;

private:
    OdDbShape(const OdDbShape& other) = default;
};

class OdDbFcf : public OdDbPlacedEntity
{
    ODDB_DB_CLASS(OdDbFcf)
public:
    OdDbFcf() = default;

private:
    OdDbFcf(const OdDbFcf& other) = default;
};

class OdDbArcAlignedText : public OdDbPlacedEntity
{
    ODDB_DB_CLASS(OdDbArcAlignedText)
public:
    OdDbArcAlignedText() = default;

private:
    OdDbArcAlignedText(const OdDbArcAlignedText& other) = default;
};

class OdDbSubDMesh : public OdDbPointListEntity
{
    ODDB_DB_CLASS(OdDbSubDMesh)
public:
    OdDbSubDMesh() = default;

private:
    OdDbSubDMesh(const OdDbSubDMesh& other) = default;
};

#endif // ODDBOTHERENTITIES_H
