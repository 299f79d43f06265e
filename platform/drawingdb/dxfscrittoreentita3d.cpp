// The entities of a model: 3D faces, 3D polylines, polygon meshes and polyface meshes.
// The counts a mesh writes are 16-bit numbers in the file: a mesh beyond them raises
// OdError (the caller splits it), nothing is cut short.
#include "core/globaliunit.h"
#include "platform/drawingdb/dxfscrittoreinterno.h"
#include "platform/drawingdb/oddbface.h"
#include "platform/drawingdb/oddbmesh.h"
#include "platform/drawingdb/oddbpolyline.h"
#include "platform/drawingdb/oderror.h"

namespace {

// The largest count or vertex number a 16-bit group holds.
const int kMassimo16Bit = 32767;

// Accepts up to 32767 and raises from 32768 on. The caller runs it before the first group of the
// mesh is written, and the long parameter lets a size be tested before it is narrowed to int.
void controllaConteggio(const ScrittoreDxf& writer, const OdDbEntity* entity, long count, const char* what)
{
    if (count > kMassimo16Bit)
        throw OdError(eInvalidInput, OdString(("The " + writer.descrizione(entity) + " has " + std::to_string(count) +
                                               " " + what + ", more than the 32767 a DXF file can hold: split it")
                                                  .c_str()));
}

} // namespace

// Tries the four kinds in turn and writes the first that matches. False means that nothing was
// written and the entity is of another kind; a mesh that breaks a rule raises instead of returning
// false.
bool ScrittoreDxf::scriviEntita3d(const OdDbEntity* entity)
{
    if (const OdDbFace* face = OdDbFace::cast(entity).get()) {
        inizioEntita("3DFACE", entity, "AcDbFace");
        int invisible = 0;
        // Corner i goes to point group 10 + i, so the four corners take 10 to 13. Bit i of the
        // mask hides the edge that starts there: with edges 0 and 2 hidden, group 70 gets 1 | 4 =
        // 5.
        for (uint16_t i = 0; i < 4; ++i) {
            OdGePoint3d p;
            face->getVertexAt(i, p);
            m_out.punto(10 + i, p.x, p.y, p.z);
            if (!face->isEdgeVisibleAt(i))
                invisible |= 1 << i;
        }
        m_out.dxfInt(70, invisible);
        return true;
    }
    const uint64_t owner = uint64_t(entity->getDbHandle());
    // Shared by the polyline and both meshes, which differ only in the vertex subclass and flags.
    // Each vertex carries its own handle and names the enclosing entity as owner.
    auto vertice = [&](const OdDbEntity* vertex, const char* subclass, const OdGePoint3d& p, int flags) {
        inizioEntita("VERTEX", vertex, uint64_t(vertex->getDbHandle()), owner, "AcDbVertex");
        // R12 files have no subclass markers, so the second marker is left out there.
        if (!m_r12)
            m_out.subClass(subclass);
        m_out.punto(10, p.x, p.y, p.z);
        m_out.dxfInt(70, flags);
    };
    if (const OdDb3dPolyline* pline = OdDb3dPolyline::cast(entity).get()) {
        inizioEntita("POLYLINE", entity, "AcDb3dPolyline");
        // Group 66 announces that VERTEX records follow, so scriviSeqend must close the run after
        // the last one.
        m_out.dxfInt(66, 1);
        m_out.punto(10, 0.0, 0.0, 0.0);
        const int curve = pline->polyType() != OdDb::k3dSimplePoly ? 4 : 0;
        // 8 marks a 3D polyline, 1 a closed one and 4 a spline fit: a closed quadratic spline
        // gives 8 | 1 | 4 = 13. Group 75 then names the curve, 5 for quadratic and 6 for any other
        // type that is not simple.
        m_out.dxfInt(70, 8 | (pline->isClosed() ? 1 : 0) | curve);
        if (curve)
            m_out.dxfInt(75, pline->polyType() == OdDb::k3dQuadSplinePoly ? 5 : 6);
        for (OdDbObjectIteratorPtr it = pline->vertexIterator(); !it->done(); it->step()) {
            OdDbEntityPtr e = it->entity();
            // 32 marks a 3D polyline vertex. A control point of the spline frame adds 16, giving
            // 48, and a fitted point adds 8, giving 40. Entities of another class in the sequence
            // are passed over.
            if (const OdDb3dPolylineVertex* v = OdDb3dPolylineVertex::cast(e.get()).get())
                vertice(v, "AcDb3dPolylineVertex", v->position(),
                        32 | (v->vertexType() == OdDb::k3dControlVertex ? 16 : v->vertexType() == OdDb::k3dFitVertex ? 8 : 0));
        }
        scriviSeqend(entity);
        return true;
    }
    if (const OdDbPolygonMesh* mesh = OdDbPolygonMesh::cast(entity).get()) {
        controllaConteggio(*this, entity, long(mesh->mSize()), "rows (M size)");
        controllaConteggio(*this, entity, long(mesh->nSize()), "columns (N size)");
        // Both sizes have passed the 16-bit check by now, so the product is at most 1073676289 and
        // fits even a 32-bit long.
        const long expected = long(mesh->mSize()) * long(mesh->nSize());
        // A 3 x 4 mesh must own exactly 12 vertices. The tests for sizes below 1 are needed as
        // well, since an empty 0 x 0 mesh would satisfy the product.
        if (expected != long(mesh->numOwnedVertices()) || mesh->mSize() < 1 || mesh->nSize() < 1)
            throw OdError(eInvalidInput,
                          OdString(("The " + descrizione(entity) + " of " + std::to_string(mesh->mSize()) + " x " +
                                    std::to_string(mesh->nSize()) + " has " + std::to_string(mesh->numOwnedVertices()) +
                                    " vertices: the drawing cannot be written")
                                       .c_str()));
        inizioEntita("POLYLINE", entity, "AcDbPolygonMesh");
        m_out.dxfInt(66, 1);
        m_out.punto(10, 0.0, 0.0, 0.0);
        // 16 marks a polygon mesh, 1 closes it along M and 32 along N, so a mesh closed both ways
        // writes 49.
        m_out.dxfInt(70, 16 | (mesh->isMClosed() ? 1 : 0) | (mesh->isNClosed() ? 32 : 0));
        m_out.dxfInt(71, int(mesh->mSize()));
        m_out.dxfInt(72, int(mesh->nSize()));
        m_out.dxfInt(75, int(mesh->polyMeshType()));
        // No row or column number is written: a vertex's place in the grid rests on the iterator's
        // order alone.
        for (OdDbObjectIteratorPtr it = mesh->vertexIterator(); !it->done(); it->step()) {
            OdDbEntityPtr e = it->entity();
            if (const OdDbPolygonMeshVertex* v = OdDbPolygonMeshVertex::cast(e.get()).get())
                vertice(v, "AcDbPolygonMeshVertex", v->position(), 64);
        }
        scriviSeqend(entity);
        return true;
    }
    if (const OdDbPolyFaceMesh* mesh = OdDbPolyFaceMesh::cast(entity).get()) {
        // Vertices and faces are sorted into two lists because the header needs both counts first
        // and the vertices must all precede the faces.
        std::vector<OdDbEntityPtr> vertices, faces;
        for (OdDbObjectIteratorPtr it = mesh->vertexIterator(); !it->done(); it->step()) {
            OdDbEntityPtr e = it->entity();
            if (OdDbPolyFaceMeshVertex::cast(e.get()))
                vertices.push_back(e);
            else if (OdDbFaceRecord::cast(e.get()))
                faces.push_back(e);
        }
        controllaConteggio(*this, entity, long(vertices.size()), "vertices");
        controllaConteggio(*this, entity, long(faces.size()), "faces");
        // Vertex numbers count from 1, a negative one hides the edge and 0 marks an unused corner.
        // The sign is dropped for the check: with 8 vertices, -8 and 0 pass and 9 raises.
        for (const OdDbEntityPtr& f : faces) {
            const OdDbFaceRecord* face = OdDbFaceRecord::cast(f.get()).get();
            for (int i = 0; i < 4; ++i) {
                const int index = std::abs(int(face->getVertexAt(i)));
                if (index > int(vertices.size()))
                    throw OdError(eInvalidInput, OdString(("A face of the " + descrizione(entity) + " names vertex " +
                                                           std::to_string(index) + " of " +
                                                           std::to_string(vertices.size()) +
                                                           ": the drawing cannot be written")
                                                              .c_str()));
            }
        }
        inizioEntita("POLYLINE", entity, "AcDbPolyFaceMesh");
        m_out.dxfInt(66, 1);
        m_out.punto(10, 0.0, 0.0, 0.0);
        m_out.dxfInt(70, 64);
        m_out.dxfInt(71, int(vertices.size()));
        m_out.dxfInt(72, int(faces.size()));
        // 192 is 128 + 64, a vertex that holds a position; 128 alone, below, marks a face record.
        // The order written here is what the faces' numbers refer to.
        for (const OdDbEntityPtr& e : vertices)
            vertice(e.get(), "AcDbPolyFaceMeshVertex", OdDbPolyFaceMeshVertex::cast(e.get())->position(), 192);
        for (const OdDbEntityPtr& f : faces) {
            const OdDbFaceRecord* face = OdDbFaceRecord::cast(f.get()).get();
            inizioEntita("VERTEX", face, uint64_t(face->getDbHandle()), owner, "AcDbFaceRecord");
            m_out.punto(10, 0.0, 0.0, 0.0);
            m_out.dxfInt(70, 128);
            // The first three corners are written even when 0, the fourth only when used: corners
            // 1, 2, -3, 0 fill groups 71 to 73 and omit 74. Signs are kept, as they carry the edge
            // visibility.
            for (int i = 0; i < 4; ++i)
                if (face->getVertexAt(i) != 0 || i < 3)
                    m_out.dxfInt(71 + i, int(face->getVertexAt(i)));
        }
        scriviSeqend(entity);
        return true;
    }
    return false;
}
