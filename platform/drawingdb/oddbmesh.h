// Meshes of the old-style polyline: the polygon mesh (an M x N grid of vertices, open
// or closed in each direction) and the polyface mesh (vertices followed by face
// records, in the order the vertex iterator gives them).
#ifndef ODDBMESH_H
#define ODDBMESH_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbpolyline.h"

class OdDbPolygonMesh : public OdDbEntity, public OdDbVertexOwner
{
    ODDB_DB_CLASS(OdDbPolygonMesh)
public:
    OdDbPolygonMesh() = default;

    OdDb::PolyMeshType polyMeshType() const { return m_type; }
    void setPolyMeshType(OdDb::PolyMeshType type) { m_type = type; }
    // Rows and columns of vertices. A DXF file holds at most 32767 of each: the writer
    // refuses a larger mesh rather than cut its count short.
    int mSize() const { return m_mSize; }
    void setMSize(int size) { m_mSize = size; }
    int nSize() const { return m_nSize; }
    void setNSize(int size) { m_nSize = size; }
    bool isMClosed() const { return m_mClosed; }
    bool isNClosed() const { return m_nClosed; }
    void makeMClosed() { m_mClosed = true; }
    void makeMOpen() { m_mClosed = false; }
    void makeNClosed() { m_nClosed = true; }
    void makeNOpen() { m_nClosed = false; }
    OdDbObjectId appendVertex(OdDbPolygonMeshVertex* vertex);

    OdResult transformBy(const OdGeMatrix3d& transform) override;
    void addedToDatabase(OdDbDatabase* database) override;

private:
    OdDbPolygonMesh(const OdDbPolygonMesh& other) = default;

    OdDb::PolyMeshType m_type = OdDb::kSimpleMesh;
    int m_mSize = 0;
    int m_nSize = 0;
    bool m_mClosed = false;
    bool m_nClosed = false;
};
using OdDbPolygonMeshPtr = OdSmartPtr<OdDbPolygonMesh>;

class OdDbPolyFaceMesh : public OdDbEntity, public OdDbVertexOwner
{
    ODDB_DB_CLASS(OdDbPolyFaceMesh)
public:
    OdDbPolyFaceMesh() = default;

    int numVertices() const;
    int numFaces() const;
    OdDbObjectId appendVertex(OdDbPolyFaceMeshVertex* vertex);
    OdDbObjectId appendFaceRecord(OdDbFaceRecord* face);

    OdResult transformBy(const OdGeMatrix3d& transform) override;
    void addedToDatabase(OdDbDatabase* database) override;

private:
    OdDbPolyFaceMesh(const OdDbPolyFaceMesh& other) = default;
};
using OdDbPolyFaceMeshPtr = OdSmartPtr<OdDbPolyFaceMesh>;

#endif // ODDBMESH_H
