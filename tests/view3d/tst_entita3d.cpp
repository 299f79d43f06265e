// Entities of the solids and meshes: names and numbering, node and bounds, submeshes
// with and without cast shadows, binding, guards, and what the face fillers hand to the
// renderer's tables.
#include "tests/view3d/vista3dprova.h"
#include "tests/testrunner.h"

#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/rigagridqobject.h"
#include "elements/tipotrymesh.h"
#include "render/geometriaospray.h"
#include "view3d/servizielementi3d.h"

#include <OgreEntity.h>
#include <OgreMeshManager.h>
#include <OgreSceneNode.h>
#include <OgreSubMesh.h>

#include <QtTest>

namespace tst_entita3d {
namespace {

// The kinds travel through the Qt Test tables as plain int and are cast back with Tipo(tipo). The
// two trimesh values build the same triangle and differ in the smoothing flag.
enum Tipo {
    kTipoSolaio,
    kTipoCubo,
    kTipoCilindro,
    kTipoCono,
    kTipoPiramide,
    kTipoTrimesh,
    kTipoTrimeshSpezzata,
    kTipoGridmesh,
    kTipoMuro,
};

// Counts in the expected heights where a test calls setQuotaLuc with it; the other tests leave the
// floor at its own default elevation.
constexpr double kQuotaPiano = 100;
constexpr double kQuota = 10;
constexpr double kAltezza = 40;
constexpr double kSpessore = 20;
constexpr double kRaggio = 50;
constexpr double kRaggio2 = 30;
constexpr double kMeshQuota = 5;
constexpr float kTolleranza = 1e-3f;
// Deliberately away from the origin: it must show up in the scene node's position and stay out of
// the mesh bounds, which are centred on zero.
const QPointF kPosizione(1000, 500);
const QRectF kRettangolo(-50, -25, 100, 50);

// With the materials every model starts from ("neutral" among them).
class FinestraEntita : public FinestraVista3D
{
public:
    explicit FinestraEntita(bool ombre = false) : FinestraVista3D(ombre) { vista->createDefaultMaterials(); }
};

// Builds a mesh of one triangle, 100 by 50 in plan. The flag chooses between a smooth surface and
// a faceted one, and the clip region is created last, once vertices and triangles are in place.
CTipoMeshRec* trimesh(FinestraVista3D& win, bool liscia)
{
    auto* m = new CTipoMeshRec(win.piano, &win, CTipoMeshRec::kTriMesh);
    m->vertici = {{-50, -25}, {50, -25}, {0, 25}};
    // One height per entry of vertici, in the same order. On a floor at 100 with the mesh at 5,
    // the highest corner ends at 100 + 5 + 20 = 125.
    m->ztry = {0, 10, 20};
    auto* t = new TipoTryMesh;
    t->pointIndices[0] = 0;
    t->pointIndices[1] = 1;
    t->pointIndices[2] = 2;
    m->triMesh.append(t);
    m->m_meshQuota = kMeshQuota;
    m->smussaSuperficie = liscia;
    m->createClipRegion();
    return m;
}

// Builds a grid of two rows with two points each. Just the last point is raised, by 10, so on a
// floor at 100 the top of the bounds is 100 + 5 + 10 = 115.
CTipoMeshRec* gridmesh(FinestraVista3D& win)
{
    auto* m = new CTipoMeshRec(win.piano, &win, CTipoMeshRec::kGridMesh);
    const QList<QPolygonF> righe = {QPolygonF({{-50, -25}, {50, -25}}), QPolygonF({{-50, 25}, {50, 25}})};
    // Has to keep the shape of righe: one list per row and one height per point, since both are
    // read with the same index.
    const QList<QList<double>> quote = {{0, 0}, {0, 10}};
    for (int r = 0; r < righe.size(); ++r) {
        auto* riga = new RigaGridQObject;
        riga->poly = righe.at(r);
        riga->zgrid = quote.at(r);
        m->m_rigaGrid.append(riga);
    }
    m->m_meshQuota = kMeshQuota;
    m->createClipRegion();
    return m;
}

// Makes an element of the requested kind with the shared dimensions and places it at kPosizione.
// It builds nothing in 3D; costruisci does that, so a test can change the element, its name or its
// floor in between.
CTipiElementi* crea(FinestraVista3D& win, Tipo tipo)
{
    CTipiElementi* e = nullptr;
    switch (tipo) {
    case kTipoSolaio:
        // A QPolygonF made from a rectangle repeats its first point at the end, so mid(0, 4) keeps
        // just the four corners. The slab is given by its top: elevation 30 with thickness 20 puts
        // the underside at 10, level with the base of the other solids.
        e = win.poligono(QPolygonF(kRettangolo).mid(0, 4), solaio, kQuota + kSpessore, kSpessore);
        break;
    case kTipoCubo:
        e = win.rettangolo(kRettangolo, prisma, kQuota, kAltezza);
        break;
    case kTipoPiramide:
        e = win.rettangolo(kRettangolo, piramide, kQuota, kAltezza);
        break;
    case kTipoCilindro:
        e = win.ellisse(kPosizione, kRaggio, kRaggio2, cilindro, kQuota, kAltezza);
        break;
    case kTipoCono:
        e = win.ellisse(kPosizione, kRaggio, kRaggio2, cono, kQuota, kAltezza);
        break;
    case kTipoTrimesh:
    case kTipoTrimeshSpezzata:
        e = trimesh(win, tipo == kTipoTrimesh);
        break;
    case kTipoGridmesh:
        e = gridmesh(win);
        break;
    case kTipoMuro: {
        auto* muro = new CTipoMurRec(win.piano, &win);
        // The wall runs diagonally so that its angle is not zero; muroConFacce relies on this.
        muro->setLine(QLineF(0, 0, 300, 300));
        muro->setSpessP(kSpessore / 2, kSpessore / 2);
        muro->refreshSelectionPolygon(-1);
        muro->setAltezze(kAltezza, kAltezza);
        e = muro;
        break;
    }
    }
    e->setPosNoSignal(kPosizione);
    return e;
}

// Sends the element to the builder of its kind and returns what that gives, null when the builder
// refuses. The casts are unchecked, so tipo must be the kind the element was really made with.
Ogre::Entity* costruisci(Ogre3DWin* vista, CTipiElementi* e, Tipo tipo)
{
    switch (tipo) {
    case kTipoSolaio:
        return vista->addSlab(static_cast<CTipoSolSpezRec*>(e));
    case kTipoCubo:
        return vista->addCubo(static_cast<CTipoRetRec*>(e));
    case kTipoPiramide:
        return vista->addPiramide(static_cast<CTipoRetRec*>(e));
    case kTipoCilindro:
        return vista->addCilindro(static_cast<CTipoEllisseRec*>(e));
    case kTipoCono:
        return vista->addCono(static_cast<CTipoEllisseRec*>(e));
    case kTipoTrimesh:
    case kTipoTrimeshSpezzata:
        return vista->addTrimesh(static_cast<CTipoMeshRec*>(e));
    case kTipoGridmesh:
        return vista->addGridmesh(static_cast<CTipoMeshRec*>(e));
    case kTipoMuro:
        return vista->addWall(static_cast<CTipoMurRec*>(e));
    }
    return nullptr;
}

QString nomeMesh(const Ogre::Entity* entita)
{
    return QString::fromStdString(entita->getMesh()->getName());
}

// Compares component by component within kTolleranza, since the bounds are float while the
// elements hold double.
bool vicini(const Ogre::Vector3& a, const Ogre::Vector3& b)
{
    return a.positionEquals(b, kTolleranza);
}

// Text for the QVERIFY2 messages, so that a failed comparison shows the vector actually found.
QByteArray testo(const Ogre::Vector3& v)
{
    return QByteArray::number(v.x) + ", " + QByteArray::number(v.y) + ", " + QByteArray::number(v.z);
}

// Shared rows for the tests that need nothing but the kind. The faceted trimesh is not among them;
// it is covered by entita.
void aggiungiTipi()
{
    QTest::addColumn<int>("tipo");
    QTest::newRow("solaio") << int(kTipoSolaio);
    QTest::newRow("cubo") << int(kTipoCubo);
    QTest::newRow("cilindro") << int(kTipoCilindro);
    QTest::newRow("cono") << int(kTipoCono);
    QTest::newRow("piramide") << int(kTipoPiramide);
    QTest::newRow("trimesh") << int(kTipoTrimesh);
    QTest::newRow("gridmesh") << int(kTipoGridmesh);
    QTest::newRow("muro") << int(kTipoMuro);
}

// Mesh numbers the builders have taken (walls and solids).
int numeriUsati(const Ogre3DWin* vista)
{
    // Trimeshes and gridmeshes run on numbers of their own and do not enter this sum, so for those
    // rows a result of 0 speaks about walls and solids alone.
    return vista->contatoreSolidi() + vista->contatoreMuri();
}

// Vertices of one submesh.
size_t verticiSub(const Ogre::SubMesh* sub)
{
    // Ogre keeps the vertices either in the submesh or in its parent mesh, and vertexData may be
    // read only when they are not shared. In the shared case the count is that of the whole shared
    // buffer.
    return sub->useSharedVertices ? sub->parent->sharedVertexData->vertexCount : sub->vertexData->vertexCount;
}

// Qt Test runs each slot once per row of the _data slot with the same name. Each test opens its
// own window, which is why expected mesh names start again from 1, while the renderer's tables are
// global and have to be emptied between runs.
class TestEntita3D : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and before each data row. Without it the surfaces of an earlier row
    // would stay in the tables, and exact counts such as the four soup records of a slab would
    // fail.
    void init() { clearOspGeometry(); }

    // Produces eight shapes, with and without shadows, so sixteen rows. The wall has no row here
    // because muroConFacce checks it separately.
    void entita_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("ombre");
        QTest::addColumn<QString>("mesh");
        QTest::addColumn<int>("subMesh");
        QTest::addColumn<Ogre::Vector3>("minimo");
        QTest::addColumn<Ogre::Vector3>("massimo");

        // Bounds in the node's frame: (plan x, elevation, plan y), floor elevation included.
        const Ogre::Vector3 rettMin(-50, kQuotaPiano + kQuota, -25);
        // With the floor at 100, the base at 10 and a height of 40, the solids span 110 to 150.
        const Ogre::Vector3 rettMax(50, kQuotaPiano + kQuota + kAltezza, 25);
        const Ogre::Vector3 ellMin(-kRaggio, kQuotaPiano + kQuota, -kRaggio2);
        const Ogre::Vector3 ellMax(kRaggio, kQuotaPiano + kQuota + kAltezza, kRaggio2);
        const Ogre::Vector3 meshMin(-50, kQuotaPiano + kMeshQuota, -25);
        const Ogre::Vector3 trimeshMax(50, kQuotaPiano + kMeshQuota + 20, 25);
        const Ogre::Vector3 gridMax(50, kQuotaPiano + kMeshQuota + 10, 25);
        const Ogre::Vector3 solaioMax(50, kQuotaPiano + kQuota + kSpessore, 25);
        for (bool ombre : {false, true}) {
            // With shadows on, twice the submeshes are expected: a cube goes from 3 to 6 and a
            // cone from 2 to 4. The bounds stay the same in both cases.
            const int doppio = ombre ? 2 : 1;
            const char* suffisso = ombre ? " ombre" : "";
            // The lambda captures doppio and suffisso by reference, so it must be called within
            // the loop pass that created them.
            auto riga = [&](const char* nome, Tipo tipo, const char* mesh, int gruppi, const Ogre::Vector3& mn,
                            const Ogre::Vector3& mx) {
                QTest::addRow("%s%s", nome, suffisso)
                    << int(tipo) << ombre << QString::fromLatin1(mesh) << gruppi * doppio << mn << mx;
            };
            riga("solaio", kTipoSolaio, "slab1.mesh", 3, rettMin, solaioMax);
            riga("cubo", kTipoCubo, "cube1.mesh", 3, rettMin, rettMax);
            riga("cilindro", kTipoCilindro, "cilinder1.mesh", 3, ellMin, ellMax);
            riga("cono", kTipoCono, "cone1.mesh", 2, ellMin, ellMax);
            riga("piramide", kTipoPiramide, "pyramid1.mesh", 2, rettMin, rettMax);
            riga("trimesh liscia", kTipoTrimesh, "trimesh1.mesh", 1, meshMin, trimeshMax);
            riga("trimesh spezzata", kTipoTrimeshSpezzata, "trimesh1.mesh", 1, meshMin, trimeshMax);
            riga("gridmesh", kTipoGridmesh, "gridmesh1.mesh", 1, meshMin, gridMax);
        }
    }

    void entita()
    {
        QFETCH(int, tipo);
        QFETCH(bool, ombre);
        QFETCH(QString, mesh);
        QFETCH(int, subMesh);
        QFETCH(Ogre::Vector3, minimo);
        QFETCH(Ogre::Vector3, massimo);

        FinestraEntita win(ombre);
        // The floor elevation is set before the entity is built because it goes into the mesh
        // vertices, not into the node.
        win.piano->setQuotaLuc(kQuotaPiano);
        CTipiElementi* e = crea(win, Tipo(tipo));
        Ogre::Entity* entita = costruisci(win.vista, e, Tipo(tipo));
        // QVERIFY leaves the test on failure, which protects the dereferences that follow.
        QVERIFY(entita);
        QCOMPARE(nomeMesh(entita), mesh);
        QCOMPARE(int(entita->getMesh()->getNumSubMeshes()), subMesh);
        // The edge list is what Ogre needs for stencil shadows, so it must exist exactly when
        // shadows are on.
        QCOMPARE(entita->getMesh()->isEdgeListBuilt(), ombre);
        for (unsigned short i = 0; i < entita->getMesh()->getNumSubMeshes(); ++i)
            QCOMPARE(QString::fromStdString(entita->getMesh()->getSubMesh(i)->getMaterialName()),
                     QStringLiteral("neutral"));

        const Ogre::AxisAlignedBox box = entita->getMesh()->getBounds();
        QVERIFY2(vicini(box.getMinimum(), minimo), testo(box.getMinimum()));
        QVERIFY2(vicini(box.getMaximum(), massimo), testo(box.getMaximum()));
        Ogre::SceneNode* nodo = entita->getParentSceneNode();
        QVERIFY(nodo);
        // Plan x and y become scene x and z. The node's height stays 0 since the elevation is
        // already in the vertices; a height here as well would lift the solid twice.
        QVERIFY(vicini(nodo->getPosition(), Ogre::Vector3(float(kPosizione.x()), 0, float(kPosizione.y()))));
        QVERIFY(nodo->getOrientation() == Ogre::Quaternion::IDENTITY);

        // The link is checked in both directions: from the element to its entity, then from the
        // entity back to the element.
        QCOMPARE(e->get3DOgreModel(), entita);
        // any_cast needs the exact type that was stored. The binding must therefore hold a
        // CTipiElementi pointer, not a pointer to the derived class.
        QCOMPARE(Ogre::any_cast<CTipiElementi*>(entita->getUserObjectBindings().getUserAny()), e);
    }

    // Solids share one running number; every other kind has its own; clearing restarts them.
    void numerazione()
    {
        FinestraEntita win;
        // Creates and builds a new element, then returns its mesh name. An empty string stands for
        // a refused build, so the failure appears in the comparison rather than as a crash.
        auto nome = [&win](Tipo tipo) {
            Ogre::Entity* entita = costruisci(win.vista, crea(win, tipo), tipo);
            return entita ? nomeMesh(entita) : QString();
        };
        QCOMPARE(nome(kTipoSolaio), QStringLiteral("slab1.mesh"));
        QCOMPARE(nome(kTipoTrimesh), QStringLiteral("trimesh1.mesh"));
        // The slab and the trimesh have each taken number 1 by now. If clearing kept the counters,
        // the next slab would be slab2 and the next trimesh trimesh2.
        win.vista->clear3DModel();
        // The solids read 1, 2, 3, 4, 5 across slab, cube, cone, cylinder and pyramid, while the
        // trimeshes between them count 1 and 2 and the gridmesh 1.
        const QStringList attesi = {QStringLiteral("slab1.mesh"), QStringLiteral("cube2.mesh"),
                                    QStringLiteral("trimesh1.mesh"), QStringLiteral("cone3.mesh"),
                                    QStringLiteral("gridmesh1.mesh"), QStringLiteral("trimesh2.mesh"),
                                    QStringLiteral("cilinder4.mesh"), QStringLiteral("pyramid5.mesh")};
        // The calls have side effects, since each one takes the next number. Braces guarantee
        // evaluation from left to right, which an ordinary argument list would not.
        const QStringList ottenuti = {nome(kTipoSolaio), nome(kTipoCubo), nome(kTipoTrimesh), nome(kTipoCono),
                                      nome(kTipoGridmesh), nome(kTipoTrimesh), nome(kTipoCilindro),
                                      nome(kTipoPiramide)};
        QCOMPARE(ottenuti, attesi);
    }

    void modelloNonCostruito_data() { aggiungiTipi(); }

    // A template element is never shown, except for meshes, which are not templates.
    void modelloNonCostruito()
    {
        QFETCH(int, tipo);
        FinestraEntita win;
        CTipiElementi* e = crea(win, Tipo(tipo));
        // This name is what marks an element as a template, and it has to be set before the build.
        e->setObjectName(QStringLiteral("Default"));
        Ogre::Entity* entita = costruisci(win.vista, e, Tipo(tipo));
        const bool mesh = tipo == kTipoTrimesh || tipo == kTipoGridmesh;
        QCOMPARE(entita != nullptr, mesh);
        if (!mesh) {
            // A refused build must leave no trace: neither a number taken nor an entity stored in
            // the element.
            QCOMPARE(numeriUsati(win.vista), 0);
            QVERIFY(!e->get3DOgreModel());
        }
    }

    void pianoNascosto_data() { aggiungiTipi(); }

    void pianoNascosto()
    {
        QFETCH(int, tipo);
        FinestraEntita win;
        win.piano->setLcVis3D(false);
        CTipiElementi* e = crea(win, Tipo(tipo));
        // Unlike a deleted element, which gets an empty mesh, one on a hidden floor gets no entity
        // at all.
        QVERIFY(!costruisci(win.vista, e, Tipo(tipo)));
        QVERIFY(!e->get3DOgreModel());
        QCOMPARE(numeriUsati(win.vista), 0);
        // The same element once its floor is shown takes the first number.
        win.piano->setLcVis3D(true);
        Ogre::Entity* entita = costruisci(win.vista, e, Tipo(tipo));
        QVERIFY(entita);
        // Just the ending is compared because the front of the name changes with the kind, as in
        // cube1.mesh or wall1.mesh.
        QVERIFY(nomeMesh(entita).endsWith(QStringLiteral("1.mesh")));
    }

    void senzaPiano()
    {
        FinestraEntita win;
        // Built by hand because the window's helpers are not used for an element without a floor.
        // No parent owns it, so the test deletes it itself.
        auto* solido = new CTipoSolSpezRec(QPolygonF(kRettangolo).mid(0, 4), nullptr);
        solido->setMyDocument(&win);
        QVERIFY(!win.vista->addSlab(solido));
        QCOMPARE(win.vista->contatoreSolidi(), 0);
        delete solido;
    }

    // Before the engine runs there is nothing to build in.
    void scenaNonPronta()
    {
        FinestraMesh win;
        // A second view, separate from any the window may have and never started. Being declared
        // after win, it is destroyed first, while the window it points to still exists.
        Ogre3DWin vista(&win);
        auto* solido = win.poligono(QPolygonF(kRettangolo).mid(0, 4), solaio, kQuota, kSpessore);
        QVERIFY(!vista.addSlab(solido));
        QVERIFY(!solido->get3DOgreModel());
    }

    // Flat or zero-radius shapes. The cube and pyramid rows use the rectangle and the cone rows
    // the two radii; the columns a row does not use are filled with zeros.
    void senzaSuperficie_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QRectF>("rettangolo");
        QTest::addColumn<double>("raggio");
        QTest::addColumn<double>("raggio2");
        QTest::newRow("cubo largo 0") << int(kTipoCubo) << QRectF(0, 0, 0, 50) << 0.0 << 0.0;
        QTest::newRow("cubo alto 0") << int(kTipoCubo) << QRectF(0, 0, 100, 0) << 0.0 << 0.0;
        QTest::newRow("piramide larga 0") << int(kTipoPiramide) << QRectF(0, 0, 0, 50) << 0.0 << 0.0;
        QTest::newRow("cono raggio 0") << int(kTipoCono) << QRectF() << 0.0 << 30.0;
        QTest::newRow("cono raggio2 0") << int(kTipoCono) << QRectF() << 50.0 << 0.0;
    }

    void senzaSuperficie()
    {
        QFETCH(int, tipo);
        QFETCH(QRectF, rettangolo);
        QFETCH(double, raggio);
        QFETCH(double, raggio2);
        FinestraEntita win;
        CTipiElementi* e = nullptr;
        // The element must be of the class that costruisci will cast to: an ellipse for the cone,
        // a rectangle for the other two kinds.
        if (tipo == kTipoCono)
            e = win.ellisse(kPosizione, raggio, raggio2, cono, kQuota, kAltezza);
        else
            e = win.rettangolo(rettangolo, tipo == kTipoCubo ? prisma : piramide, kQuota, kAltezza);
        QVERIFY(!costruisci(win.vista, e, Tipo(tipo)));
        // The refusal must come before a number is taken, or the next valid solid would skip one.
        QCOMPARE(win.vista->contatoreSolidi(), 0);
    }

    void eliminato_data() { aggiungiTipi(); }

    // A deleted element still gets its entity, bound, on an empty mesh.
    void eliminato()
    {
        QFETCH(int, tipo);
        // Shadows are on here, so the count of zero submeshes below also rules out stray shadow
        // geometry.
        FinestraEntita win(true);
        CTipiElementi* e = crea(win, Tipo(tipo));
        e->setDeletedFlag(true);
        Ogre::Entity* entita = costruisci(win.vista, e, Tipo(tipo));
        QVERIFY(entita);
        QVERIFY(entita->getParentSceneNode());
        QCOMPARE(int(entita->getMesh()->getNumSubMeshes()), 0);
        // With no faces the box has to stay null; a box of zero size at the origin would not pass.
        QVERIFY(entita->getMesh()->getBounds().isNull());
        // A wall without faces is not bound: its refresh stores the entity itself.
        const bool legata = tipo != kTipoMuro;
        QCOMPARE(e->get3DOgreModel() == entita, legata);
        QCOMPARE(entita->getUserObjectBindings().getUserAny().has_value(), legata);
    }

    // A wall with faces is bound and remembers the angle it was built at.
    void muroConFacce()
    {
        FinestraEntita win;
        auto* muro = static_cast<CTipoMurRec*>(crea(win, kTipoMuro));
        Ogre::Entity* entita = win.vista->addWall(muro);
        QVERIFY(entita);
        QCOMPARE(nomeMesh(entita), QStringLiteral("wall1.mesh"));
        QVERIFY(entita->getMesh()->getNumSubMeshes() > 0);
        QCOMPARE(muro->get3DOgreModel(), entita);
        QCOMPARE(muro->angolo3D(), muro->getAxeScene().angle());
        // Without this check the comparison above could pass with both angles at zero, even if the
        // builder had stored nothing.
        QVERIFY(muro->angolo3D() != 0);
    }

    // The slab's groups: soup records for top and bottom, one indexed (or, smooth, normals)
    // surface for the edge, nothing for a hidden edge.
    void solaioTabelleRender_data()
    {
        QTest::addColumn<bool>("liscio");
        QTest::addColumn<bool>("fiancoVisibile");
        QTest::addColumn<int>("subMesh");
        QTest::newRow("spigoli vivi") << false << true << 3;
        QTest::newRow("liscio") << true << true << 3;
        QTest::newRow("fianco nascosto") << false << false << 2;
    }

    void solaioTabelleRender()
    {
        QFETCH(bool, liscio);
        QFETCH(bool, fiancoVisibile);
        QFETCH(int, subMesh);
        FinestraEntita win;
        auto* materiale = new CTipoMateriale(&win);
        auto* s = static_cast<CTipoSolSpezRec*>(crea(win, kTipoSolaio));
        s->setSmussa(liscio);
        s->setParteVisibile(CTipoSolSpezRec::kParteFianchi, fiancoVisibile);
        // Only the edge gets its own material. Its surfaces are therefore filed under that key,
        // apart from the top and bottom, which stay under the null one.
        s->setSolaioMat(CTipoSolSpezRec::kParteFianchi, materiale);
        Ogre::Entity* entita = win.vista->addSlab(s);
        QVERIFY(entita);
        QCOMPARE(int(entita->getMesh()->getNumSubMeshes()), subMesh);

        // Two triangles on top and two below, under the null material of those faces.
        QCOMPARE(ospGeometrySoupByMaterial.value(nullptr).size(), 4);
        QVERIFY(!ospGeometrySoupByMaterial.contains(materiale));
        const QList<SuperficieOspray> indicizzate = ospGeometryIndexedByMaterial.value(materiale);
        const QList<SuperficieOspray> normali = ospGeometryNormalsByMaterial.value(materiale);
        // The edge must land in exactly one of the two tables, chosen by the smoothing flag, and
        // in neither when it is hidden.
        QCOMPARE(indicizzate.size(), fiancoVisibile && !liscio ? 1 : 0);
        QCOMPARE(normali.size(), fiancoVisibile && liscio ? 1 : 0);
        // Both lists are empty for a hidden edge, and calling first() on an empty list is not
        // allowed.
        if (!fiancoVisibile)
            return;
        const SuperficieOspray& fianco = liscio ? normali.first() : indicizzate.first();
        // Four sides of two triangles each, back in scene coordinates.
        QCOMPARE(fianco.indici.size(), 4 * 2 * 3);
        // Positions are flat triples and texture coordinates flat pairs, so dividing by 3 and by 2
        // gives the vertex count in both cases.
        QCOMPARE(fianco.vertici.size() / 3, fianco.coordTexture.size() / 2);
        // Entry i is the scene x and i + 2 the plan y, so the values must lie within 950 to 1050
        // and 475 to 525. The height at i + 1 is not checked.
        for (int i = 0; i < fianco.vertici.size(); i += 3) {
            QVERIFY(fianco.vertici.at(i) >= kPosizione.x() - 50 && fianco.vertici.at(i) <= kPosizione.x() + 50);
            QVERIFY(fianco.vertici.at(i + 2) >= kPosizione.y() - 25 && fianco.vertici.at(i + 2) <= kPosizione.y() + 25);
        }
        // Smooth: the top's four corners are shared by its two triangles.
        const Ogre::SubMesh* sopra = entita->getMesh()->getSubMesh(0);
        // Sharp edges keep three vertices for each of the two triangles, which makes 6.
        QCOMPARE(int(verticiSub(sopra)), liscio ? 4 : 6);
    }

    // Sides of a cone: one triangle per outline part, shared corners when smooth; a
    // pyramid has four and never shares.
    void latiConoPiramide_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("liscio");
        QTest::addColumn<int>("triangoli");
        QTest::addColumn<int>("vertici");
        QTest::newRow("cono") << int(kTipoCono) << false << kNLatiPol << 3 * kNLatiPol;
        // Smooth sides need one vertex per outline point plus a single shared apex, hence
        // kNLatiPol + 1, against three per triangle for the sharp cone.
        QTest::newRow("cono liscio") << int(kTipoCono) << true << kNLatiPol << kNLatiPol + 1;
        QTest::newRow("piramide") << int(kTipoPiramide) << false << 4 << 12;
    }

    void latiConoPiramide()
    {
        QFETCH(int, tipo);
        QFETCH(bool, liscio);
        QFETCH(int, triangoli);
        QFETCH(int, vertici);
        FinestraEntita win;
        CTipiElementi* e = crea(win, Tipo(tipo));
        if (tipo == kTipoCono)
            static_cast<CTipoEllisseRec*>(e)->setSmussa(liscio);
        Ogre::Entity* entita = costruisci(win.vista, e, Tipo(tipo));
        QVERIFY(entita);
        QCOMPARE(int(entita->getMesh()->getNumSubMeshes()), 2);
        // The sides are the second of the two groups, so this index depends on the order in which
        // the builder adds them.
        const Ogre::SubMesh* lati = entita->getMesh()->getSubMesh(1);
        QCOMPARE(int(lati->indexData->indexCount), 3 * triangoli);
        QCOMPARE(int(verticiSub(lati)), vertici);
    }

    // Texture coordinates a smooth mesh hands to the renderer.
    void textureMeshLiscia_data()
    {
        QTest::addColumn<bool>("uvPropri");
        QTest::addColumn<bool>("texturizzato");
        QTest::addColumn<double>("angolo");
        QTest::addColumn<QPointF>("vertice");
        QTest::addColumn<QPointF>("atteso");
        // These offsets and the tile size must match the values that textureMeshLiscia passes to
        // materialeConTexture.
        constexpr double kOffsetX = 20;
        constexpr double kOffsetY = 10;
        constexpr double kTile = 100;
        const QPointF origine(-50, 25);   // bottom-left corner of the outline
        const QPointF unTileADestra = origine + QPointF(kTile, 0);
        // The offset is subtracted in units of a tile: 20 and 10 over 100 give (-0.2, -0.1) at the
        // corner of the outline.
        const QPointF scarto(-kOffsetX / kTile, -kOffsetY / kTile);
        QTest::newRow("origine") << false << true << 0.0 << origine << scarto;
        // With the texture turned by 90 degrees, one tile to the right moves v instead of u,
        // giving (-0.2, 0.9). The offset itself is not rotated.
        QTest::newRow("un tile a destra, 90 gradi") << false << true << 90.0 << unTileADestra
                                                   << scarto + QPointF(0, 1);
        QTest::newRow("un tile a destra") << false << true << 0.0 << unTileADestra << scarto + QPointF(1, 0);
        // A mesh's own coordinates count only when the material's texture is active: here (0, 0)
        // is expected, in the next row (0.25, 0.75) unchanged, with no offset applied.
        QTest::newRow("uv propri, materiale senza texture") << true << false << 0.0 << origine << QPointF();
        QTest::newRow("uv propri, materiale con texture") << true << true << 0.0 << origine << QPointF(0.25, 0.75);
    }

    void textureMeshLiscia()
    {
        QFETCH(bool, uvPropri);
        QFETCH(bool, texturizzato);
        QFETCH(double, angolo);
        QFETCH(QPointF, vertice);
        QFETCH(QPointF, atteso);
        FinestraEntita win;
        CTipoMateriale* materiale = win.materialeConTexture(100, 100, angolo, 20, 10);
        materiale->textureAttiva = texturizzato;
        auto* m = new CTipoMeshRec(win.piano, &win, CTipoMeshRec::kTriMesh);
        // The first two points are the ones the rows look up, origine and unTileADestra, so they
        // must keep the same coordinates.
        m->vertici = {{-50, 25}, {50, 25}, {-50, -25}};
        m->ztry = {0, 0, 0};
        // One pair per vertex, in the order of vertici. Left empty in the other rows, so that the
        // coordinates come from the material's tile, offset and angle.
        if (uvPropri)
            m->uv = {{0.25, 0.75}, {1, 0.75}, {0.25, 0}};
        auto* t = new TipoTryMesh;
        t->pointIndices[0] = 0;
        t->pointIndices[1] = 1;
        t->pointIndices[2] = 2;
        m->triMesh.append(t);
        m->setMateriale(materiale);
        m->createClipRegion();
        QVERIFY(win.vista->addTrimesh(m));

        const QList<SuperficieOspray> superfici = ospGeometryNormalsByMaterial.value(materiale);
        QCOMPARE(superfici.size(), 1);
        // Assumes that the renderer's surface keeps the vertex order of the mesh, so vertex i has
        // its pair at 2 * i and 2 * i + 1. A point not found gives -1, which the next check stops.
        const int i = int(m->vertici.indexOf(vertice));
        QVERIFY(i >= 0);
        const SuperficieOspray& s = superfici.first();
        QVERIFY2(qAbs(s.coordTexture.at(2 * i) - atteso.x()) < kTolleranza,
                 QByteArray::number(s.coordTexture.at(2 * i)));
        QVERIFY2(qAbs(s.coordTexture.at(2 * i + 1) - atteso.y()) < kTolleranza,
                 QByteArray::number(s.coordTexture.at(2 * i + 1)));
    }

    // Shared corners: only where position, height and texture pair all agree, so a
    // texture seam keeps both its sides.
    void triangoloConTexture_data()
    {
        QTest::addColumn<bool>("riusa");
        QTest::addColumn<QPointF>("uvAngolo");
        QTest::addColumn<int>("vertici");
        QTest::newRow("senza riuso") << false << QPointF(0, 0) << 6;
        QTest::newRow("stesse coordinate") << true << QPointF(0, 0) << 4;
        // The corner at (0, 0) now has u = 5 in the second triangle and 0 in the first, so it is
        // stored twice. Only (100, 100) is shared: 3 + 2 = 5 vertices.
        QTest::newRow("cucitura della texture") << true << QPointF(5, 0) << 5;
    }

    void triangoloConTexture()
    {
        QFETCH(bool, riusa);
        QFETCH(QPointF, uvAngolo);
        QFETCH(int, vertici);
        FinestraEntita win;
        CTipoMeshRec gruppo(nullptr, &win, CTipoMeshRec::kTriMesh);
        const qreal z[3] = {0, 0, 0};
        // With secondo it forms a 100 by 100 square split along the diagonal, so (0, 0) and (100,
        // 100) are the two corners that can be shared.
        const QPointF primo[3] = {{0, 0}, {100, 0}, {100, 100}};
        const QPointF uvPrimo[3] = {{0, 0}, {1, 0}, {1, 1}};
        const QPointF secondo[3] = {{0, 0}, {100, 100}, {0, 100}};
        const QPointF uvSecondo[3] = {uvAngolo, {1, 1}, {0, 1}};
        QVERIFY(servizielementi3d::addTriangleTexture(&gruppo, primo, z, uvPrimo, riusa));
        QVERIFY(servizielementi3d::addTriangleTexture(&gruppo, secondo, z, uvSecondo, riusa));
        QCOMPARE(int(gruppo.vertici.size()), vertici);
        QCOMPARE(gruppo.uv.size(), gruppo.vertici.size());
        // The corner (0, 100) belongs to the second triangle alone and comes last, so it closes
        // the list in all three rows.
        QCOMPARE(gruppo.uv.at(int(gruppo.vertici.size()) - 1), QPointF(0, 1));
        // Sharing reduces the vertices, never the triangles.
        QCOMPARE(gruppo.triMesh.size(), 2);
    }

    // A smooth mesh inside a group: the group's elevation and the offset lift it.
    void meshInOggetto()
    {
        constexpr double kQuotaOggetto = 50;
        constexpr double kOffset = 7;
        FinestraEntita win;
        win.piano->setQuotaLuc(kQuotaPiano);
        auto* oggetto = new CTipoObjRec(win.piano, &win);
        oggetto->setQuotaELemento(kQuotaOggetto);
        CTipoMeshRec* m = trimesh(win, true);
        m->setParentItem(oggetto);
        Ogre::MeshPtr mesh = meshManualeCaricata("prova.mesh");
        // The faces are added straight to a mesh made by hand, without going through addTrimesh,
        // so that the test can pass the extra offset itself.
        win.vista->addTrimeshFaces(m, mesh, true, kOffset);
        QCOMPARE(int(mesh->getNumSubMeshes()), 1);
        // The lowest vertex has height 0, so the minimum is the sum of the four elevations: 100 +
        // 50 + 5 + 7 = 162.
        QCOMPARE(mesh->getBounds().getMinimum().y, float(kQuotaPiano + kQuotaOggetto + kMeshQuota + kOffset));
    }
};

TAVEM_TEST(TestEntita3D)

} // namespace
} // namespace tst_entita3d

#include "tst_entita3d.moc"
