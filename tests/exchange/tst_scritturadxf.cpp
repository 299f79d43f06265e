// The drawing database written as DXF, release 12 and 2000: every entity kind the
// exports make opens in ezdxf with a clean audit and reads back the same through our
// own reader; what release 12 cannot hold is left out and counted; what cannot be
// written whole raises before a byte reaches the device.
#include "tests/drawingdb/toolkitprova.h"
#include "tests/exchange/letturaezdxf.h"
#include "tests/testrunner.h"

#include "platform/drawingdb/oddbarc.h"
#include "platform/drawingdb/oddbauditinfo.h"
#include "platform/drawingdb/oddbblocktablerecord.h"
#include "platform/drawingdb/oddbdictionary.h"
#include "platform/drawingdb/oddbface.h"
#include "platform/drawingdb/oddbhatch.h"
#include "platform/drawingdb/oddblayertablerecord.h"
#include "platform/drawingdb/oddbline.h"
#include "platform/drawingdb/oddblinetypetablerecord.h"
#include "platform/drawingdb/oddbmesh.h"
#include "platform/drawingdb/oddbmtext.h"
#include "platform/drawingdb/oddbpoint.h"
#include "platform/drawingdb/oddbpolyline.h"
#include "platform/drawingdb/oddbrasterimage.h"
#include "platform/drawingdb/oddbsummaryinfo.h"
#include "platform/drawingdb/oddbtext.h"
#include "platform/drawingdb/oddbtextstyletablerecord.h"

#include <QBuffer>
#include <QJsonArray>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>

namespace tst_scritturadxf {
namespace {

using tavemtest::EntitaEzdxf;
using tavemtest::LetturaEzdxf;

// Builds small drawings in memory, writes them through writeFile and compares what two independent
// readers find in the result. Disegno supplies the database and the target layer, casiEntita lists
// the entity kinds with their checks, and kVersioni lists the releases; the main test runs their
// product. Each written file goes to a temporary directory, is read by ezdxf first and, in the
// main and the table tests, by the project's own reader afterwards. Other tests cover properties,
// defaults and the audit, and the last one writes broken drawings to a memory buffer and expects
// an exception.
const double kTolleranza = 1e-9;

// A database as the exports start it, with one layer "Muri" besides "0".
struct Disegno
{
    // The constructor and the tests use the layer table, the continuous line type and model space
    // straight away, so the database must be created with these already in it.
    OdDbDatabasePtr db = OdDbDatabase::createObject(true);
    OdDbObjectId muri;

    // The default member initialiser has already built db when this body runs. The layer gets a
    // name, a colour and a line type because a layer without a line type counts as an audit error,
    // as the audit test shows.
    Disegno()
    {
        OdDbLayerTablePtr layers = db->getLayerTableId().safeOpenObject(OdDb::kForWrite);
        OdSmartPtr<OdDbLayerTableRecord> layer = OdDbLayerTableRecord::createObject();
        layer->setName(OdString(L"Muri"));
        layer->setColorIndex(7);
        layer->setLinetypeObjectId(db->getLinetypeContinuousId());
        // The id returned by the table is kept, since the tests assign the layer by id and two of
        // them later erase the record through it.
        muri = layers->add(layer.get());
    }

    // Appends `entity` to model space on "Muri".
    template <class T>
    T* aggiungi(const OdSmartPtr<T>& entity)
    {
        // The layer is set here for every entity added through this helper, replacing what the
        // caller may have chosen. A test that cares about the layer set beforehand must append the
        // entity itself, as the defaults test does.
        entity->setLayer(muri);
        OdDbBlockTableRecordPtr space = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
        space->appendOdDbEntity(entity.get());
        return entity.get();
    }
};

// The position in kVersioni has a meaning: the tests choose the R12 expectations with index 0 and
// use 1 for release 2000 in their rows. New releases belong at the end, or those numbers must
// change too.
struct Versione
{
    const char* nome;
    OdDb::DwgVersion versione;
    // The version string ezdxf must report for the file, which proves that the requested release
    // was really written.
    const char* acadver;
};
// R12, then the releases of the 2000 layout: 2004 as 2000, 2007 and 2018 with texts in
// UTF-8.
const Versione kVersioni[] = {{"R12", OdDb::vAC12, "AC1009"},
                              {"2000", OdDb::vAC15, "AC1015"},
                              {"2004", OdDb::vAC18, "AC1018"},
                              {"2007", OdDb::vAC21, "AC1021"},
                              {"2018", OdDb::vAC32, "AC1032"}};

QJsonArray vettore(double x, double y, double z)
{
    return QJsonArray{x, y, z};
}

// Compares number by number within 1e-6, over the length of `atteso`. Further numbers in `valore`
// are ignored, while a missing value becomes an empty array and fails as too short.
bool vicini(const QJsonValue& valore, const QJsonArray& atteso)
{
    const QJsonArray a = valore.toArray();
    if (a.size() < atteso.size())
        return false;
    for (int i = 0; i < atteso.size(); ++i)
        if (std::fabs(a[i].toDouble() - atteso[i].toDouble()) > 1e-6)
            return false;
    return true;
}

// One entity kind: how the test makes it, what ezdxf sees in each version (null: left
// out) and what our reader gives back.
struct CasoEntita
{
    const char* nome;
    // Fills a fresh drawing with one entity. It runs before the write and again from scratch for
    // each release.
    std::function<void(Disegno&)> crea;
    const char* tipoR12;
    const char* tipo2000;
    // A failing QVERIFY in here returns from the lambda alone, so the caller must ask whether the
    // test has failed before it goes on.
    std::function<void(const EntitaEzdxf&)> controllaEzdxf;
    std::function<void(const OdDbEntity*)> controllaRilettura;
};

// The list is rebuilt on each call and the test rows store positions in it, so the order must not
// vary between calls. A case needs no registration elsewhere: the row names and file names follow
// from the list.
std::vector<CasoEntita> casiEntita()
{
    std::vector<CasoEntita> casi;
    casi.push_back({"linea",
                    [](Disegno& d) {
                        OdDbLinePtr line = OdDbLine::createObject();
                        line->setStartPoint(OdGePoint3d(1, 2, 0));
                        // A fraction, a negative y and a non-zero z make a lost sign, decimal or
                        // axis show up in the comparison.
                        line->setEndPoint(OdGePoint3d(110.5, -20.25, 3));
                        d.aggiungi(line);
                    },
                    "LINE", "LINE",
                    [](const EntitaEzdxf& e) {
                        QVERIFY(vicini(e.dati.value("start"), vettore(1, 2, 0)));
                        QVERIFY(vicini(e.dati.value("end"), vettore(110.5, -20.25, 3)));
                    },
                    [](const OdDbEntity* e) {
                        const OdDbLine* line = OdDbLine::cast(e).get();
                        QVERIFY(line);
                        QCOMPARE(line->endPoint().y, -20.25);
                    }});
    casi.push_back({"cerchio",
                    [](Disegno& d) {
                        OdDbCirclePtr circle = OdDbCircle::createObject();
                        circle->setCenter(OdGePoint3d(5, 6, 0));
                        circle->setRadius(2.5);
                        d.aggiungi(circle);
                    },
                    "CIRCLE", "CIRCLE",
                    [](const EntitaEzdxf& e) {
                        QVERIFY(vicini(e.dati.value("center"), vettore(5, 6, 0)));
                        QCOMPARE(e.dati.value("radius").toDouble(), 2.5);
                    },
                    [](const OdDbEntity* e) {
                        QVERIFY(OdDbCircle::cast(e));
                        QCOMPARE(OdDbCircle::cast(e)->radius(), 2.5);
                    }});
    casi.push_back({"arco",
                    [](Disegno& d) {
                        OdDbArcPtr arc = OdDbArc::createObject();
                        arc->setCenter(OdGePoint3d(0, 0, 0));
                        arc->setRadius(10);
                        // The database holds angles in radians and DXF in degrees: M_PI / 6 must
                        // appear as 30 and M_PI as 180 in ezdxf, then return to radians in our
                        // reader.
                        arc->setStartAngle(M_PI / 6);
                        arc->setEndAngle(M_PI);
                        d.aggiungi(arc);
                    },
                    "ARC", "ARC",
                    [](const EntitaEzdxf& e) {
                        QVERIFY(std::fabs(e.dati.value("start_angle").toDouble() - 30.0) < 1e-9);
                        QVERIFY(std::fabs(e.dati.value("end_angle").toDouble() - 180.0) < 1e-9);
                    },
                    [](const OdDbEntity* e) {
                        QVERIFY(OdDbArc::cast(e));
                        QVERIFY(std::fabs(OdDbArc::cast(e)->startAngle() - M_PI / 6) < kTolleranza);
                    }});
    casi.push_back({"punto",
                    [](Disegno& d) {
                        OdDbPointPtr point = OdDbPoint::createObject();
                        // The height must survive too: a point written flat would come back with z
                        // 0 instead of 150.
                        point->setPosition(OdGePoint3d(7, 8, 150));
                        d.aggiungi(point);
                    },
                    "POINT", "POINT",
                    [](const EntitaEzdxf& e) { QVERIFY(vicini(e.dati.value("location"), vettore(7, 8, 150))); },
                    [](const OdDbEntity* e) {
                        QVERIFY(OdDbPoint::cast(e));
                        QCOMPARE(OdDbPoint::cast(e)->position().z, 150.0);
                    }});
    casi.push_back({"polilinea_leggera",
                    [](Disegno& d) {
                        OdDbPolylinePtr pline = OdDbPolyline::createObject();
                        pline->addVertexAt(0, OdGePoint2d(0, 0));
                        // The bulge belongs to the segment that starts at its vertex, here from
                        // (10, 0) to (10, 10).
                        pline->addVertexAt(1, OdGePoint2d(10, 0), 0.5);
                        pline->addVertexAt(2, OdGePoint2d(10, 10));
                        // The outline is closed by a flag and not by repeating the first vertex,
                        // so both layouts must report three vertices.
                        pline->setClosed(true);
                        d.aggiungi(pline);
                    },
                    "POLYLINE", "LWPOLYLINE",
                    [](const EntitaEzdxf& e) {
                        QVERIFY(e.dati.value("closed").toBool());
                        if (e.tipo == QLatin1String("LWPOLYLINE")) {
                            const QJsonArray points = e.dati.value("points").toArray();
                            QCOMPARE(points.size(), 3);
                            // An LWPOLYLINE point in ezdxf is x, y, start width, end width and
                            // bulge, so index 4 is the bulge of the second vertex.
                            QCOMPARE(points[1].toArray()[4].toDouble(), 0.5);
                        } else {
                            QCOMPARE(e.dati.value("vertices").toArray().size(), 3);
                        }
                    },
                    [](const OdDbEntity* e) {
                        // Release 12 brings it back as a 2D polyline, 2000 as it was.
                        QVERIFY(OdDbPolyline::cast(e) || OdDb2dPolyline::cast(e));
                        // The closed flag is read through the common curve base, so one check
                        // serves both classes the reader may return.
                        QVERIFY(OdDbCurve::cast(e)->isClosed());
                    }});
    casi.push_back({"polilinea_3d",
                    [](Disegno& d) {
                        OdDb3dPolylinePtr pline = OdDb3dPolyline::createObject();
                        // The polyline enters the database before its vertices are appended, as
                        // the two meshes below also do; the vertices are objects of their own and
                        // not plain coordinates.
                        d.aggiungi(pline);
                        pline->makeClosed();
                        for (const OdGePoint3d& p : {OdGePoint3d(0, 0, 300), OdGePoint3d(100, 0, 300),
                                                     OdGePoint3d(100, -50, 330), OdGePoint3d(0, -50, 330)}) {
                            OdDb3dPolylineVertexPtr vertex = OdDb3dPolylineVertex::createObject();
                            pline->appendVertex(vertex.get());
                            // The position is set after the append, so the polyline must hold this
                            // very vertex: with a copy the coordinates checked below would be
                            // missing.
                            vertex->setPosition(p);
                        }
                    },
                    "POLYLINE", "POLYLINE",
                    [](const EntitaEzdxf& e) {
                        // DXF uses POLYLINE for 2D and 3D polylines and for both kinds of mesh, so
                        // the type name alone proves little and the mode must be checked as well.
                        QCOMPARE(e.dati.value("mode").toString(), QStringLiteral("AcDb3dPolyline"));
                        QVERIFY(e.dati.value("closed").toBool());
                        const QJsonArray v = e.dati.value("vertices").toArray();
                        QCOMPARE(v.size(), 4);
                        // The third vertex has a value of its own on each axis, which shows that
                        // order and height are kept.
                        QVERIFY(vicini(v[2], vettore(100, -50, 330)));
                    },
                    [](const OdDbEntity* e) {
                        QVERIFY(OdDb3dPolyline::cast(e));
                        QCOMPARE(OdDb3dPolyline::cast(e)->numOwnedVertices(), 4);
                    }});
    casi.push_back({"faccia_3d",
                    [](Disegno& d) {
                        OdDbFacePtr face = OdDbFace::createObject();
                        face->setVertexAt(0, OdGePoint3d(0, 0, 0));
                        face->setVertexAt(1, OdGePoint3d(1, 0, 0));
                        face->setVertexAt(2, OdGePoint3d(1, 1, 1));
                        // Repeating the third corner as the fourth is how a 3DFACE describes a
                        // triangle.
                        face->setVertexAt(3, OdGePoint3d(1, 1, 1));
                        face->setEdgeVisibleAt(1, false);
                        d.aggiungi(face);
                    },
                    "3DFACE", "3DFACE",
                    [](const EntitaEzdxf& e) {
                        // Hidden edges are bits counted from edge 0, so hiding edge 1 gives 1 << 1
                        // = 2.
                        QCOMPARE(e.dati.value("invisible_edges").toInt(), 2);
                        QVERIFY(vicini(e.dati.value("vertices").toArray()[2], vettore(1, 1, 1)));
                    },
                    [](const OdDbEntity* e) {
                        QVERIFY(OdDbFace::cast(e));
                        QVERIFY(!OdDbFace::cast(e)->isEdgeVisibleAt(1));
                        // A visible edge is checked beside the hidden one, so a reader that hides
                        // them all would fail.
                        QVERIFY(OdDbFace::cast(e)->isEdgeVisibleAt(0));
                    }});
    casi.push_back({"mesh_griglia",
                    [](Disegno& d) {
                        OdDbPolygonMeshPtr mesh = OdDbPolygonMesh::createObject();
                        d.aggiungi(mesh);
                        // The two sizes must match the vertices appended below: 3 rows of 4 make
                        // 12, with the column running fastest.
                        mesh->setMSize(3);
                        mesh->setNSize(4);
                        for (int r = 0; r < 3; ++r)
                            for (int c = 0; c < 4; ++c) {
                                OdDbPolygonMeshVertexPtr v = OdDbPolygonMeshVertex::createObject();
                                v->setPosition(OdGePoint3d(c * 10, -r * 10, r + c));
                                mesh->appendVertex(v.get());
                            }
                    },
                    "POLYLINE", "POLYLINE",
                    [](const EntitaEzdxf& e) {
                        QCOMPARE(e.dati.value("mode").toString(), QStringLiteral("AcDbPolygonMesh"));
                        QCOMPARE(e.dati.value("m_count").toInt(), 3);
                        QCOMPARE(e.dati.value("n_count").toInt(), 4);
                        const QJsonArray v = e.dati.value("vertices").toArray();
                        QCOMPARE(v.size(), 12);
                        // Index 5 is 1 * 4 + 1, so row 1 and column 1: x = 10, y = -10, z = 1 + 1
                        // = 2. Swapped rows and columns would give another point.
                        QVERIFY(vicini(v[5], vettore(10, -10, 2)));
                    },
                    [](const OdDbEntity* e) {
                        QVERIFY(OdDbPolygonMesh::cast(e));
                        QCOMPARE(OdDbPolygonMesh::cast(e)->nSize(), 4);
                        QCOMPARE(OdDbPolygonMesh::cast(e)->numOwnedVertices(), 12);
                    }});
    casi.push_back({"mesh_triangoli",
                    [](Disegno& d) {
                        OdDbPolyFaceMeshPtr mesh = OdDbPolyFaceMesh::createObject();
                        d.aggiungi(mesh);
                        // The corners are appended before the faces, because a face refers to them
                        // by their position in this list.
                        for (const OdGePoint3d& p : {OdGePoint3d(0, 0, 0), OdGePoint3d(10, 0, 0),
                                                     OdGePoint3d(10, 10, 5), OdGePoint3d(0, 10, 5)}) {
                            OdDbPolyFaceMeshVertexPtr v = OdDbPolyFaceMeshVertex::createObject();
                            v->setPosition(p);
                            mesh->appendVertex(v.get());
                        }
                        // Face records count vertices from 1, not 0. The two triangles share the
                        // diagonal between vertices 1 and 3.
                        for (const auto& t : {std::array<int, 3>{1, 2, 3}, std::array<int, 3>{1, 3, 4}}) {
                            OdDbFaceRecordPtr f = OdDbFaceRecord::createObject();
                            for (int k = 0; k < 3; ++k)
                                f->setVertexAt(k, t[size_t(k)]);
                            // A 0 in the fourth place means that there is no fourth corner, so the
                            // face stays a triangle.
                            f->setVertexAt(3, 0);
                            mesh->appendFaceRecord(f.get());
                        }
                    },
                    "POLYLINE", "POLYLINE",
                    [](const EntitaEzdxf& e) {
                        QCOMPARE(e.dati.value("mode").toString(), QStringLiteral("AcDbPolyFaceMesh"));
                        // DXF stores corners and face records alike as VERTEX entities; four here
                        // and two faces below prove that they are told apart.
                        QCOMPARE(e.dati.value("vertices").toArray().size(), 4);
                        const QJsonArray faces = e.dati.value("faces").toArray();
                        QCOMPARE(faces.size(), 2);
                        // The second triangle must keep its numbering from 1 and the closing 0.
                        QCOMPARE(faces[1].toArray(), (QJsonArray{1, 3, 4, 0}));
                    },
                    [](const OdDbEntity* e) {
                        QVERIFY(OdDbPolyFaceMesh::cast(e));
                        QCOMPARE(OdDbPolyFaceMesh::cast(e)->numVertices(), 4);
                        QCOMPARE(OdDbPolyFaceMesh::cast(e)->numFaces(), 2);
                    }});
    casi.push_back({"testo_multiriga",
                    [](Disegno& d) {
                        OdDbMTextPtr mtext = OdDbMText::createObject();
                        mtext->setLocation(OdGePoint3d(10, 20, 0));
                        mtext->setTextHeight(2.5);
                        mtext->setAttachment(OdDbMText::kTopLeft);
                        // The angle is negative on purpose: both readers must give -30 degrees,
                        // where 330 would fail the comparison although it is the same direction.
                        mtext->setRotation(-M_PI / 6);
                        // The text mixes inline codes for font and underline with a raw line break
                        // and an accented letter. MTEXT keeps the codes, while the plain text of
                        // release 12 must lose them.
                        mtext->setContents(OdString(L"{\\fArial|b1|i0;\\LPiano terra\nCittà}"));
                        d.aggiungi(mtext);
                    },
                    "TEXT", "MTEXT",
                    [](const EntitaEzdxf& e) {
                        QVERIFY(std::fabs(e.dati.value("rotation").toDouble() + 30.0) < 1e-6);
                        if (e.tipo == QLatin1String("MTEXT")) {
                            // The raw line break must reach the file as the MTEXT paragraph code
                            // \P, because a DXF value cannot run over two lines.
                            QCOMPARE(e.dati.value("text").toString(),
                                     QStringLiteral("{\\fArial|b1|i0;\\LPiano terra\\PCittà}"));
                            // Attachment 1 is the top left corner, so the insertion point can stay
                            // as it was set.
                            QCOMPARE(e.dati.value("attachment_point").toInt(), 1);
                            QVERIFY(vicini(e.dati.value("insert"), vettore(10, 20, 0)));
                        } else {
                            // Release 12 has no MTEXT. The first TEXT must carry the first line
                            // alone, without codes, and be aligned to the top (3) to match the top
                            // left attachment.
                            QCOMPARE(e.dati.value("text").toString(), QStringLiteral("Piano terra"));
                            QCOMPARE(e.dati.value("valign").toInt(), 3);
                        }
                    },
                    [](const OdDbEntity* e) {
                        if (const OdDbMText* mtext = OdDbMText::cast(e).get()) {
                            // The plain text drops the inline codes and turns \P back into a line
                            // break, closing the round trip.
                            QCOMPARE(qs(mtext->text()), QStringLiteral("Piano terra\nCittà"));
                            QVERIFY(std::fabs(mtext->rotation() + M_PI / 6) < 1e-9);
                        } else {
                            QVERIFY(OdDbText::cast(e));
                            QCOMPARE(qs(OdDbText::cast(e)->textString()), QStringLiteral("Piano terra"));
                        }
                    }});
    casi.push_back({"testo",
                    [](Disegno& d) {
                        OdDbTextPtr text = OdDbText::createObject();
                        text->setPosition(OdGePoint3d(1, 1, 0));
                        text->setHeight(3);
                        text->setRotation(M_PI / 2);
                        // The euro sign is outside ASCII, so this case fails if writer and reader
                        // disagree on the text encoding of a release.
                        text->setTextString(OdString(L"Quota 3,00 €"));
                        d.aggiungi(text);
                    },
                    "TEXT", "TEXT",
                    [](const EntitaEzdxf& e) {
                        QCOMPARE(e.dati.value("text").toString(), QStringLiteral("Quota 3,00 €"));
                        QCOMPARE(e.dati.value("rotation").toDouble(), 90.0);
                    },
                    [](const OdDbEntity* e) {
                        QVERIFY(OdDbText::cast(e));
                        QCOMPARE(qs(OdDbText::cast(e)->textString()), QStringLiteral("Quota 3,00 €"));
                    }});
    casi.push_back({"tratteggio_pieno",
                    [](Disegno& d) {
                        OdDbHatchPtr hatch = OdDbHatch::createObject();
                        // The predefined pattern SOLID alone is expected to make a filled hatch:
                        // no separate fill flag is set here, yet both readers are asked for one.
                        hatch->setPattern(OdDbHatch::kPreDefined, OdString(L"SOLID"));
                        hatch->setHatchStyle(OdDbHatch::kNormal);
                        d.aggiungi(hatch);
                        OdGePoint2dArray vertices;
                        OdGeDoubleArray bulges;
                        for (const OdGePoint2d& p : {OdGePoint2d(0, 0), OdGePoint2d(4, 0), OdGePoint2d(4, 4),
                                                     OdGePoint2d(0, 4)}) {
                            vertices.append(p);
                            // Each vertex has a bulge in the parallel array, and 0 makes the side
                            // that starts there straight.
                            bulges.append(0.0);
                        }
                        // The flags add up: the loop is an outer boundary and is given as a
                        // polyline with bulges.
                        hatch->appendLoop(OdDbHatch::kExternal | OdDbHatch::kPolyline, vertices, bulges);
                    },
                    nullptr, "HATCH",
                    [](const EntitaEzdxf& e) {
                        QCOMPARE(e.dati.value("pattern_name").toString(), QStringLiteral("SOLID"));
                        QCOMPARE(e.dati.value("solid_fill").toInt(), 1);
                        const QJsonArray paths = e.dati.value("paths").toArray();
                        QCOMPARE(paths.size(), 1);
                        // The square must keep four vertices, without the first one repeated to
                        // close it.
                        QCOMPARE(paths[0].toObject().value("vertices").toArray().size(), 4);
                    },
                    [](const OdDbEntity* e) {
                        QVERIFY(OdDbHatch::cast(e));
                        QVERIFY(OdDbHatch::cast(e)->isSolidFill());
                        QCOMPARE(OdDbHatch::cast(e)->numLoops(), 1);
                    }});
    casi.push_back({"solido_2d",
                    [](Disegno& d) {
                        OdDbSolidPtr solid = OdDbSolid::createObject();
                        solid->setPointAt(0, OdGePoint3d(0, 0, 0));
                        solid->setPointAt(1, OdGePoint3d(2, 0, 0));
                        // The corners of a SOLID run in a zigzag, so the third lies above the
                        // first. Given in order around the square, they would draw a bow tie.
                        solid->setPointAt(2, OdGePoint3d(0, 2, 0));
                        solid->setPointAt(3, OdGePoint3d(2, 2, 0));
                        d.aggiungi(solid);
                    },
                    "SOLID", "SOLID",
                    [](const EntitaEzdxf& e) { QVERIFY(vicini(e.dati.value("vertices").toArray()[3], vettore(2, 2, 0))); },
                    [](const OdDbEntity* e) {
                        QVERIFY(OdDbSolid::cast(e));
                        OdGePoint3d p;
                        OdDbSolid::cast(e)->getPointAt(2, p);
                        QCOMPARE(p.y, 2.0);
                    }});
    casi.push_back({"immagine",
                    [](Disegno& d) {
                        OdDbRasterImageDefPtr definition = OdDbRasterImageDef::createObject();
                        definition->setSourceFileName(OdString(L"pianta_TVMC_0x1.png"));
                        definition->setSize(OdGeVector2d(640, 480));
                        OdDbDictionaryPtr images = OdDbRasterImageDef::createImageDictionary(d.db.get())
                                                       .safeOpenObject(OdDb::kForWrite);
                        // The definition goes into the image dictionary before the image refers to
                        // it, because the image needs its id and the audit counts a definition
                        // outside the dictionary as an error.
                        const OdDbObjectId definitionId = images->setAt(OdString(L"pianta"), definition.get());
                        OdDbRasterImagePtr image = OdDbRasterImage::createObject();
                        image->setImageDefId(definitionId);
                        // The two vectors span the whole picture in drawing units, 64 wide and 48
                        // high, and not one pixel.
                        image->setOrientation(OdGePoint3d(10, 10, 0), OdGeVector3d(64, 0, 0), OdGeVector3d(0, 48, 0));
                        image->setImageSize(OdGeVector2d(640, 480));
                        d.aggiungi(image);
                    },
                    nullptr, "IMAGE",
                    [](const EntitaEzdxf& e) {
                        QCOMPARE(e.dati.value("filename").toString(), QStringLiteral("pianta_TVMC_0x1.png"));
                        // DXF stores the size of one pixel: 64 units over 640 pixels make 0.1.
                        QVERIFY(vicini(e.dati.value("u_pixel"), vettore(0.1, 0, 0)));
                        QVERIFY(vicini(e.dati.value("def_size"), QJsonArray{640, 480}));
                        QCOMPARE(e.dati.value("reactors").toInt(), 1);
                    },
                    [](const OdDbEntity* e) {
                        const OdDbRasterImage* image = OdDbRasterImage::cast(e).get();
                        QVERIFY(image);
                        OdGePoint3d origin;
                        OdGeVector3d u, v;
                        image->getOrientation(origin, u, v);
                        // Our reader must multiply the pixel vector back: 0.1 * 640 = 64.
                        QVERIFY(std::fabs(u.x - 64) < 1e-9);
                        OdDbRasterImageDefPtr definition = OdDbRasterImageDef::cast(image->imageDefId().openObject().get());
                        QVERIFY(definition);
                        QCOMPARE(qs(definition->sourceFileName()), QStringLiteral("pianta_TVMC_0x1.png"));
                    }});
    return casi;
}

class TestScritturaDxf : public QObject
{
    Q_OBJECT

    ToolkitProva m_toolkit;
    // Deleted with its files when the test object goes, so the written paths stay valid for the
    // whole run.
    QTemporaryDir m_dir;

    // Writes `db` in `versione` to a file of the test and gives its path.
    QString scriviFile(OdDbDatabase* db, OdDb::DwgVersion versione, const QString& nome)
    {
        const QString path = m_dir.filePath(nome);
        QFile file(path);
        // QVERIFY returns without a value and so cannot be used in this function; an empty path
        // tells the caller that the file could not be opened.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        // The local QFile is closed and flushed on return, before any reader opens the path.
        db->writeFile(file, OdDb::kDxf, versione, true, 16);
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A skip in initTestCase makes Qt Test skip the whole class, including the rows that need
        // no ezdxf.
        if (!tavemtest::ezdxfDisponibile())
            QSKIP("python3-ezdxf is not installed for /usr/bin/python3: the written files cannot be checked");
    }

    // Makes one row for each kind in each release. The rows carry two positions and not the cases
    // themselves, since a test column needs a type known to Qt's meta-type system.
    void everyKindOpensCleanAndReadsBack_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<int>("versione");
        const std::vector<CasoEntita> casi = casiEntita();
        for (int c = 0; c < int(casi.size()); ++c)
            for (int v = 0; v < int(std::size(kVersioni)); ++v)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(casi[size_t(c)].nome),
                                                                      QLatin1String(kVersioni[v].nome))))
                    << c << v;
    }
    // Writes one entity, lets ezdxf judge the file and then reads it with our own code. The order
    // helps to find a fault: the own reader is tried once an outside reader has accepted the file,
    // so a failure there points to reading.
    void everyKindOpensCleanAndReadsBack()
    {
        QFETCH(int, caso);
        QFETCH(int, versione);
        // Copied out, because the vector returned by casiEntita is gone at the end of this
        // statement.
        const CasoEntita c = casiEntita()[size_t(caso)];
        const Versione& v = kVersioni[versione];
        Disegno d;
        c.crea(d);
        // Both positions go into the name, as in 0_1.dxf, so no row overwrites the file of
        // another.
        const QString path = scriviFile(d.db.get(), v.versione, QStringLiteral("%1_%2.dxf").arg(caso).arg(versione));
        // Index 0 is release 12; the later ones share the entity names of release 2000. A null
        // name means that the release cannot hold this kind.
        const char* tipo = versione == 0 ? c.tipoR12 : c.tipo2000;
        // Read after writeFile, since the count concerns the drawing just written: 1 for a kind
        // that was left out, otherwise 0.
        QCOMPARE(d.db->entitiesLeftOut(), tipo ? 0 : 1);

        const LetturaEzdxf letta = tavemtest::leggiConEzdxf(path);
        QVERIFY2(letta.letto, qPrintable(letta.errore));
        QCOMPARE(letta.versione, QString::fromLatin1(v.acadver));
        QVERIFY2(letta.erroriAudit == 0, qPrintable(letta.messaggiAudit.join(QLatin1Char('|'))));
        // The ezdxf audit can repair a file and still report no error, so its corrections must be
        // zero as well.
        QVERIFY2(letta.correzioniAudit == 0, qPrintable(letta.messaggiCorrezioni.join(QLatin1Char('|'))));
        // For a kind that was left out the file must still be valid but empty, and there is
        // nothing more to compare.
        if (!tipo) {
            QVERIFY(letta.entita.isEmpty());
            return;
        }
        QVERIFY(!letta.entita.isEmpty());
        // Only the first entity is compared, which leaves room for a text of several lines to
        // become more than one TEXT in release 12.
        const EntitaEzdxf e = letta.entita.first();
        QCOMPARE(e.tipo, QString::fromLatin1(tipo));
        QCOMPARE(e.layer, QStringLiteral("Muri"));
        // If ezdxf could not work out the geometry, its message is shown here, before the kind's
        // own check fails on missing values.
        QVERIFY2(!e.dati.contains(QStringLiteral("geometry_error")),
                 qPrintable(e.dati.value(QStringLiteral("geometry_error")).toString()));
        c.controllaEzdxf(e);
        // Stops after a failure inside the check above, which returned from its lambda only.
        // Without this the test would go on to the second reader.
        if (QTest::currentTestFailed())
            return;

        OdDbDatabasePtr riletto = m_toolkit.leggi(path);
        OdDbBlockTableRecordPtr space = riletto->getModelSpaceId().safeOpenObject();
        OdDbObjectIteratorPtr it = space->newIterator();
        // An empty model space must fail here, before entity() is asked of an iterator that has
        // finished.
        QVERIFY(!it->done());
        OdDbEntityPtr primo = it->entity();
        QCOMPARE(qs(primo->layer()), QStringLiteral("Muri"));
        // Nothing follows this check, so a failure inside it needs no further test.
        c.controllaRilettura(primo.get());
    }

    // Colour, lineweight and line type as each version can carry them.
    void propertiesTravelAsTheVersionAllows_data()
    {
        // This column is a position in kVersioni: 1 for release 2000 and 0 for R12.
        QTest::addColumn<int>("versione");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("indice"); // -1: true colour
        QTest::addColumn<int>("coloreAtteso");
        QTest::addColumn<qint64>("veroAtteso");
        QTest::addColumn<int>("spessoreAtteso");
        // The exact colour travels as 0xFF0000 next to the index 1 for programs that read indexes
        // only. The weight is in hundredths of a millimetre, so 0.25 mm is 25.
        QTest::newRow("true red 2000") << 1 << 255 << 0 << 0 << -1 << 1 << qint64(0xFF0000) << 25;
        // A grey without a pure hue checks the choice of the nearest index: 192, 192, 192 must
        // give 9.
        QTest::newRow("true grey 2000") << 1 << 192 << 192 << 192 << -1 << 9 << qint64(0xC0C0C0) << 25;
        // A colour set by index must not gain a true colour on the way: -1 stands for none in the
        // file.
        QTest::newRow("index 7 2000") << 1 << 0 << 0 << 0 << 7 << 7 << qint64(-1) << 25;
        // Release 12 has neither true colours nor line weights, so the red keeps its index alone
        // and both other values are -1.
        QTest::newRow("true red R12") << 0 << 255 << 0 << 0 << -1 << 1 << qint64(-1) << -1;
        QTest::newRow("index 7 R12") << 0 << 0 << 0 << 0 << 7 << 7 << qint64(-1) << -1;
    }
    void propertiesTravelAsTheVersionAllows()
    {
        QFETCH(int, versione);
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        QFETCH(int, indice);
        QFETCH(int, coloreAtteso);
        QFETCH(qint64, veroAtteso);
        QFETCH(int, spessoreAtteso);
        Disegno d;
        OdDbLinetypeTablePtr linetypes = d.db->getLinetypeTableId().safeOpenObject(OdDb::kForWrite);
        OdSmartPtr<OdDbLinetypeTableRecord> dashed = OdDbLinetypeTableRecord::createObject();
        dashed->setName(OdString(L"Type_Line_1"));
        // The line refers to the type by this id, so the type must be in the table before the line
        // is made.
        const OdDbObjectId dashedId = linetypes->add(dashed.get());
        OdDbLinePtr line = OdDbLine::createObject();
        line->setEndPoint(OdGePoint3d(1, 0, 0));
        OdCmColor color;
        // A row sets the colour by one route only: a negative index selects the r, g, b columns,
        // which are otherwise ignored.
        if (indice < 0)
            color.setRGB(uint8_t(r), uint8_t(g), uint8_t(b));
        else
            color.setColorIndex(int16_t(indice));
        line->setColor(color);
        line->setLineWeight(OdDb::kLnWt025);
        line->setLinetype(dashedId);
        d.aggiungi(line);

        const LetturaEzdxf letta = tavemtest::leggiConEzdxf(scriviFile(d.db.get(), kVersioni[versione].versione,
                                                                       QStringLiteral("colore.dxf")));
        QVERIFY2(letta.letto && letta.erroriAudit == 0, qPrintable(letta.errore + letta.messaggiAudit.join('|')));
        // value(0) gives an empty entity when the list is empty, so a lost line fails in the
        // comparisons below instead of reading out of range.
        const EntitaEzdxf e = letta.entita.value(0);
        QCOMPARE(e.colore, coloreAtteso);
        QCOMPARE(e.coloreVero, veroAtteso);
        QCOMPARE(e.spessore, spessoreAtteso);
        // Expected in every row, since release 12 can carry a line type by name too.
        QCOMPARE(e.tipoLinea, QStringLiteral("Type_Line_1"));
    }

    // The tables the exports fill: dashed line types in drawing units, layers with their
    // colour, line type and state, and the summary comments.
    void tablesAndCommentsReadBack_data()
    {
        QTest::addColumn<int>("versione");
        QTest::newRow("R12") << 0;
        QTest::newRow("2000") << 1;
    }
    void tablesAndCommentsReadBack()
    {
        QFETCH(int, versione);
        Disegno d;
        OdDbLinetypeTablePtr linetypes = d.db->getLinetypeTableId().safeOpenObject(OdDb::kForWrite);
        OdSmartPtr<OdDbLinetypeTableRecord> dashed = OdDbLinetypeTableRecord::createObject();
        dashed->setName(OdString(L"Type_Line_1"));
        // The record joins the table first and is filled afterwards, so the table must hold this
        // object and not a copy; the checks on its dashes rely on that.
        const OdDbObjectId dashedId = linetypes->add(dashed.get());
        dashed->setComments(OdString(L"_ _ _ _ _ _ _"));
        // The number of dashes comes before the lengths, which are then set by index at 0 and 1.
        dashed->setNumDashes(2);
        dashed->setDashLengthAt(0, 50);
        // A negative length is a gap and a positive one a dash: 50 drawn, then 25 left empty.
        dashed->setDashLengthAt(1, -25);
        dashed->setIsScaledToFit(false);
        // The pattern length is the sum of dashes and gaps without their signs: 50 + 25 = 75. It
        // is set by hand and must be changed together with them.
        dashed->setPatternLength(75);

        OdDbLayerTablePtr layers = d.db->getLayerTableId().safeOpenObject(OdDb::kForWrite);
        OdSmartPtr<OdDbLayerTableRecord> off = OdDbLayerTableRecord::createObject();
        off->setName(OdString(L"DOCFA_POLIGONI"));
        off->setColorIndex(3);
        off->setLinetypeObjectId(dashedId);
        off->setIsOff(true);
        layers->add(off.get());
        // A value other than 1 shows that the scale reaches the header and is not simply the
        // default.
        d.db->setLTSCALE(0.01);

        OdDbDatabaseSummaryInfoPtr info = oddbGetSummaryInfo(d.db.get());
        info->setComments(OdString(L"File was created by Tavem.Cad"));
        // The changed information is put back into the database before the file is written.
        oddbPutSummaryInfo(info.get());

        const QString path = scriviFile(d.db.get(), kVersioni[versione].versione, QStringLiteral("tabelle.dxf"));
        const LetturaEzdxf letta = tavemtest::leggiConEzdxf(path, {QStringLiteral("$LTSCALE")});
        QVERIFY2(letta.letto && letta.erroriAudit == 0, qPrintable(letta.errore + letta.messaggiAudit.join('|')));
        // ezdxf must find the comment in both releases, while our own reader is asked for it in
        // release 2000 alone.
        QCOMPARE(letta.commenti, QStringLiteral("File was created by Tavem.Cad"));
        QCOMPARE(letta.header.value(QStringLiteral("$LTSCALE")).toDouble(), 0.01);
        const tavemtest::TipoLineaEzdxf* tipo = letta.tipoLinea(QStringLiteral("Type_Line_1"));
        // The lookup gives a pointer, so it is checked before use; the same goes for the layers
        // below.
        QVERIFY(tipo);
        QCOMPARE(tipo->descrizione, QStringLiteral("_ _ _ _ _ _ _"));
        QCOMPARE(tipo->lunghezza, 75.0);
        QCOMPARE(tipo->tratti, (QVector<double>{50, -25}));
        const tavemtest::LayerEzdxf* layer = letta.layer(QStringLiteral("DOCFA_POLIGONI"));
        QVERIFY(layer);
        // DXF marks a layer as off with a negative colour number, so the colour must come back as
        // plain 3 and the state separately.
        QCOMPARE(layer->colore, 3);
        QVERIFY(layer->spento);
        QCOMPARE(layer->tipoLinea, QStringLiteral("Type_Line_1"));
        const tavemtest::LayerEzdxf* muri = letta.layer(QStringLiteral("Muri"));
        QVERIFY(muri);
        // Symbol names in DXF ignore case, so the comparison does too.
        QCOMPARE(muri->tipoLinea.toUpper(), QStringLiteral("CONTINUOUS"));

        // Our own reader finds the same tables, and the summary where 2000 keeps it.
        OdDbDatabasePtr riletto = m_toolkit.leggi(path);
        OdDbLinetypeTablePtr lette = riletto->getLinetypeTableId().safeOpenObject();
        OdDbLinetypeTableRecordPtr letto = lette->getAt(OdString(L"Type_Line_1"), OdDb::kForRead);
        QVERIFY(letto);
        QCOMPARE(letto->numDashes(), 2);
        // The sign must survive the reading: a gap that came back as +25 would turn into a dash.
        QCOMPARE(letto->dashLengthAt(1), -25.0);
        if (versione == 1)
            QCOMPARE(qs(oddbGetSummaryInfo(riletto.get())->getComments()), QStringLiteral("File was created by Tavem.Cad"));
    }

    // Database defaults fill only what an entity lacks: the marker writers set colour,
    // layer and line type first and keep them.
    void databaseDefaultsKeepWhatWasSet_data()
    {
        QTest::addColumn<bool>("impostate");
        QTest::addColumn<QString>("layer");
        QTest::addColumn<qint64>("coloreVero");
        QTest::addColumn<QString>("tipoLinea");
        // All three properties are set before the defaults are asked for, and all three must still
        // be there in the file.
        QTest::newRow("set before") << true << "Muri" << qint64(0xFF0000) << "CONTINUOUS";
        // Without any of them the hatch must end on layer "0", with no true colour and the line
        // type taken from its layer.
        QTest::newRow("nothing set") << false << "0" << qint64(-1) << "BYLAYER";
    }
    void databaseDefaultsKeepWhatWasSet()
    {
        QFETCH(bool, impostate);
        QFETCH(QString, layer);
        QFETCH(qint64, coloreVero);
        QFETCH(QString, tipoLinea);
        Disegno d;
        OdDbHatchPtr hatch = OdDbHatch::createObject();
        hatch->setPattern(OdDbHatch::kPreDefined, OdString(L"SOLID"));
        if (impostate) {
            OdCmColor red;
            red.setRGB(255, 0, 0);
            hatch->setColor(red);
            hatch->setLayer(d.muri, false);
            hatch->setLinetype(d.db->getLinetypeContinuousId());
        }
        // Called after the properties, which is the order under test: defaults that overwrote
        // instead of filling gaps would fail the first row.
        hatch->setDatabaseDefaults(d.db.get());
        // Appended by hand, because Disegno::aggiungi would put the hatch on "Muri" and hide what
        // the defaults did.
        OdDbBlockTableRecordPtr(d.db->getModelSpaceId().safeOpenObject(OdDb::kForWrite))->appendOdDbEntity(hatch.get());
        OdGePoint2dArray vertices;
        OdGeDoubleArray bulges;
        for (const OdGePoint2d& p : {OdGePoint2d(0, 0), OdGePoint2d(1, 0), OdGePoint2d(0, 1)}) {
            vertices.append(p);
            bulges.append(0.0);
        }
        // The boundary is added once the hatch is in model space. Three vertices are enough, as
        // the test looks at properties and not at the shape.
        hatch->appendLoop(OdDbHatch::kExternal | OdDbHatch::kPolyline, vertices, bulges);

        const LetturaEzdxf letta = tavemtest::leggiConEzdxf(scriviFile(d.db.get(), OdDb::vAC15, QStringLiteral("d.dxf")));
        QVERIFY2(letta.letto && letta.erroriAudit == 0, qPrintable(letta.errore + letta.messaggiAudit.join('|')));
        const EntitaEzdxf e = letta.entita.value(0);
        QCOMPARE(e.layer, layer);
        QCOMPARE(e.coloreVero, coloreVero);
        QCOMPARE(e.tipoLinea.toUpper(), tipoLinea);
    }

    // The audit finds references to nothing; with fixing on it repairs them so that the
    // drawing can be written, with fixing off it only counts them.
    void auditFixesWhatWouldNotBeWritten_data()
    {
        QTest::addColumn<bool>("correggi");
        // With fixing on, the repaired drawing is also written and read back, which proves that
        // the repairs are sufficient.
        QTest::newRow("fixing") << true;
        QTest::newRow("counting only") << false;
    }
    // Builds valid objects first and then breaks the references between them, so the five errors
    // are known in advance. The same drawing serves both rows, and only the fix flag changes what
    // is expected.
    void auditFixesWhatWouldNotBeWritten()
    {
        QFETCH(bool, correggi);
        Disegno d;
        OdDbLinetypeTablePtr linetypes = d.db->getLinetypeTableId().safeOpenObject(OdDb::kForWrite);
        OdSmartPtr<OdDbLinetypeTableRecord> dashed = OdDbLinetypeTableRecord::createObject();
        dashed->setName(OdString(L"Tratteggio"));
        const OdDbObjectId dashedId = linetypes->add(dashed.get());
        OdDbLayerTablePtr layers = d.db->getLayerTableId().safeOpenObject(OdDb::kForWrite);
        OdSmartPtr<OdDbLayerTableRecord> senzaTipo = OdDbLayerTableRecord::createObject();
        // The layer gets a name but no line type, which is one of the errors to be found.
        senzaTipo->setName(OdString(L"SenzaTipo"));
        const OdDbObjectId senzaTipoId = layers->add(senzaTipo.get());

        OdDbLinePtr line = OdDbLine::createObject();
        d.aggiungi(line);
        // Set after the append, so that the line names a type which is erased further down.
        line->setLinetype(dashedId);
        OdDbRasterImageDefPtr definition = OdDbRasterImageDef::createObject();
        definition->setSourceFileName(OdString(L"a.png"));
        definition->setSize(OdGeVector2d(2, 2));
        // The definition gets an id in the database without an entry in the image dictionary, so
        // the image can refer to it while the audit must object.
        const OdDbObjectId definitionId = d.db->addOdDbObject(definition.get());
        OdDbRasterImagePtr image = OdDbRasterImage::createObject();
        image->setImageDefId(definitionId);
        image->setImageSize(OdGeVector2d(2, 2));
        d.aggiungi(image);
        // Erased last, when the line and the image already refer to it; both are then left on a
        // layer that no longer exists.
        OdDbLayerTableRecordPtr(d.muri.safeOpenObject(OdDb::kForWrite))->erase();
        dashed->erase();

        OdDbAuditInfo info;
        info.setFixErrors(correggi);
        d.db->auditDatabase(&info);
        // Two entities on the erased layer, the line's erased line type, the layer
        // without one and the image definition outside the dictionary.
        QCOMPARE(info.numErrors(), 5);
        QCOMPARE(info.numFixes(), correggi ? 5 : 0);
        // The comparison must equal the flag, so one line covers both rows: with fixing the line
        // moves to layer "0", without it the reference must stay untouched.
        QCOMPARE(line->layerId() == d.db->getLayerZeroId(), correggi);
        QCOMPARE(line->linetypeId() == d.db->getLinetypeContinuousId(), correggi);
        QCOMPARE(OdDbLayerTableRecordPtr(senzaTipoId.safeOpenObject())->linetypeObjectId() ==
                     d.db->getLinetypeContinuousId(),
                 correggi);
        // Fixing must create the dictionary that was missing, while counting must not create it as
        // a side effect.
        QCOMPARE(OdDbRasterImageDef::imageDictionary(d.db.get()).isNull(), !correggi);
        // Without repairs the drawing still has an erased layer in use, and the next test shows
        // that writing such a drawing raises.
        if (!correggi)
            return;
        const LetturaEzdxf letta = tavemtest::leggiConEzdxf(scriviFile(d.db.get(), OdDb::vAC15, QStringLiteral("rev.dxf")));
        QVERIFY2(letta.letto && letta.erroriAudit == 0, qPrintable(letta.errore + letta.messaggiAudit.join('|')));
        // The audit must repair the line and the image and not drop them.
        QCOMPARE(letta.entita.size(), 2);
        QCOMPARE(letta.entita[0].layer, QStringLiteral("0"));
    }

    // What cannot be written whole raises, and the device receives nothing.
    void unwritableDrawingsRaiseBeforeWriting_data()
    {
        // The numbers select the branches of the switch in the test, so rows and cases must be
        // changed together.
        QTest::addColumn<int>("caso");
        QTest::newRow("dangling layer") << 0;
        QTest::newRow("coordinate not a number") << 1;
        QTest::newRow("grid mesh beyond 32767 columns") << 2;
        QTest::newRow("face naming a missing vertex") << 3;
        QTest::newRow("image without definition") << 4;
        QTest::newRow("release 14") << 5;
        QTest::newRow("DWG") << 6;
    }
    // Each row spoils one thing in an otherwise writable request, so the exception can be put down
    // to that. Release and format start at values which the other tests write successfully, and
    // the last two rows change just one of them.
    void unwritableDrawingsRaiseBeforeWriting()
    {
        QFETCH(int, caso);
        Disegno d;
        OdDb::DwgVersion versione = OdDb::vAC15;
        OdDb::SaveType tipo = OdDb::kDxf;
        switch (caso) {
        case 0: {
            OdDbLinePtr line = OdDbLine::createObject();
            d.aggiungi(line);
            OdDbLayerTableRecordPtr layer = d.muri.safeOpenObject(OdDb::kForWrite);
            // Erased after the line was put on it, so the line keeps an id that leads to an erased
            // record.
            layer->erase();
            break;
        }
        case 1: {
            OdDbLinePtr line = OdDbLine::createObject();
            line->setEndPoint(OdGePoint3d(std::numeric_limits<double>::quiet_NaN(), 0, 0));
            d.aggiungi(line);
            break;
        }
        case 2: {
            // The count is checked before any vertex is needed.
            OdDbPolygonMeshPtr mesh = OdDbPolygonMesh::createObject();
            mesh->setMSize(2);
            // DXF keeps this count in a signed 16-bit value, whose largest number is 32767, so
            // 40000 cannot be stored.
            mesh->setNSize(40000);
            d.aggiungi(mesh);
            break;
        }
        case 3: {
            OdDbPolyFaceMeshPtr mesh = OdDbPolyFaceMesh::createObject();
            d.aggiungi(mesh);
            OdDbPolyFaceMeshVertexPtr v = OdDbPolyFaceMeshVertex::createObject();
            mesh->appendVertex(v.get());
            OdDbFaceRecordPtr f = OdDbFaceRecord::createObject();
            f->setVertexAt(0, 1);
            // The mesh has a single vertex, so 1 is a valid number while 40000 names nothing.
            f->setVertexAt(1, 40000);
            f->setVertexAt(2, 1);
            mesh->appendFaceRecord(f.get());
            break;
        }
        // No definition id is set, so the writer has no file name or size to give for the image.
        case 4: d.aggiungi(OdDbRasterImage::createObject()); break;
        // Release 14 is not among the releases in kVersioni, and asking for it must raise instead
        // of falling back to another one.
        case 5: versione = OdDb::vAC14; break;
        case 6: tipo = OdDb::kDwg; break;
        }
        // A buffer in memory stands in for the file, so that the bytes received can be counted
        // after the failure.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        bool raised = false;
        try {
            d.db->writeFile(buffer, tipo, versione, true, 16);
        } catch (const OdError& e) {
            raised = true;
            // The exception must carry a text, not just interrupt the write.
            QVERIFY(!e.description().isEmpty());
        }
        QVERIFY(raised);
        // Zero bytes means that the drawing is checked as a whole before output starts. A writer
        // that sent the header first and met the bad entity later would raise too, but fail here.
        QCOMPARE(buffer.data().size(), 0);
    }
};

TAVEM_TEST(TestScritturaDxf)

} // namespace
} // namespace tst_scritturadxf

#include "tst_scritturadxf.moc"
