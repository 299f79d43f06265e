// Walls, stairs and library objects in the 3D view: which face groups become submeshes
// with which materials, where the frames of doors and windows hang and how they turn
// with the wall, and objects poured into one entity (or into none).
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipomeshrec.h"
#include "elements/tipotrymesh.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"
#include "tests/view3d/vista3dprova.h"
#include "view3d/cspliface.h"

#include <OgreEntity.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubMesh.h>

#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <cmath>

namespace tst_muri3d {
namespace {

// Plan position given to each wall and to the staircase. It is away from the origin on both axes,
// so vertices relative to a node and vertices in scene coordinates give different numbers: a
// wall's box starts at x 0 while its node sits at x 200.
const QPointF kInizio(200, 100);
constexpr double kLunghezzaMuro = 500;
// Passed to setSpessP once for each side of the wall's line, so a wall along x reaches from z -15
// to z +15, 30 in all.
constexpr double kMezzoSpessore = 15;
constexpr double kAltezza = 300;
constexpr double kQuotaPiano = 300;
constexpr double kLarghezzaVano = 100;
constexpr double kDavanzale = 90;
constexpr double kAltezzaVano = 120;
// Allowed difference per component. Positions of several hundred pass through float and
// trigonometry, so exact equality would be too strict.
constexpr double kTolleranza = 1e-3;
const QString kNeutro = QStringLiteral("neutral");

// Face materials by the wall's slots: 0 back, 1 top, 2 front, 3 bottom, 4 ends.
const QStringList kMaterialiMuro = {QStringLiteral("retro"), QStringLiteral("sopra"), QStringLiteral("fronte"),
                                    QStringLiteral("sotto"), QStringLiteral("testate")};

// Bits of the mask that gruppiVisibili takes as its count of hidden faces, so a row can combine
// them: both ends are 4 | 8 = 12, all six faces 63.
enum Nascosta { kFronte = 1, kRetro = 2, kSinistra = 4, kDestra = 8, kSotto = 16, kSopra = 32 };

// A document material with its twin in the engine.
CTipoMateriale* materiale(FinestraVista3D& win, const QString& nome)
{
    // The name has to be set before the material is handed to the view, because the tests find it
    // again as the material name of a submesh. The window is the QObject parent.
    auto* m = new CTipoMateriale(&win);
    m->nomeMateriale = nome;
    win.vista->addMaterial3D(m);
    return m;
}

// A wall of kLunghezzaMuro from kInizio at `angolo` degrees, each face slot a named material.
CTipoMurRec* creaMuro(FinestraVista3D& win, double angolo = 0, QGraphicsItem* padre = nullptr)
{
    auto* muro = new CTipoMurRec(padre ? padre : win.piano, &win);
    muro->setPosNoSignal(kInizio);
    // fromPolar counts degrees counter-clockwise while the plan's y grows downwards, so 90 degrees
    // ends at (0, -500), up the plan.
    muro->setLine(QLineF(QPointF(0, 0), QLineF::fromPolar(kLunghezzaMuro, angolo).p2()));
    muro->setSpessP(kMezzoSpessore, kMezzoSpessore);
    muro->refreshSelectionPolygon(-1);
    muro->setAltezze(kAltezza, kAltezza);
    for (int i = 0; i < kMaterialiMuro.size(); ++i)
        muro->setMuroMat(i, materiale(win, kMaterialiMuro.at(i)));
    return muro;
}

// A window through the wall whose panel carries `vetro`.
CTipoAperturaRec* aggiungiVano(CTipoMurRec* muro, double distanza, CTipoMateriale* vetro)
{
    // The template lives on the stack and is gone when this function returns. The opening to set
    // up and hand to the caller is the one addOpeningNew returns.
    CTipoAperturaRec modello(nullptr, muro->myDocument());
    CTipoAperturaRec* a = muro->addOpeningNew(distanza, kLarghezzaVano, &modello);
    a->setPortaSI(false);
    a->setDavSoglia(kDavanzale);
    a->setAltezza(kAltezzaVano);
    a->setTipoPF(kPFnoMazzette);
    a->setFormaPF(kPFnormale);
    a->setTipoVisibilita(1);
    a->setMateriale(CTipoAperturaRec::kMaterialeVetro, vetro);
    muro->updateOpening();
    return a;
}

enum Contenuto { kScatola, kSoloSegmento };

// The frame of the opening with its 3D object: a box along the opening, or a segment.
CTipoObjRec* aggiungiInfisso(FinestraVista3D& win, CTipoAperturaRec* apertura, Contenuto contenuto = kScatola)
{
    // The opening, its frame and the frame's object are tied together twice: as a chain of
    // graphics parents, and through setInfisso and setIdOggetto. The object is what callers get,
    // since the 3D entity is read from it.
    auto* infisso = new CTipoInfissoRec(apertura, &win);
    apertura->setInfisso(infisso);
    auto* oggetto = new CTipoObjRec(infisso, &win);
    infisso->setIdOggetto(oggetto);
    // The box has the opening's own width, sill and height and is centred on y = 0. The segment
    // alternative has no faces, so the view finds nothing to build from it.
    if (contenuto == kScatola)
        win.rettangolo(QRectF(0, -5, kLarghezzaVano, 10), prisma, kDavanzale, kAltezzaVano, oggetto);
    else
        new CTipoSegRec(QLineF(0, 0, kLarghezzaVano, 0), oggetto, &win);
    return oggetto;
}

// A flat smooth triangle mesh under `padre`, its vertices at height 0.
CTipoMeshRec* triangoloPiatto(FinestraVista3D& win, QGraphicsItem* padre)
{
    // vertici and ztry run in parallel, one height for each point, and the triangle refers to both
    // by index. With every height at 0, the y values in a finished mesh are purely the elevations
    // added by the objects around it.
    auto* m = new CTipoMeshRec(padre, &win, CTipoMeshRec::kTriMesh);
    m->vertici = {{0, 0}, {100, 0}, {0, 100}};
    m->ztry = {0, 0, 0};
    auto* t = new TipoTryMesh;
    for (int i = 0; i < TipoTryMesh::kVertici; ++i)
        t->pointIndices[i] = i;
    m->triMesh.append(t);
    m->smussaSuperficie = true;
    m->createClipRegion();
    return m;
}

// Names come in submesh order, so a comparison with an expected list checks the sequence of the
// groups as well as their presence.
QStringList nomiSubMesh(const Ogre::MeshPtr& mesh)
{
    QStringList nomi;
    for (unsigned short i = 0; i < mesh->getNumSubMeshes(); ++i)
        nomi.append(QString::fromStdString(mesh->getSubMesh(i)->getMaterialName()));
    return nomi;
}

// Expected list for a window with shadows: the copy follows its original directly, so {a, b}
// becomes {a, a, b, b} and not {a, b, a, b}.
QStringList doppi(const QStringList& nomi)
{
    QStringList d;
    for (const QString& n : nomi)
        d << n << n;
    return d;
}

// The names passed here do not fit the obj<number>.mesh pattern, so these meshes never count in
// meshOggetti.
Ogre::MeshPtr meshVuota(const QString& nome)
{
    return meshManualeCaricata(nome.toStdString());
}

// Object meshes still known to the engine.
int meshOggetti()
{
    // The pattern is anchored at both ends, so only names such as obj12.mesh count. The manager is
    // a singleton: the figure covers the whole engine and not one window, and a mesh left behind
    // by an earlier test would show up here too.
    static const QRegularExpression nome(QStringLiteral("^obj\\d+\\.mesh$"));
    int n = 0;
    for (const auto& voce : Ogre::MeshManager::getSingleton().getResourceIterator()) {
        if (nome.match(QString::fromStdString(voce.second->getName())).hasMatch())
            ++n;
    }
    return n;
}

void aggiorna(FinestraVista3D& win)
{
    // Recomputes the derived transforms from the root down through all children, which otherwise
    // happens when a frame is rendered. No test here renders one.
    win.vista->sceneManager()->getRootSceneNode()->_update(true, false);
}

bool vicino(const Ogre::Vector3& a, const Ogre::Vector3& b)
{
    return a.positionEquals(b, kTolleranza);
}

QByteArray testo(const Ogre::Vector3& v)
{
    // QVERIFY2 wants a const char* as its message, and a QByteArray converts to one, so the result
    // can be passed straight in.
    return QStringLiteral("(%1, %2, %3)").arg(v.x).arg(v.y).arg(v.z).toUtf8();
}

// The plan point at elevation h as the engine's point.
Ogre::Vector3 inOgre(QPointF p, double h = 0)
{
    // Plan y becomes the engine's z with its sign kept, and elevation becomes y: (200, 100) at 300
    // gives (200, 300, 100). As plan y points down, a counter-clockwise angle in the plan is a
    // positive yaw in the engine.
    return Ogre::Vector3(float(p.x()), float(h), float(p.y()));
}

// A Qt message handler is a plain function that cannot capture anything, so its state lives at
// namespace level. messaggiMesh is non-null only while oggettiVuoti is collecting.
QtMessageHandler gestorePrecedente = nullptr;
QStringList* messaggiMesh = nullptr;

void raccogliNomiMesh(QtMsgType tipo, const QMessageLogContext& contesto, const QString& messaggio)
{
    static const QRegularExpression nome(QStringLiteral("^obj\\d+\\.mesh$"));
    // Only a debug message that consists entirely of a mesh name is kept, and it goes no further.
    // Everything else passes to the handler that was there before, so warnings raised meanwhile
    // still reach the test log.
    if (tipo == QtDebugMsg && messaggiMesh && nome.match(messaggio).hasMatch())
        messaggiMesh->append(messaggio);
    else if (gestorePrecedente)
        gestorePrecedente(tipo, contesto, messaggio);
}

// Every test builds its own FinestraVista3D, so plan, scene and options start fresh and there is
// no init or cleanup slot. What outlives a window is the engine's singletons, which is why several
// tests also check that no object mesh remains.
class TestMuri3D : public QObject
{
    Q_OBJECT

private slots:
    void gruppiVisibili_data()
    {
        QTest::addColumn<int>("nascoste");
        QTest::addColumn<bool>("ombre");
        QTest::addColumn<QStringList>("attesi");
        // The order in which submeshes are expected: front, back, ends, bottom, top. It differs
        // from the order of the material slots in kMaterialiMuro.
        const QStringList tutte = {QStringLiteral("fronte"), QStringLiteral("retro"), QStringLiteral("testate"),
                                   QStringLiteral("sotto"), QStringLiteral("sopra")};
        QTest::newRow("all faces") << 0 << false << tutte;
        QTest::newRow("all faces, shadows: a back copy each") << 0 << true << doppi(tutte);
        QTest::newRow("front hidden") << int(kFronte) << false
                                      << QStringList({QStringLiteral("retro"), QStringLiteral("testate"),
                                                      QStringLiteral("sotto"), QStringLiteral("sopra")});
        QTest::newRow("back hidden, shadows") << int(kRetro) << true
                                              << doppi({QStringLiteral("fronte"), QStringLiteral("testate"),
                                                        QStringLiteral("sotto"), QStringLiteral("sopra")});
        QTest::newRow("both ends hidden") << int(kSinistra | kDestra) << false
                                          << QStringList({QStringLiteral("fronte"), QStringLiteral("retro"),
                                                          QStringLiteral("sotto"), QStringLiteral("sopra")});
        // Both ends share one group and one material, so hiding the right end alone leaves the
        // list complete. The row before it shows that the group goes only when both are hidden.
        QTest::newRow("one end shown") << int(kDestra) << false << tutte;
        QTest::newRow("top and bottom hidden")
            << int(kSotto | kSopra) << false
            << QStringList({QStringLiteral("fronte"), QStringLiteral("retro"), QStringLiteral("testate")});
        // With shadows on as well, this row makes sure that no back copy appears for a group that
        // has no faces.
        QTest::newRow("every face hidden") << int(kFronte | kRetro | kSinistra | kDestra | kSotto | kSopra) << true
                                           << QStringList();
    }
    void gruppiVisibili()
    {
        QFETCH(int, nascoste);
        QFETCH(bool, ombre);
        QFETCH(QStringList, attesi);
        FinestraVista3D win(ombre);
        CTipoMurRec* muro = creaMuro(win);
        // A set bit means hidden and the setters take visible, hence the negation. For 12 the left
        // and right setters get false and the other four get true.
        muro->setVis_Front(!(nascoste & kFronte));
        muro->setVis_Back(!(nascoste & kRetro));
        muro->setVis_Left(!(nascoste & kSinistra));
        muro->setVis_Right(!(nascoste & kDestra));
        muro->setVis_down(!(nascoste & kSotto));
        muro->setVis_up(!(nascoste & kSopra));
        // The option is flipped from whatever the window starts with, and the flipped value is the
        // one expected after the call. The test therefore does not depend on the default.
        const bool sotto = win.gPOX.SFancheInfSupMuri;
        win.gPOX.SFancheInfSupMuri = !sotto;
        Ogre::MeshPtr mesh = meshVuota(QStringLiteral("prova.mesh"));
        win.vista->addWallFaces(muro, mesh, false);
        QCOMPARE(nomiSubMesh(mesh), attesi);
        // the hidden-line switch forced on while splitting is given back
        QCOMPARE(win.gPOX.SFancheInfSupMuri, !sotto);
    }

    // The faces of a wall are built without asking the plan to repaint whole: the groups
    // they are gathered in stay off the scene (a group on it, from no outline to one, made
    // the scene report its whole area, and the plan view paint every element again, at
    // each wall the 3D view built).
    void facceSenzaRidisegnoDellaPianta()
    {
        FinestraVista3D win;
        CTipoMurRec* muro = creaMuro(win);
        // The scene reports its changes later, from the event loop. Running the loop before
        // connecting flushes the areas caused by creating the wall, which would otherwise be
        // counted against addWallFaces.
        QCoreApplication::processEvents();
        QList<QRectF> riferite;
        QObject::connect(win.getScene(), &QGraphicsScene::changed, win.getScene(),
                         [&riferite](const QList<QRectF>& aree) { riferite += aree; });
        const int figli = int(win.piano->childItems().size());
        Ogre::MeshPtr mesh = meshVuota(QStringLiteral("prova.mesh"));
        win.vista->addWallFaces(muro, mesh, false);
        // Delivers the changes that addWallFaces caused, if there were any. Without this the list
        // would be empty whatever the call did.
        QCoreApplication::processEvents();
        // Guards against passing for the wrong reason: a call that built no faces would not
        // disturb the plan either.
        QVERIFY(mesh->getNumSubMeshes() > 0);
        QCOMPARE(int(win.piano->childItems().size()), figli);
        // A full repaint shows up as an area equal to the scene's rectangle. Smaller areas are
        // tolerated.
        QVERIFY2(!riferite.contains(win.getScene()->sceneRect()), "the scene was repainted whole");
    }

    void muroSenzaFacce()
    {
        FinestraVista3D win;
        CTipoMurRec* muro = creaMuro(win);
        // No face of the wall is hidden, so the deleted flag is the only reason for it to yield
        // nothing. The null wall goes into the same mesh, and one pair of checks covers both
        // calls.
        muro->setDeletedFlag(true);
        Ogre::MeshPtr mesh = meshVuota(QStringLiteral("prova.mesh"));
        win.vista->addWallFaces(muro, mesh, false);
        win.vista->addWallFaces(nullptr, mesh, false);
        QCOMPARE(mesh->getNumSubMeshes(), 0);
        QVERIFY(mesh->getBounds().isNull());
    }

    void pannelliPerMateriale_data()
    {
        QTest::addColumn<QString>("vetro1"); // empty: no material
        QTest::addColumn<QString>("vetro2");
        QTest::addColumn<QStringList>("pannelli");
        QTest::newRow("two materials") << QStringLiteral("vetroA") << QStringLiteral("vetroB")
                                       << QStringList({QStringLiteral("vetroA"), QStringLiteral("vetroB")});
        QTest::newRow("one material") << QStringLiteral("vetroA") << QStringLiteral("vetroA")
                                      << QStringList({QStringLiteral("vetroA")});
        // A panel without a material is expected under the neutral one, in a submesh separate from
        // the other window's.
        QTest::newRow("none is a material of its own")
            << QString() << QStringLiteral("vetroA") << QStringList({kNeutro, QStringLiteral("vetroA")});
    }
    void pannelliPerMateriale()
    {
        QFETCH(QString, vetro1);
        QFETCH(QString, vetro2);
        QFETCH(QStringList, pannelli);
        FinestraVista3D win;
        win.vista->createDefaultMaterials();
        CTipoMurRec* muro = creaMuro(win);
        CTipoMateriale* a = vetro1.isEmpty() ? nullptr : materiale(win, vetro1);
        // Equal names share one material object, so a name is not registered twice with the view.
        // Only vetro1 is tested for being empty, so a new row has to put its missing material in
        // the first column.
        CTipoMateriale* b = vetro2 == vetro1 ? a : materiale(win, vetro2);
        aggiungiVano(muro, 50, a);
        // The openings are 250 apart and 100 wide, so they neither overlap nor leave the wall of
        // 500. Each brings a panel, and the rows differ only in how those panels are grouped.
        aggiungiVano(muro, 300, b);
        Ogre::MeshPtr mesh = meshVuota(QStringLiteral("prova.mesh"));
        win.vista->addWallFaces(muro, mesh, false);
        const QStringList nomi = nomiSubMesh(mesh);
        // the wall's own groups (the jambs among the others) come first
        QCOMPARE(nomi.mid(0, 5), QStringList({QStringLiteral("fronte"), QStringLiteral("retro"),
                                               QStringLiteral("testate"), QStringLiteral("sotto"),
                                               QStringLiteral("sopra")}));
        // The first five names are compared above and the entry at index 5 is in neither
        // comparison. The panels start at index 6, in the order in which the openings were added.
        QCOMPARE(nomi.mid(6), pannelli);
    }

    void boundsDelMuro_data()
    {
        QTest::addColumn<double>("angolo");
        QTest::addColumn<Ogre::Vector3>("minimo");
        QTest::addColumn<Ogre::Vector3>("massimo");
        const float s = float(kMezzoSpessore);
        const float lunghezza = float(kLunghezzaMuro);
        // The floor's elevation is expected in the vertices: y runs from 300 to 300 + 300 = 600.
        const float basso = float(kQuotaPiano);
        const float alto = float(kQuotaPiano + kAltezza);
        QTest::newRow("along x") << 0.0 << Ogre::Vector3(0, basso, -s) << Ogre::Vector3(lunghezza, alto, s);
        // At 90 degrees the wall's line ends at (0, -500), so its length lies on negative z and
        // its thickness moves to x.
        QTest::newRow("up the plan") << 90.0 << Ogre::Vector3(-s, basso, -lunghezza) << Ogre::Vector3(s, alto, 0);
    }
    void boundsDelMuro()
    {
        QFETCH(double, angolo);
        QFETCH(Ogre::Vector3, minimo);
        QFETCH(Ogre::Vector3, massimo);
        FinestraVista3D win;
        win.piano->setQuotaLuc(kQuotaPiano);
        CTipoMurRec* muro = creaMuro(win, angolo);
        Ogre::Entity* entita = win.vista->addWall(muro);
        QVERIFY(entita);
        const Ogre::AxisAlignedBox box = entita->getBoundingBox();
        QVERIFY2(vicino(box.getMinimum(), minimo), testo(box.getMinimum()));
        QVERIFY2(vicino(box.getMaximum(), massimo), testo(box.getMaximum()));
        // The node carries only the plan position, at height 0. If it held the floor's elevation
        // too, the wall would be lifted twice.
        QVERIFY(vicino(entita->getParentSceneNode()->getPosition(), inOgre(kInizio)));
    }

    void infissoGiraColMuro_data()
    {
        QTest::addColumn<double>("angolo");
        QTest::addColumn<double>("yaw"); // radians, as the engine reads the node's turn
        QTest::newRow("along x") << 0.0 << 0.0;
        // 30 degrees are 0.523599 radians and 135 degrees are 2.356194. Both are written with four
        // decimals, to match the rounding in the check.
        QTest::newRow("30 degrees") << 30.0 << 0.5236;
        QTest::newRow("135 degrees") << 135.0 << 2.3562;
    }
    void infissoGiraColMuro()
    {
        QFETCH(double, angolo);
        QFETCH(double, yaw);
        FinestraVista3D win;
        CTipoMurRec* muro = creaMuro(win, angolo);
        CTipoObjRec* oggetto = aggiungiInfisso(win, aggiungiVano(muro, 100, nullptr));
        // The frame has to be attached before this call, because building the wall also builds the
        // entities of its frames. The frame's model is read only afterwards.
        Ogre::Entity* entitaMuro = win.vista->addWall(muro);
        QVERIFY(entitaMuro);
        Ogre::Entity* telaio = oggetto->get3DOgreModel();
        QVERIFY(telaio);
        Ogre::SceneNode* nodo = telaio->getParentSceneNode();
        QCOMPARE(nodo->getParentSceneNode(), entitaMuro->getParentSceneNode());
        // Rounding to four decimals absorbs the float error of the orientation: 0.523599 * 1e4
        // rounds to 5236, and dividing gives exactly the 0.5236 of the row.
        QCOMPARE(std::round(nodo->getOrientation().getYaw().valueRadians() * 1e4) / 1e4, yaw);
        // the frame's own x axis runs along the wall, its origin where the plan has it
        aggiorna(win);
        // For 30 degrees this is (0.866, -0.5) in the plan, so (0.866, 0, -0.5) in the engine,
        // which is the x axis turned by a yaw of +0.5236. The check would catch a turn in the
        // wrong direction.
        const QPointF verso = QLineF::fromPolar(1, angolo).p2();
        QVERIFY2(vicino(nodo->_getDerivedOrientation() * Ogre::Vector3::UNIT_X, inOgre(verso)),
                 testo(nodo->_getDerivedOrientation() * Ogre::Vector3::UNIT_X));
        QVERIFY2(vicino(nodo->_getDerivedPosition(), inOgre(oggetto->mapToScene(QPointF(0, 0)))),
                 testo(nodo->_getDerivedPosition()));
        // any_cast needs exactly the type that was stored, here the base class pointer. Asking for
        // a CTipoObjRec* would fail even though the object is one.
        QCOMPARE(Ogre::any_cast<CTipiElementi*>(telaio->getUserObjectBindings().getUserAny()),
                 static_cast<CTipiElementi*>(oggetto));
    }

    void infissiSaltati_data()
    {
        QTest::addColumn<bool>("nascosto");
        // The enum travels through the test table as an int and is cast back when the frame is
        // built.
        QTest::addColumn<int>("contenuto");
        // The object does hold a box here, so being hidden is the only thing that keeps it out.
        // The other row is visible but has no faces.
        QTest::newRow("hidden in 3D") << true << int(kScatola);
        QTest::newRow("nothing with faces") << false << int(kSoloSegmento);
    }
    void infissiSaltati()
    {
        QFETCH(bool, nascosto);
        QFETCH(int, contenuto);
        FinestraVista3D win;
        CTipoMurRec* muro = creaMuro(win);
        CTipoObjRec* oggetto = aggiungiInfisso(win, aggiungiVano(muro, 100, nullptr), Contenuto(contenuto));
        oggetto->setVisible3D(!nascosto);
        // a frame without its object is passed over as well
        new CTipoInfissoRec(aggiungiVano(muro, 300, nullptr), &win);
        Ogre::Entity* entitaMuro = win.vista->addWall(muro);
        QVERIFY(entitaMuro);
        // Frame nodes hang under the wall's node, so no children means that no frame was built.
        // The wall itself still gets its entity, and its mesh is not among those that meshOggetti
        // counts.
        QCOMPARE(entitaMuro->getParentSceneNode()->numChildren(), 0);
        QVERIFY(!oggetto->get3DOgreModel());
        QCOMPARE(meshOggetti(), 0);
    }

    void scala_data()
    {
        QTest::addColumn<bool>("ombre");
        QTest::addColumn<QStringList>("attesi");
        const QStringList gruppi = {QStringLiteral("pedate"), QStringLiteral("alzate"), QStringLiteral("fianchi"),
                                    QStringLiteral("intradosso")};
        QTest::newRow("one submesh a group") << false << gruppi;
        QTest::newRow("shadows: a back copy each") << true << doppi(gruppi);
    }
    void scala()
    {
        QFETCH(bool, ombre);
        QFETCH(QStringList, attesi);
        FinestraVista3D win(ombre);
        win.piano->setQuotaLuc(kQuotaPiano);
        auto* s = new CTipoScalaRec(win.piano, &win);
        constexpr int kPedate = 3;
        constexpr double kPedata = 28;
        constexpr double kAlzata = 18;
        constexpr double kLarghezzaScala = 100;
        // The rectangle has to agree with the tread data set below: 3 treads of 28 make a run of
        // 84, by a width of 100.
        s->setRect(QRectF(0, 0, kPedate * kPedata, kLarghezzaScala));
        s->setPosNoSignal(kInizio);
        s->numPedate = kPedate;
        s->pedata = kPedata;
        s->alzata = kAlzata;
        s->largScal = kLarghezzaScala;
        s->mostraStruttura = true;
        // Called once the number of treads and the riser height are in place, as the total rise is
        // worked out from the stair's data.
        s->calcolaDislivello();
        // The first expected name is the tread group in both rows, since doubling the list leaves
        // its first entry unchanged.
        s->setScalMat(materiale(win, attesi.at(0)));
        s->setScalAlzateMat(materiale(win, QStringLiteral("alzate")));
        s->setScalFianchiMat(materiale(win, QStringLiteral("fianchi")));
        s->setScalInfMat(materiale(win, QStringLiteral("intradosso")));
        Ogre::MeshPtr mesh = meshVuota(QStringLiteral("prova.mesh"));
        win.vista->addStairFaces(s, mesh, false);
        QCOMPARE(nomiSubMesh(mesh), attesi);
        // bounds in scene coordinates, lifted by the floor's elevation
        CSpliFace splitter(kSpliTriangoli, false);
        // The expected box is built from the same splitter that cuts elements into faces. This
        // checks where the faces are placed and not their shape. It starts out null, and the first
        // merged point sets it.
        Ogre::AxisAlignedBox attesa;
        for (const tipoParteSpli& p : splitter.splitItem(s, true)) {
            // punti and quote run in parallel. A vertex's height is the floor's 300 plus the
            // part's own elevation plus the offset of that point.
            for (int i = 0; i < p.punti.size(); ++i)
                attesa.merge(inOgre(p.punti.at(i), kQuotaPiano + p.quota + p.quote.at(i)));
        }
        QVERIFY2(vicino(mesh->getBounds().getMinimum(), attesa.getMinimum()), testo(mesh->getBounds().getMinimum()));
        QVERIFY2(vicino(mesh->getBounds().getMaximum(), attesa.getMaximum()), testo(mesh->getBounds().getMaximum()));
    }

    void oggettoConMuroESolaio_data()
    {
        QTest::addColumn<bool>("annidato");
        QTest::newRow("wall in the object") << false;
        QTest::newRow("wall in a nested object") << true;
    }
    void oggettoConMuroESolaio()
    {
        QFETCH(bool, annidato);
        constexpr double kQuotaOggetto = 100;
        FinestraVista3D win;
        auto* oggetto = new CTipoObjRec(win.piano, &win);
        oggetto->setQuotaELemento(kQuotaOggetto);
        // The nested object gets no elevation of its own, so both rows share the same expected
        // values, including the frame's height of 100.
        auto* contenitore = annidato ? new CTipoObjRec(oggetto, &win) : oggetto;
        CTipoSolSpezRec* lastra =
            win.poligono(QPolygonF({{0, 0}, {400, 0}, {400, 300}, {0, 300}}), solaio, 0, 20, contenitore);
        CTipoMurRec* muro = creaMuro(win, 30, contenitore);
        CTipoObjRec* telaio = aggiungiInfisso(win, aggiungiVano(muro, 100, nullptr));
        const int nodiPrima = win.vista->sceneManager()->getRootSceneNode()->numChildren();

        Ogre::Entity* entita = win.vista->addObject(oggetto, nullptr);
        QVERIFY(entita);
        QCOMPARE(oggetto->get3DOgreModel(), entita);
        QCOMPARE(Ogre::any_cast<CTipiElementi*>(entita->getUserObjectBindings().getUserAny()),
                 static_cast<CTipiElementi*>(oggetto));
        Ogre::SceneNode* nodo = entita->getParentSceneNode();
        QCOMPARE(nodo->getParentSceneNode(), win.vista->sceneManager()->getRootSceneNode());
        // Exactly one node more under the root: neither the nested object nor the wall, the slab
        // or the frame may add one there.
        QCOMPARE(win.vista->sceneManager()->getRootSceneNode()->numChildren(), nodiPrima + 1);
        QCOMPARE(Ogre::any_cast<int>(nodo->getUserObjectBindings().getUserAny()), tipoItem(TYPE_OGGETTI));
        // the wall's faces are in the object's mesh; its parts keep no entity of their own
        QVERIFY(nomiSubMesh(entita->getMesh()).contains(QStringLiteral("fronte")));
        // Wall and slab are poured into the object's mesh, so there is no entity of their own for
        // them to point to. The frame is the exception and keeps a separate one.
        QVERIFY(!muro->get3DOgreModel());
        QVERIFY(!lastra->get3DOgreModel());
        // the frame hangs on the outermost object's node, at the object's elevation
        Ogre::Entity* entitaTelaio = telaio->get3DOgreModel();
        QVERIFY(entitaTelaio);
        QVERIFY(entitaTelaio != entita);
        Ogre::SceneNode* nodoTelaio = entitaTelaio->getParentSceneNode();
        QCOMPARE(nodoTelaio->getParentSceneNode(), nodo);
        QCOMPARE(nodoTelaio->getPosition().y, float(kQuotaOggetto));
        // The yaw is relative to the object's node. No object here is turned, so it is simply the
        // wall's 30 degrees.
        QCOMPARE(std::round(nodoTelaio->getOrientation().getYaw().valueRadians() * 1e4) / 1e4, 0.5236);
    }

    // Meshes inside nested objects are lifted by every object between them and the
    // outermost one, and no longer once the walk has left those objects.
    void quotaDegliAnnidati_data()
    {
        QTest::addColumn<QList<double>>("annidati"); // elevations of the chain of nested objects
        QTest::addColumn<double>("quotaAnnidata");
        // The object itself is at 100, so the nested mesh is expected at 100 + 50 = 150, and in
        // the next row at 100 + 50 + 20 = 170.
        QTest::newRow("one level") << QList<double>({50}) << 150.0;
        QTest::newRow("two levels") << QList<double>({50, 20}) << 170.0;
    }
    void quotaDegliAnnidati()
    {
        QFETCH(QList<double>, annidati);
        QFETCH(double, quotaAnnidata);
        constexpr double kQuotaOggetto = 100;
        FinestraVista3D win;
        auto* oggetto = new CTipoObjRec(win.piano, &win);
        oggetto->setQuotaELemento(kQuotaOggetto);
        CTipoObjRec* interno = oggetto;
        for (double quota : annidati) {
            // Each new object becomes the parent of the next, so the elevations form a chain and
            // interno ends up as the innermost.
            interno = new CTipoObjRec(interno, &win);
            interno->setQuotaELemento(quota);
        }
        triangoloPiatto(win, interno);
        // after the nested chain, a mesh of the outermost object itself
        triangoloPiatto(win, oggetto);
        Ogre::Entity* entita = win.vista->addObject(oggetto, nullptr);
        QVERIFY(entita);
        const Ogre::AxisAlignedBox box = entita->getMesh()->getBounds();
        QCOMPARE(box.getMinimum().y, float(kQuotaOggetto));
        QCOMPARE(box.getMaximum().y, float(quotaAnnidata));
    }

    // An object whose wall shows no face gets no entity; the frame built for the wall's
    // window goes with the object's node and its object forgets it.
    void oggettoSenzaFacceConInfisso()
    {
        FinestraVista3D win;
        Ogre::SceneNode* radice = win.vista->sceneManager()->getRootSceneNode();
        const int nodiPrima = radice->numChildren();
        auto* oggetto = new CTipoObjRec(win.piano, &win);
        CTipoMurRec* muro = creaMuro(win, 0, oggetto);
        // The loop goes over pointers to the six setters, which works because they share one
        // signature. One face left visible would give the object an entity and defeat the test.
        for (auto nascondi : {&CTipoMurRec::setVis_Front, &CTipoMurRec::setVis_Back, &CTipoMurRec::setVis_Left,
                              &CTipoMurRec::setVis_Right, &CTipoMurRec::setVis_up, &CTipoMurRec::setVis_down})
            (muro->*nascondi)(false);
        CTipoAperturaRec* vano = aggiungiVano(muro, 100, nullptr);
        // Replaces the type set by aggiungiVano, so that the window adds no panel faces to the
        // object's mesh. The frame still has its box and does get built.
        vano->setTipoPF(kPFInvisibile);
        CTipoObjRec* telaio = aggiungiInfisso(win, vano);
        QVERIFY(!win.vista->addObject(oggetto, nullptr));
        // The frame's entity is destroyed together with the node it hung on. A pointer kept here
        // would dangle.
        QVERIFY(!telaio->get3DOgreModel());
        QCOMPARE(meshOggetti(), 0);
        QCOMPARE(radice->numChildren(), nodiPrima);
    }

    // Objects with nothing to show leave nothing behind; every hundredth mesh name is
    // logged.
    void oggettiVuoti()
    {
        constexpr int kOggetti = 250;
        FinestraVista3D win;
        Ogre::SceneNode* radice = win.vista->sceneManager()->getRootSceneNode();
        const int nodiPrima = radice->numChildren();
        QStringList registrati;
        const tavemtest::TracceAccese tracce(QStringLiteral("tavem.view3d.debug=true"));
        // The list is set before the handler is installed, so no mesh name can slip past the
        // collection.
        messaggiMesh = &registrati;
        gestorePrecedente = qInstallMessageHandler(raccogliNomiMesh);
        // The outcome is gathered in a flag and checked after the loop. A failing QVERIFY returns
        // at once, which would leave the handler installed with messaggiMesh pointing at a list
        // that no longer exists.
        bool tuttiNulli = true;
        for (int i = 0; i < kOggetti; ++i) {
            auto* oggetto = new CTipoObjRec(win.piano, &win);
            new CTipoSegRec(QLineF(0, 0, 100, 0), oggetto, &win);
            // After the first failure the short circuit stops further calls to addObject, so the
            // logged names may then be incomplete. The flag is therefore checked before them.
            tuttiNulli = tuttiNulli && !win.vista->addObject(oggetto, nullptr) && !oggetto->get3DOgreModel();
        }
        qInstallMessageHandler(gestorePrecedente);
        messaggiMesh = nullptr;
        QVERIFY(tuttiNulli);
        // Names are used up even by objects that show nothing. For 250 of them to log exactly
        // these two, the numbering has to start near the beginning for this window, whatever ran
        // before.
        QCOMPARE(registrati, QStringList({QStringLiteral("obj100.mesh"), QStringLiteral("obj200.mesh")}));
        QCOMPARE(meshOggetti(), 0);
        QCOMPARE(radice->numChildren(), nodiPrima);
    }

    void oggettoNonCostruito_data()
    {
        QTest::addColumn<int>("caso");
        QTest::newRow("template") << 0;
        QTest::newRow("floor hidden in 3D") << 1;
    }
    void oggettoNonCostruito()
    {
        QFETCH(int, caso);
        FinestraVista3D win;
        auto* oggetto = new CTipoObjRec(win.piano, &win);
        // The box has faces, so the object would normally be built. Only its name in the first
        // case, or the plan's 3D visibility in the second, keeps it out.
        win.rettangolo(QRectF(0, 0, 100, 100), prisma, 0, 100, oggetto);
        if (caso == 0)
            oggetto->setObjectName(QStringLiteral("Default"));
        else
            win.piano->setLcVis3D(false);
        QVERIFY(!win.vista->addObject(oggetto, nullptr));
        QCOMPARE(meshOggetti(), 0);
    }
};

TAVEM_TEST(TestMuri3D)

} // namespace
} // namespace tst_muri3d

#include "tst_muri3d.moc"
