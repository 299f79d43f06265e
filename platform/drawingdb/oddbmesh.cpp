/*
 * Moves the vertices of old-style polylines and meshes, and lets the two mesh classes own and
 * count theirs. A mesh keeps its vertices in the list it inherits from OdDbVertexOwner; appending,
 * transforming and entering the database all go through that list. A polyface mesh puts its face
 * records in the same list, so vertices and faces are told apart by type.
 */
#include "platform/drawingdb/oddbmesh.h"

#include "core/globaliunit.h"

OdResult OdDb2dVertex::transformBy(const OdGeMatrix3d& transform)
{
    // A vertex alone is moved in its plane coordinates; its polyline moves it properly.
    m_position.transformBy(transform);
    return eOk;
}

OdResult OdDb3dPolylineVertex::transformBy(const OdGeMatrix3d& transform)
{
    m_position.transformBy(transform);
    return eOk;
}

OdResult OdDbPolygonMeshVertex::transformBy(const OdGeMatrix3d& transform)
{
    m_position.transformBy(transform);
    return eOk;
}

OdResult OdDbPolyFaceMeshVertex::transformBy(const OdGeMatrix3d& transform)
{
    m_position.transformBy(transform);
    return eOk;
}

int OdDbFaceRecord::getVertexAt(int faceIndex) const
{
    // A face record has four slots, 0 to 3; the index is checked before the array is touched.
    if (faceIndex < 0 || faceIndex > 3)
        throw OdError_InvalidIndex();
    return m_vertices[faceIndex];
}

void OdDbFaceRecord::setVertexAt(int faceIndex, int vertexIndex)
{
    if (faceIndex < 0 || faceIndex > 3)
        throw OdError_InvalidIndex();
    m_vertices[faceIndex] = vertexIndex;
}

OdResult OdDbFaceRecord::transformBy(const OdGeMatrix3d& transform)
{
    // A face holds vertex indexes and no coordinates, so a move leaves it unchanged. It still
    // answers eOk, so a caller can treat it like a vertex.
    Q_UNUSED(transform)
    return eOk;
}

OdDbObjectId OdDbPolygonMesh::appendVertex(OdDbPolygonMeshVertex* vertex)
{
    appendOwnedVertex(this, vertex);
    return vertex->objectId();
}

OdResult OdDbPolygonMesh::transformBy(const OdGeMatrix3d& transform)
{
    transformVertices(transform);
    return eOk;
}

void OdDbPolygonMesh::addedToDatabase(OdDbDatabase* database)
{
    // Passes on the id of the mesh, which must therefore be assigned before this call.
    addVerticesToDatabase(database, objectId());
}

int OdDbPolyFaceMesh::numVertices() const
{
    // Counted afresh by walking the list on each call, so keep the result rather than call this in
    // a loop condition.
    int count = 0;
    for (const OdDbEntityPtr& vertex : ownedVertices())
        if (OdDbPolyFaceMeshVertex::cast(vertex.get()))
            ++count;
    return count;
}

int OdDbPolyFaceMesh::numFaces() const
{
    int count = 0;
    for (const OdDbEntityPtr& vertex : ownedVertices())
        if (OdDbFaceRecord::cast(vertex.get()))
            ++count;
    return count;
}

OdDbObjectId OdDbPolyFaceMesh::appendVertex(OdDbPolyFaceMeshVertex* vertex)
{
    appendOwnedVertex(this, vertex);
    return vertex->objectId();
}

OdDbObjectId OdDbPolyFaceMesh::appendFaceRecord(OdDbFaceRecord* face)
{
    appendOwnedVertex(this, face);
    return face->objectId();
}

OdResult OdDbPolyFaceMesh::transformBy(const OdGeMatrix3d& transform)
{
    transformVertices(transform);
    return eOk;
}

void OdDbPolyFaceMesh::addedToDatabase(OdDbDatabase* database)
{
    addVerticesToDatabase(database, objectId());
}
