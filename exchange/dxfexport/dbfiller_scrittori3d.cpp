// The 3D writers of the filler: the faces of solids, walls, stairs and slabs as 3D faces
// or closed 3D polylines, and meshes as polygon or polyface meshes. Points go out as
// (x, −y, height) times the length unit's factor; colours are the material's true colour.
#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/rigagridqobject.h"
#include "elements/tipotrymesh.h"
#include "exchange/dxfexport/dbfiller.h"
#include "exchange/dxfexport/dbfiller_comune.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/oddbface.h"
#include "platform/drawingdb/oddbmesh.h"
#include "platform/drawingdb/oddbpolyline.h"
#include "platform/drawingdb/oddbvertex.h"
#include "view3d/cspliface.h"

#include <QColor>

#include <algorithm>
#include <array>
#include <vector>

namespace {
// A 3D face carries three or four corners; parts with more are tessellated first, or go out as
// closed polylines.
constexpr int kLatiTriangolo = 3;
constexpr int kLatiQuadrilatero = 4;
// Mesh sizes and the vertex numbers of face records are 16-bit signed in the file.
constexpr qsizetype kMassimoVerticiMesh = 32767;

// A point of the plan (scene centimetres) at an absolute height, in drawing units.
OdGePoint3d puntoModello3D(QPointF p, double quota, double fattore)
{
    return OdGePoint3d(p.x() * fattore, -p.y() * fattore, quota * fattore);
}

// Vertex i of a part on a floor at `quotaPiano`.
OdGePoint3d verticeParte(const tipoParteSpli& parte, qsizetype i, double quotaPiano, double fattore)
{
    return puntoModello3D(parte.punti.at(i), quotaPiano + parte.quota + parte.quote.value(i), fattore);
}

// The material's colour; light grey without a material.
OdCmColor coloreMateriale3D(const CTipoMateriale* materiale)
{
    const QColor colore = materiale ? materiale->coloreMatRGB : QColor(Qt::lightGray);
    OdCmColor risultato;
    risultato.setRGB(uint8_t(colore.red()), uint8_t(colore.green()), uint8_t(colore.blue()));
    return risultato;
}

// Model space is opened for writing at each call and closed again when the smart pointer goes out
// of scope, so no caller holds it open between entities.
void aggiungiAlModello(OdDbDatabase* pDb, OdDbEntity* entita)
{
    OdDbBlockTableRecordPtr modello = pDb->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
    modello->appendOdDbEntity(entita);
}
} // namespace

// ---- faces ------------------------------------------------------------------------------

void DbFiller::append3dFace(OdDbDatabase* pDb, const OdGePoint3d* corners, int count, const OdCmColor& color)
{
    OdDbFacePtr face = OdDbFace::createObject();
    face->setColor(color, false);
    face->setLayer(m_currentLayerId, false);
    for (uint16_t i = 0; i < kLatiTriangolo; ++i) {
        face->setVertexAt(i, corners[i]);
        face->setEdgeVisibleAt(i, true);
    }
    const bool triangolo = count == kLatiTriangolo;
    // The entity has four corner slots, so a triangle repeats its third corner in the last one: A,
    // B, C is stored as A, B, C, C.
    face->setVertexAt(3, corners[triangolo ? 2 : 3]);
    face->setEdgeVisibleAt(3, !triangolo);
    aggiungiAlModello(pDb, face);
}

// Turns one part of three or four points into a single 3D face. Any other count is logged and
// skipped, since the corner array has room for four and append3dFace reads at least three. Larger
// parts must come through write3dFace, which splits them first.
void DbFiller::addFace(const tipoParteSpli& face, CTipoLucRec* floor, MainWindow* win, OdDbDatabase* pDb)
{
    const qsizetype count = face.punti.size();
    if (count != kLatiTriangolo && count != kLatiQuadrilatero) {
        qCWarning(logScambio) << "faccia 3D di" << count << "vertici non scritta";
        return;
    }
    // Without a floor the heights are taken from zero.
    const double quotaPiano = floor ? floor->getQuotaLuc() : 0.0;
    const double fattore = dbfiller::fattoreDisegno(win);
    std::array<OdGePoint3d, kLatiQuadrilatero> corners;
    for (qsizetype i = 0; i < count; ++i)
        corners[size_t(i)] = verticeParte(face, i, quotaPiano, fattore);
    append3dFace(pDb, corners.data(), int(count), coloreMateriale3D(face.materiale));
}

// Chooses by vertex count: fewer than three points enclose no area and are dropped silently, three
// or four go straight to addFace, and more are tessellated, with each resulting triangle sent
// through addFace. A part of six points therefore never becomes a single face.
void DbFiller::write3dFace(const tipoParteSpli& face, OdDbDatabase* pDb, MainWindow* win, CTipoLucRec* floor)
{
    const qsizetype count = face.punti.size();
    if (count < kLatiTriangolo)
        return;
    if (count <= kLatiQuadrilatero) {
        addFace(face, floor, win, pDb);
        return;
    }
    CSpliFace builder(kSpliTriangoli, false);
    // Each triangle is taken by value because its elevation is changed before it is written.
    for (tipoParteSpli triangle : builder.splitFace(face, QString(), true)) {
        // The tessellation starts from an empty template: the part's base elevation
        // would be lost.
        triangle.quota = face.quota;
        addFace(triangle, floor, win, pDb);
    }
}

// Writes the outline of a part as one closed 3D polyline, without tessellation, so a part of 24
// points stays one entity. It takes the floor's elevation as a number, already resolved by the
// caller.
void DbFiller::write3dPolylineFace(const tipoParteSpli& face, OdDbDatabase* pDb, MainWindow* win,
                                   double floorElevation)
{
    const double fattore = dbfiller::fattoreDisegno(win);
    OdDb3dPolylinePtr polyline = OdDb3dPolyline::createObject();
    polyline->setColor(coloreMateriale3D(face.materiale), true);
    polyline->setLayer(m_currentLayerId, false, false);
    // The closed flag draws the last side, so the first point is not repeated at the end.
    polyline->makeClosed();
    // Every vertex, however many: the vertices are entities of their own in the file and
    // their number is not stored in 16 bits.
    for (qsizetype i = 0; i < face.punti.size(); ++i) {
        OdDb3dPolylineVertexPtr vertex = OdDb3dPolylineVertex::createObject();
        // The vertex stays open through its smart pointer after being appended, which is why its
        // position can still be set on the next line.
        polyline->appendVertex(vertex);
        vertex->setPosition(verticeParte(face, i, floorElevation, fattore));
    }
    aggiungiAlModello(pDb, polyline);
}

// ---- elements through the mesh builder ----------------------------------------------------

void DbFiller::writeSolid3D(CTipiElementi* element, PartiFacce rule, const EntrataBuilder& entry,
                            OdDbDatabase* pDb, CTipoLucRec* floor)
{
    MainWindow* win = element->myDocument();
    // In polyline mode the rule plays no role: the builder is asked for polygons and every part is
    // written whatever its vertex count, because a polyline has no limit of four corners.
    if (!m_splitter) {
        CSpliFace builder(kSpliPoligoni, false);
        const double quotaPiano = floor ? floor->getQuotaLuc() : 0.0;
        for (const tipoParteSpli& part : entry(builder))
            write3dPolylineFace(part, pDb, win, quotaPiano);
        return;
    }
    // The rule sets both the builder's mode and the filter below. With kTreOQuattroLati polygons
    // are requested, so a four-sided part stays one face instead of two triangles; the other rule
    // requests triangles.
    CSpliFace builder(rule == PartiFacce::kTreOQuattroLati ? kSpliPoligoni : kSpliTriangoli, false);
    const QList<tipoParteSpli> parts = entry(builder);
    for (const tipoParteSpli& part : parts) {
        const qsizetype count = part.punti.size();
        // Only this rule drops parts by count. Under kTutte a part with more than four points
        // still reaches write3dFace, which tessellates it.
        if (rule == PartiFacce::kTreOQuattroLati && count != kLatiTriangolo && count != kLatiQuadrilatero)
            continue;
        write3dFace(part, pDb, win, floor);
    }
}

void DbFiller::writeCylinder3D(CTipiElementi* element, OdDbDatabase* pDb, CTipoLucRec* floor)
{
    // The cast also serves as the type check: an element of another class, or a null one, writes
    // nothing. The other element writers below rely on the same test.
    if (auto* ellipse = dynamic_cast<CTipoEllisseRec*>(element))
        writeSolid3D(element, PartiFacce::kTutte,
                     [ellipse](CSpliFace& b) -> QList<tipoParteSpli>& { return b.splitCylinder(ellipse); }, pDb,
                     floor);
}

void DbFiller::writeCone3D(CTipiElementi* element, OdDbDatabase* pDb, CTipoLucRec* floor)
{
    if (auto* ellipse = dynamic_cast<CTipoEllisseRec*>(element))
        writeSolid3D(element, PartiFacce::kTutte,
                     [ellipse](CSpliFace& b) -> QList<tipoParteSpli>& { return b.splitCone(ellipse); }, pDb, floor);
}

void DbFiller::writeBox3D(CTipiElementi* element, OdDbDatabase* pDb, CTipoLucRec* floor)
{
    if (auto* rect = dynamic_cast<CTipoRetRec*>(element))
        writeSolid3D(element, PartiFacce::kTreOQuattroLati,
                     [rect](CSpliFace& b) -> QList<tipoParteSpli>& { return b.splitCube(rect); }, pDb, floor);
}

void DbFiller::writePyramid3D(CTipiElementi* element, OdDbDatabase* pDb, CTipoLucRec* floor)
{
    if (auto* rect = dynamic_cast<CTipoRetRec*>(element))
        writeSolid3D(element, PartiFacce::kTreOQuattroLati,
                     [rect](CSpliFace& b) -> QList<tipoParteSpli>& { return b.splitPyramid(rect); }, pDb, floor);
}

void DbFiller::writeWall3D(CTipiElementi* element, OdDbDatabase* pDb, CTipoLucRec* floor)
{
    if (auto* wall = dynamic_cast<CTipoMurRec*>(element))
        writeSolid3D(element, PartiFacce::kTutte,
                     [wall](CSpliFace& b) -> QList<tipoParteSpli>& { return b.splitWall(wall, false); }, pDb,
                     floor);
}

void DbFiller::writeStair3D(CTipiElementi* element, OdDbDatabase* pDb, CTipoLucRec* floor)
{
    if (auto* stair = dynamic_cast<CTipoScalaRec*>(element))
        writeSolid3D(element, PartiFacce::kTutte,
                     [stair](CSpliFace& b) -> QList<tipoParteSpli>& { return b.splitStair(stair); }, pDb, floor);
}

void DbFiller::writeSlab3D(CTipiElementi* element, OdDbDatabase* pDb, CTipoLucRec* floor)
{
    if (auto* slab = dynamic_cast<CTipoSolSpezRec*>(element))
        writeSolid3D(element, PartiFacce::kTutte,
                     [slab](CSpliFace& b) -> QList<tipoParteSpli>& { return b.splitSlab(slab); }, pDb, floor);
}

// ---- meshes -----------------------------------------------------------------------------

void DbFiller::writeGridMesh3D(CTipoMeshRec* mesh, OdDbDatabase* pDb)
{
    const QList<RigaGridQObject*>& rows = mesh->m_rigaGrid;
    if (rows.isEmpty() || !rows.first() || rows.first()->poly.isEmpty())
        return;
    const double fattore = dbfiller::fattoreDisegno(mesh->myDocument());
    const double quotaMesh = mesh->calcolaQuota();
    // The first row sets the width the others are compared with.
    const qsizetype columns = rows.first()->poly.size();
    std::vector<std::vector<OdGePoint3d>> points;
    points.reserve(size_t(rows.size()));
    bool regular = true;
    for (const RigaGridQObject* row : rows) {
        // A null row leaves an empty line in its place, so row positions are kept; as the width is
        // at least 1, it also marks the grid as irregular.
        std::vector<OdGePoint3d> line;
        if (row) {
            line.reserve(size_t(row->poly.size()));
            // Row points are in the mesh's own coordinates and must be mapped to the scene before
            // conversion. A missing height in zgrid counts as 0 above the mesh's elevation.
            for (qsizetype j = 0; j < row->poly.size(); ++j)
                line.push_back(puntoModello3D(mesh->mapToScene(row->poly.at(j)), quotaMesh + row->zgrid.value(j),
                                              fattore));
        }
        regular = regular && qsizetype(line.size()) == columns;
        points.push_back(std::move(line));
    }
    const OdCmColor color = coloreMateriale3D(mesh->materiale());
    if (!regular || rows.size() > kMassimoVerticiMesh || columns > kMassimoVerticiMesh) {
        // A polygon mesh is a full M x N grid of at most 32767 a side: anything else goes out
        // as the faces of its cells, nothing cut off.
        qCInfo(logScambio) << "mesh" << rows.size() << "x" << columns << "scritta come facce 3D";
        // Written as r + 1 < size because the sizes are unsigned: size - 1 would wrap round on an
        // empty list. The column loop follows the same form, where n can be 0 next to a null row.
        for (size_t r = 0; r + 1 < points.size(); ++r) {
            const std::vector<OdGePoint3d>& a = points[r];
            const std::vector<OdGePoint3d>& b = points[r + 1];
            // The shorter row bounds the index, so neither a[j + 1] nor b[j + 1] is read past its
            // end.
            const size_t n = std::min(a.size(), b.size());
            for (size_t j = 0; j + 1 < n; ++j) {
                // The corners run round the cell: along row r, then back along row r + 1. Taking
                // both rows in the same direction would give a self-crossing face.
                const OdGePoint3d cell[kLatiQuadrilatero] = {a[j], a[j + 1], b[j + 1], b[j]};
                append3dFace(pDb, cell, kLatiQuadrilatero, color);
            }
        }
        return;
    }
    OdDbPolygonMeshPtr polygonMesh = OdDbPolygonMesh::createObject();
    polygonMesh->setColor(color, true);
    polygonMesh->setLayer(m_currentLayerId, false, false);
    aggiungiAlModello(pDb, polygonMesh);
    // N is the number of points in a row and M the number of rows. The vertices carry no indices,
    // so they must be appended row by row to match: with 3 rows of 4 points, point 2 of row 1 is
    // the vertex at position 1 * 4 + 2 = 6, counting from zero.
    polygonMesh->setNSize(int(columns));
    polygonMesh->setMSize(int(rows.size()));
    for (const std::vector<OdGePoint3d>& line : points) {
        for (const OdGePoint3d& p : line) {
            OdDbPolygonMeshVertexPtr vertex = OdDbPolygonMeshVertex::createObject();
            vertex->setPosition(p);
            polygonMesh->appendVertex(vertex);
        }
    }
}

void DbFiller::writeTriMesh3D(CTipoMeshRec* mesh, OdDbDatabase* pDb)
{
    const double fattore = dbfiller::fattoreDisegno(mesh->myDocument());
    const double quotaMesh = mesh->calcolaQuota();
    std::vector<OdGePoint3d> vertices;
    vertices.reserve(size_t(mesh->vertici.size()));
    for (qsizetype i = 0; i < mesh->vertici.size(); ++i)
        vertices.push_back(
            puntoModello3D(mesh->mapToScene(mesh->vertici.at(i)), quotaMesh + mesh->ztry.value(i), fattore));
    // A triangle naming a vertex the mesh does not have would make a face record that
    // points nowhere: it is left out.
    std::vector<std::array<int, kLatiTriangolo>> triangles;
    triangles.reserve(size_t(mesh->triMesh.size()));
    // Null entries are left out as well, and the warning below counts them together with the
    // triangles whose indices are out of range.
    for (const TipoTryMesh* t : mesh->triMesh) {
        if (t && t->indiciEntro(mesh->vertici.size()))
            triangles.push_back({t->pointIndices[0], t->pointIndices[1], t->pointIndices[2]});
    }
    if (triangles.size() < size_t(mesh->triMesh.size()))
        qCWarning(logScambio) << "mesh:" << mesh->triMesh.size() - qsizetype(triangles.size())
                              << "triangoli con vertici inesistenti non scritti";
    const OdCmColor color = coloreMateriale3D(mesh->materiale());
    // At the limit itself the mesh still fits: the last of 32767 vertices has index 32766 and is
    // written as number 32767.
    if (qsizetype(vertices.size()) > kMassimoVerticiMesh || qsizetype(triangles.size()) > kMassimoVerticiMesh) {
        // Vertex numbers beyond 16 bits cannot be written in a face record: one 3D face
        // per triangle instead.
        qCInfo(logScambio) << "mesh di" << vertices.size() << "vertici scritta come facce 3D";
        for (const auto& t : triangles) {
            // The indices were checked when the triangles were collected, so they can be used
            // directly here.
            const OdGePoint3d corners[kLatiTriangolo] = {vertices[size_t(t[0])], vertices[size_t(t[1])],
                                                          vertices[size_t(t[2])]};
            append3dFace(pDb, corners, kLatiTriangolo, color);
        }
        return;
    }
    OdDbPolyFaceMeshPtr faceMesh = OdDbPolyFaceMesh::createObject();
    faceMesh->setColor(color, true);
    faceMesh->setLayer(m_currentLayerId, false, false);
    aggiungiAlModello(pDb, faceMesh);
    // All the vertices go in before the face records, in the order the records number them.
    for (const OdGePoint3d& p : vertices) {
        OdDbPolyFaceMeshVertexPtr vertex = OdDbPolyFaceMeshVertex::createObject();
        vertex->setPosition(p);
        faceMesh->appendVertex(vertex);
    }
    for (const auto& t : triangles) {
        // Face records count vertices from 1, so the triangle 0, 4, 7 is stored as 1, 5, 8. The
        // shift also keeps every number above zero: a negative number would hide the edge, and 0
        // means no vertex.
        OdDbFaceRecordPtr record = OdDbFaceRecord::createObject();
        for (int k = 0; k < kLatiTriangolo; ++k)
            record->setVertexAt(k, t[size_t(k)] + 1);
        // Zero in the fourth slot marks the record as a triangle.
        record->setVertexAt(kLatiTriangolo, 0);
        faceMesh->appendFaceRecord(record);
    }
}
