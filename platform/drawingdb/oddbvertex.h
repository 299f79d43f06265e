// Vertices of the old-style polylines and meshes, each an entity owned by its polyline:
// 2D polyline vertices (in the polyline's plane, with bulge), 3D polyline vertices,
// polygon mesh vertices, polyface mesh vertices and the face records that join them.
#ifndef ODDBVERTEX_H
#define ODDBVERTEX_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbentity.h"

class OdDbVertex : public OdDbEntity
{
    ODDB_RX_CLASS(OdDbVertex)
protected:
    OdDbVertex() = default;
    OdDbVertex(const OdDbVertex& other) = default;
};
using OdDbVertexPtr = OdSmartPtr<OdDbVertex>;

class OdDb2dVertex : public OdDbVertex
{
    ODDB_DB_CLASS(OdDb2dVertex)
public:
    OdDb2dVertex() = default;

    // The position in the plane of the polyline (z is the polyline's elevation).
    OdGePoint3d position() const { return m_position; }
    void setPosition(const OdGePoint3d& position) { m_position = position; }
    OdDb::Vertex2dType vertexType() const { return m_type; }
    void setVertexType(OdDb::Vertex2dType type) { m_type = type; }
    double bulge() const { return m_bulge; }
    void setBulge(double bulge) { m_bulge = bulge; }
    double startWidth() const { return m_startWidth; }
    double endWidth() const { return m_endWidth; }
    void setWidths(double start, double end)
    {
        m_startWidth = start;
        m_endWidth = end;
    }
    OdResult transformBy(const OdGeMatrix3d& transform) override;

private:
    OdDb2dVertex(const OdDb2dVertex& other) = default;

    OdGePoint3d m_position;
    OdDb::Vertex2dType m_type = OdDb::k2dVertex;
    double m_bulge = 0.0;
    double m_startWidth = 0.0;
    double m_endWidth = 0.0;
};
using OdDb2dVertexPtr = OdSmartPtr<OdDb2dVertex>;

class OdDb3dPolylineVertex : public OdDbVertex
{
    ODDB_DB_CLASS(OdDb3dPolylineVertex)
public:
    OdDb3dPolylineVertex() = default;

    OdGePoint3d position() const { return m_position; }
    void setPosition(const OdGePoint3d& position) { m_position = position; }
    OdDb::Vertex3dType vertexType() const { return m_type; }
    void setVertexType(OdDb::Vertex3dType type) { m_type = type; }
    OdResult transformBy(const OdGeMatrix3d& transform) override;

private:
    OdDb3dPolylineVertex(const OdDb3dPolylineVertex& other) = default;

    OdGePoint3d m_position;
    OdDb::Vertex3dType m_type = OdDb::k3dSimpleVertex;
};
using OdDb3dPolylineVertexPtr = OdSmartPtr<OdDb3dPolylineVertex>;

class OdDbPolygonMeshVertex : public OdDbVertex
{
    ODDB_DB_CLASS(OdDbPolygonMeshVertex)
public:
    OdDbPolygonMeshVertex() = default;

    OdGePoint3d position() const { return m_position; }
    void setPosition(const OdGePoint3d& position) { m_position = position; }
    OdDb::Vertex3dType vertexType() const { return m_type; }
    void setVertexType(OdDb::Vertex3dType type) { m_type = type; }
    OdResult transformBy(const OdGeMatrix3d& transform) override;

private:
    OdDbPolygonMeshVertex(const OdDbPolygonMeshVertex& other) = default;

    OdGePoint3d m_position;
    OdDb::Vertex3dType m_type = OdDb::k3dSimpleVertex;
};
using OdDbPolygonMeshVertexPtr = OdSmartPtr<OdDbPolygonMeshVertex>;

class OdDbPolyFaceMeshVertex : public OdDbVertex
{
    ODDB_DB_CLASS(OdDbPolyFaceMeshVertex)
public:
    OdDbPolyFaceMeshVertex() = default;

    OdGePoint3d position() const { return m_position; }
    void setPosition(const OdGePoint3d& position) { m_position = position; }
    OdResult transformBy(const OdGeMatrix3d& transform) override;

private:
    OdDbPolyFaceMeshVertex(const OdDbPolyFaceMeshVertex& other) = default;

    OdGePoint3d m_position;
};
using OdDbPolyFaceMeshVertexPtr = OdSmartPtr<OdDbPolyFaceMeshVertex>;

// Up to four vertex numbers, counted from 1, negative where the edge that starts
// there is invisible; 0 where the face has fewer corners.
class OdDbFaceRecord : public OdDbVertex
{
    ODDB_DB_CLASS(OdDbFaceRecord)
public:
    OdDbFaceRecord() = default;

    // Raise OdError_InvalidIndex outside 0..3.
    int getVertexAt(int faceIndex) const;
    void setVertexAt(int faceIndex, int vertexIndex);
    bool isEdgeVisibleAt(int faceIndex) const { return getVertexAt(faceIndex) > 0; }
    OdResult transformBy(const OdGeMatrix3d& transform) override;

private:
    OdDbFaceRecord(const OdDbFaceRecord& other) = default;

    int m_vertices[4] = {0, 0, 0, 0};
};
using OdDbFaceRecordPtr = OdSmartPtr<OdDbFaceRecord>;

#endif // ODDBVERTEX_H
