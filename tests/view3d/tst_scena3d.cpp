// The scene of the 3D view as a whole: rebuild, dispatch, clearing, extent, removal and
// selection of entities, and the refresh of single elements.
#include "tests/view3d/vista3dprova.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include "document/cserialize.h"

#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"

#include <OgreEntity.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <QTemporaryDir>
#include <QtTest>

namespace tst_scena3d {
namespace {

// Some expected values in the tests are written as literals worked out from these sizes (51, 251
// and 1051 come from the half side 50), so a change to kLato has to be carried over to them by
// hand.
constexpr double kLato = 100;
constexpr double kMezzoLato = kLato / 2;
constexpr double kSpessoreSolaio = 20;
constexpr double kAltezzaSolido = 100;
constexpr double kLunghezzaMuro = 300;
constexpr double kDistanzaVano = 100;
constexpr double kLarghezzaVano = 100;
constexpr double kMezzoSpessoreMuro = 15;
// A box far below the size a shadowed entity must reach on some axis.
constexpr double kLatoMinuscolo = 0.004;

// Centred on the origin, from -50 to 50 on both axes, so solids built on it have the same extent
// on either side of zero.
const QRectF kQuadrato(-kMezzoLato, -kMezzoLato, kLato, kLato);

// A QPolygonF made from a rectangle is closed: five points, the last equal to the first. Keeping
// four leaves (-50,-50), (50,-50), (50,50), (-50,50), with no edge of zero length.
QPolygonF contornoQuadrato()
{
    return QPolygonF(kQuadrato).mid(0, 4);
}

// An entity of an empty mesh with the given bounds, on its own node under `padre` (the
// root when null): the scene services need no builder to be checked.
Ogre::Entity* entitaManuale(Ogre3DWin* vista, const char* nome, const Ogre::AxisAlignedBox& box,
                            Ogre::SceneNode* padre = nullptr)
{
    Ogre::SceneManager* sm = vista->sceneManager();
    // The mesh name is derived from the entity's, and tests rely on that: one creates a second
    // entity from "wall1.mesh", others ask the mesh manager whether a mesh still exists.
    // createManual throws on a name already taken, so `nome` must be new for meshes as well as for
    // entities.
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(Ogre::String(nome) + ".mesh",
                                                                        Ogre::RGN_DEFAULT);
    // The false turns off Ogre's padding of the bounds. With padding the box would be a little
    // larger than the one given, and the exact comparisons of the extent would fail.
    mesh->_setBounds(box, false);
    Ogre::Entity* entita = sm->createEntity(nome, mesh);
    Ogre::SceneNode* nodo = (padre ? padre : sm->getRootSceneNode())->createChildSceneNode();
    nodo->attachObject(entita);
    return entita;
}

// Ties entity and element in both directions: the entity carries the element in its user data, the
// element points back at the entity. The parameter type matters, since an Ogre::Any is read back
// by exact type: a CTipoMurRec* stored as such would not be found by a cast to CTipiElementi*.
void lega(Ogre::Entity* entita, CTipiElementi* elemento)
{
    entita->getUserObjectBindings().setUserAny(Ogre::Any(elemento));
    elemento->set3DOgreModel(entita);
}

// Half side 50, so the margin of 1 that the view adds on each side gives the corners at -51 and 51
// expected below.
const Ogre::AxisAlignedBox kCubo(-kMezzoLato, -kMezzoLato, -kMezzoLato, kMezzoLato, kMezzoLato, kMezzoLato);

// An element with no entity gives an empty string, so the tables can state "nothing was built" as
// QString() and compare it in the same way as a mesh name.
QString nomeMesh(const CTipiElementi* elemento)
{
    Ogre::Entity* entita = elemento->get3DOgreModel();
    return entita ? QString::fromStdString(entita->getMesh()->getName()) : QString();
}

// The floor has to be entered twice: in the graphics scene, and in mainHdl, the document's own
// list of floors. It is set up with its document before either step.
CTipoLucRec* nuovoPiano(FinestraVista3D& win)
{
    auto* piano = new CTipoLucRec;
    piano->setMyDocument(&win);
    win.getScene()->addItem(piano);
    win.mainHdl.append(piano);
    return piano;
}

// A wall 300 long on the x axis, on the window's first floor, 15 thick on each side of its line.
// The selection polygon is refreshed after line and thickness are set. The wall has no entity yet:
// the caller gets one through ricostruisci() or updateWall().
CTipoMurRec* nuovoMuro(FinestraVista3D& win)
{
    auto* muro = new CTipoMurRec(win.piano, &win);
    muro->setLine(QLineF(0, 0, kLunghezzaMuro, 0));
    muro->setSpessP(kMezzoSpessoreMuro, kMezzoSpessoreMuro);
    muro->refreshSelectionPolygon(-1);
    muro->setAltezze(kAltezzaSolido, kAltezzaSolido);
    return muro;
}

// Clearing comes first because it also restarts the numbering of the names. The first wall built
// is then "wall1.mesh" again however many rebuilds went before, and the names expected in the
// tests count on it.
void ricostruisci(FinestraVista3D& win)
{
    win.vista->clear3DModel();
    win.vista->create3DModel();
}

// Each test, and each row of a table, makes its own FinestraVista3D, so numbering starts afresh.
// The mesh manager is a singleton, though, and rows reuse names such as "scatola": the meshes of
// one window must be gone before the next one is filled, or createManual would throw.
class TestScena3D : public QObject
{
    Q_OBJECT

private slots:
    // What counts towards the extent of the model: the entity must be visible and attached to the
    // scene graph. The section plane is left out by its whole name, not by a prefix: "planeEntity"
    // is skipped while "planeEntity_1" counts.
    void estensioneDelModello_data()
    {
        QTest::addColumn<QByteArray>("nome");
        QTest::addColumn<bool>("visibile");
        QTest::addColumn<bool>("inScena");
        QTest::addColumn<bool>("conta");
        QTest::newRow("box") << QByteArray("scatola") << true << true << true;
        QTest::newRow("hidden") << QByteArray("scatola") << false << true << false;
        QTest::newRow("out of the scene graph") << QByteArray("scatola") << true << false << false;
        QTest::newRow("first section plane") << QByteArray("planeEntity") << true << true << false;
        QTest::newRow("further section plane") << QByteArray("planeEntity_1") << true << true << true;
    }
    void estensioneDelModello()
    {
        QFETCH(QByteArray, nome);
        QFETCH(bool, visibile);
        QFETCH(bool, inScena);
        QFETCH(bool, conta);
        FinestraVista3D win;
        // With nothing to merge the box is null, not a box of zero size at the origin. The margin
        // must not turn it into a real one.
        QVERIFY(win.vista->mergedBoundingBox().isNull());

        Ogre::Entity* entita = entitaManuale(win.vista, nome.constData(), kCubo);
        entita->setVisible(visibile);
        // Detaching leaves the entity alive in the scene manager, so a search through the
        // manager's entities still meets it and has to see that it has no node.
        if (!inScena)
            entita->detachFromParent();
        const Ogre::AxisAlignedBox box = win.vista->mergedBoundingBox();
        QCOMPARE(box.isNull(), !conta);
        if (conta) {
            // The cube reaches 50 on each axis, and the margin of 1 brings it to 51.
            QCOMPARE(box.getMinimum(), Ogre::Vector3(-51, -51, -51));
            QCOMPARE(box.getMaximum(), Ogre::Vector3(51, 51, 51));
        }
    }

    // The boxes must be taken in world space. The second cube, moved by (1000, 0, -200), covers x
    // from 950 to 1050 and z from -250 to -150. Joined with the first at the origin this gives
    // -50..1050 on x and -250..50 on z, then 1 more on every side.
    void estensioneUnisceLeEntitaNelMondo()
    {
        FinestraVista3D win;
        entitaManuale(win.vista, "a", kCubo);
        Ogre::Entity* spostata = entitaManuale(win.vista, "b", kCubo);
        spostata->getParentSceneNode()->setPosition(1000, 0, -200);
        // a flat entity gives a box with no thickness, grown to 2 by the margin
        entitaManuale(win.vista, "piatta", Ogre::AxisAlignedBox(0, 0, 0, 10, 0, 10));
        const Ogre::AxisAlignedBox box = win.vista->mergedBoundingBox();
        QCOMPARE(box.getMinimum(), Ogre::Vector3(-51, -51, -251));
        QCOMPARE(box.getMaximum(), Ogre::Vector3(1051, 51, 51));
    }

    // Builds by hand a wall's node with a second entity attached to it, frames on nodes below it,
    // and one entity on a node of its own. Removing the wall must take the whole subtree, yet
    // clear an element's pointer only when that element really points at an entity being removed.
    void removeEntityPortaViaNodoEFigli()
    {
        FinestraVista3D win;
        Ogre::SceneManager* sm = win.vista->sceneManager();
        Ogre::SceneNode* radice = sm->getRootSceneNode();
        // Taken before any node is added, so that the count at the end shows which nodes under the
        // root are left.
        const size_t nodiPrima = radice->numChildren();
        auto* muro = new CTipoMurRec(win.piano, &win);
        auto* telaio = new CTipoObjRec(win.piano, &win);
        auto* estraneo = new CTipoObjRec(win.piano, &win);

        Ogre::Entity* entitaMuro = entitaManuale(win.vista, "wall1", kCubo);
        lega(entitaMuro, muro);
        Ogre::SceneNode* nodoMuro = entitaMuro->getParentSceneNode();
        // Made from the wall's mesh by name and hung on the wall's own node, not on a child: this
        // is what tells objects that share the node from the frames below it.
        Ogre::Entity* condivisa = sm->createEntity("condivisa", "wall1.mesh");
        nodoMuro->attachObject(condivisa);
        Ogre::Entity* entitaTelaio = entitaManuale(win.vista, "obj1", kCubo, nodoMuro);
        lega(entitaTelaio, telaio);
        // a frame of a nested object, two levels down
        entitaManuale(win.vista, "obj2", kCubo, entitaTelaio->getParentSceneNode());
        // an element bound to another entity keeps it, even if a frame names it
        Ogre::Entity* altra = entitaManuale(win.vista, "obj3", kCubo);
        lega(altra, estraneo);
        Ogre::Entity* ombra = entitaManuale(win.vista, "obj4", kCubo, nodoMuro);
        // The entity names the element, but the element is bound to "obj3". The cast is needed
        // because the Any must hold a CTipiElementi*, the type that lega() stores. One-way links
        // like this are the reason to check the element's pointer before clearing it.
        ombra->getUserObjectBindings().setUserAny(Ogre::Any(static_cast<CTipiElementi*>(estraneo)));

        win.vista->removeEntity(entitaMuro);
        QVERIFY(!sm->hasEntity("wall1"));
        QVERIFY(!sm->hasEntity("obj1"));
        QVERIFY(!sm->hasEntity("obj2"));
        QVERIFY(!sm->hasEntity("obj4"));
        QVERIFY(sm->hasEntity("obj3"));
        // The frame's element outlives its entity, so its pointer has to be cleared or it would
        // dangle. The other element keeps its own, since "obj4" was not the entity it points at.
        QVERIFY(!telaio->get3DOgreModel());
        QCOMPARE(estraneo->get3DOgreModel(), altra);
        // the object sharing the wall's node is detached, not destroyed
        QVERIFY(sm->hasEntity("condivisa"));
        QVERIFY(!condivisa->isAttached());
        // The one node more than at the start is that of "obj3". The nodes of "obj1", "obj2" and
        // "obj4" hung below the wall's node and went with it.
        QCOMPARE(radice->numChildren(), nodiPrima + 1);
        QVERIFY(!Ogre::MeshManager::getSingleton().resourceExists("obj1.mesh"));
        QVERIFY(Ogre::MeshManager::getSingleton().resourceExists("obj3.mesh"));
    }

    // The same removal on entities made by the real builders. The chain is wall, opening, window,
    // object, and the object gets its shape from a box placed in it.
    void removeEntityDiUnMuroPortaViaIsuoiInfissi()
    {
        FinestraVista3D win;
        CTipoMurRec* muro = nuovoMuro(win);
        CTipoAperturaRec modello(nullptr, &win);
        CTipoAperturaRec* apertura = muro->addOpeningNew(kDistanzaVano, kLarghezzaVano, &modello);
        // Done once the opening is in the wall and before anything is hung on it, so the window is
        // attached to an opening already brought up to date.
        muro->updateOpening();
        auto* infisso = new CTipoInfissoRec(apertura, &win);
        auto* telaio = new CTipoObjRec(infisso, &win);
        infisso->setIdOggetto(telaio);
        win.rettangolo(QRectF(0, 0, kLarghezzaVano, kMezzoSpessoreMuro), prisma, 0, kAltezzaSolido, telaio);
        ricostruisci(win);
        Ogre::Entity* entitaTelaio = telaio->get3DOgreModel();
        QVERIFY(entitaTelaio);
        // The frame's node is a direct child of the wall's node. removeEntity reaches the frame
        // through this link, so a builder that put frames under the root would leave them behind.
        QCOMPARE(entitaTelaio->getParentSceneNode()->getParentSceneNode(),
                 muro->get3DOgreModel()->getParentSceneNode());
        // Copied now because the entity is destroyed by the removal: afterwards entitaTelaio must
        // not be read, and only the name can tell whether it is gone.
        const Ogre::String nomeTelaio = entitaTelaio->getName();

        win.vista->removeEntity(muro->get3DOgreModel());
        QVERIFY(!telaio->get3DOgreModel());
        QVERIFY(!win.vista->sceneManager()->hasEntity(nomeTelaio));
        // a rebuild gives the frame its entity again
        ricostruisci(win);
        QVERIFY(telaio->get3DOgreModel());
    }

    // Without a node there is nothing to climb from, so a detached entity stays in the scene
    // manager. The call with null has no check after it: it is enough that it returns.
    void removeEntityLasciaStareSenzaNomeOSenzaNodo()
    {
        FinestraVista3D win;
        Ogre::SceneManager* sm = win.vista->sceneManager();
        Ogre::Entity* staccata = entitaManuale(win.vista, "staccata", kCubo);
        staccata->detachFromParent();
        win.vista->removeEntity(staccata);
        QVERIFY(sm->hasEntity("staccata"));
        win.vista->removeEntity(nullptr);
    }

    // Before postInit() a selection request leaves the bounding box off; after it the same call
    // switches the box on and off.
    void selezioneSoloDopoLAvvio()
    {
        FinestraVista3D win;
        Ogre::Entity* entita = entitaManuale(win.vista, "scatola", kCubo);
        Ogre::SceneNode* nodo = entita->getParentSceneNode();
        win.vista->setSelectionEntity3D(entita, true);
        QVERIFY(!nodo->getShowBoundingBox());
        // The trace is switched on while this object lives, so it has to be a named variable and
        // stand before the call that writes. ignoreMessage also works as a check: the test fails
        // if the exact text does not arrive. Here it arrives before postInit(), so a null entity
        // is reported even then.
        const tavemtest::TracceAccese tracce(QStringLiteral("tavem.view3d.debug=true"));
        QTest::ignoreMessage(QtDebugMsg, "Entity nullo");
        win.vista->setSelectionEntity3D(nullptr, true);

        win.vista->postInit();
        QVERIFY(win.vista->inizializzato());
        // the start's rebuild cleared the scene: a new entity after it
        entita = entitaManuale(win.vista, "scatola2", kCubo);
        // The node has to be read again too, since the earlier one belonged to the entity that the
        // rebuild swept away.
        nodo = entita->getParentSceneNode();
        win.vista->setSelectionEntity3D(entita, true);
        QVERIFY(nodo->getShowBoundingBox());
        win.vista->setSelectionEntity3D(entita, false);
        QVERIFY(!nodo->getShowBoundingBox());
    }

    // A floor is built when its own 3D flag is on and, with "active only" set, when it is also the
    // active one. The last row joins both reasons: the first floor is active but hidden, the
    // second shown but not active, so neither is built.
    void ricostruisceSoloIPianiMostrati_data()
    {
        QTest::addColumn<bool>("primoMostrato");
        QTest::addColumn<bool>("soloAttivo");
        QTest::addColumn<int>("attivo");
        QTest::addColumn<bool>("primoCostruito");
        QTest::addColumn<bool>("secondoCostruito");
        QTest::newRow("second floor only") << false << false << 0 << false << true;
        QTest::newRow("both floors") << true << false << 0 << true << true;
        QTest::newRow("active floor only") << true << true << 1 << false << true;
        QTest::newRow("active floor hidden by its own flag") << false << true << 0 << false << false;
    }
    void ricostruisceSoloIPianiMostrati()
    {
        QFETCH(bool, primoMostrato);
        QFETCH(bool, soloAttivo);
        QFETCH(int, attivo);
        QFETCH(bool, primoCostruito);
        QFETCH(bool, secondoCostruito);
        FinestraVista3D win;
        CTipoLucRec* secondo = nuovoPiano(win);
        CTipoSolSpezRec* primoSolaio = win.poligono(contornoQuadrato(), solaio, 0, kSpessoreSolaio);
        // Made by hand because it must sit on the second floor; document, kind and thickness are
        // set to match the slab on the first, so that only the floor makes a difference.
        auto* secondoSolaio = new CTipoSolSpezRec(contornoQuadrato(), secondo);
        secondoSolaio->setMyDocument(&win);
        secondoSolaio->setTipo3D(solaio);
        secondoSolaio->setSpessoreSolaio(kSpessoreSolaio);
        win.piano->setLcVis3D(primoMostrato);
        win.gPOF.visSoloPnAtt3D = soloAttivo;
        // The active floor is kept as an index and not as a pointer, hence the lookup.
        win.pnAtt = win.indexLayer(attivo == 0 ? win.piano : secondo);

        ricostruisci(win);
        QCOMPARE(primoSolaio->get3DOgreModel() != nullptr, primoCostruito);
        QCOMPARE(secondoSolaio->get3DOgreModel() != nullptr, secondoCostruito);
    }

    // On a full rebuild the shape and its kind of solid choose the builder, and the mesh name
    // tells which one ran. An empty name means no entity: flat shapes, deleted elements, and the
    // sphere, which a rebuild passes over although updateEllisse() makes a cone of it.
    void ilDispatcherSceglieIlCostruttore_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("solido");
        QTest::addColumn<bool>("cancellato");
        QTest::addColumn<QString>("mesh");
        QTest::newRow("flat polygon") << TYPE_POLYGON << int(dueDim) << false << QString();
        QTest::newRow("slab") << TYPE_POLYGON << int(solaio) << false << QStringLiteral("slab1.mesh");
        QTest::newRow("deleted slab") << TYPE_POLYGON << int(solaio) << true << QString();
        QTest::newRow("sphere") << TYPE_CIRCLE << int(sfera) << false << QString();
        QTest::newRow("cylinder") << TYPE_CIRCLE << int(cilindro) << false << QStringLiteral("cilinder1.mesh");
        QTest::newRow("cone") << TYPE_CIRCLE << int(cono) << false << QStringLiteral("cone1.mesh");
        QTest::newRow("flat rectangle") << TYPE_RECT << int(dueDim) << false << QString();
        QTest::newRow("box") << TYPE_RECT << int(prisma) << false << QStringLiteral("cube1.mesh");
        QTest::newRow("pyramid") << TYPE_RECT << int(piramide) << false << QStringLiteral("pyramid1.mesh");
    }
    void ilDispatcherSceglieIlCostruttore()
    {
        QFETCH(int, tipo);
        QFETCH(int, solido);
        QFETCH(bool, cancellato);
        QFETCH(QString, mesh);
        FinestraVista3D win;
        CTipiElementi* elemento = nullptr;
        // The kind travels through the table as an int and becomes the enum again here.
        const auto s = tipoSolido(solido);
        if (tipo == TYPE_POLYGON)
            elemento = win.poligono(contornoQuadrato(), s, 0, kSpessoreSolaio);
        else if (tipo == TYPE_CIRCLE)
            elemento = win.ellisse(QPointF(), kMezzoLato, kMezzoLato, s, 0, kAltezzaSolido);
        else
            elemento = win.rettangolo(kQuadrato, s, 0, kAltezzaSolido);
        elemento->setDeletedFlag(cancellato);

        ricostruisci(win);
        QCOMPARE(nomeMesh(elemento), mesh);
    }

    // The size limit holds with shadows on: the same tiny box is dropped with them and kept
    // without. The box has the same side on its three axes, so no axis can save it.
    void conOmbreCadonoLeEntitaMinuscole_data()
    {
        QTest::addColumn<bool>("ombre");
        QTest::addColumn<double>("lato");
        QTest::addColumn<bool>("resta");
        QTest::newRow("shadows, tiny") << true << kLatoMinuscolo << false;
        QTest::newRow("shadows, normal") << true << kLato << true;
        QTest::newRow("no shadows, tiny") << false << kLatoMinuscolo << true;
    }
    void conOmbreCadonoLeEntitaMinuscole()
    {
        QFETCH(bool, ombre);
        QFETCH(double, lato);
        QFETCH(bool, resta);
        FinestraVista3D win(ombre);
        CTipoRetRec* scatola = win.rettangolo(QRectF(0, 0, lato, lato), prisma, 0, lato);
        ricostruisci(win);
        QCOMPARE(nomeMesh(scatola), resta ? QStringLiteral("cube1.mesh") : QString());
        // The mesh must go along with the entity. If it stayed, its name would remain taken in the
        // manager, which outlives the entity.
        QCOMPARE(Ogre::MeshManager::getSingleton().resourceExists("cube1.mesh"), resta);
    }

    // Clearing restarts the numbering of entities and meshes but lets the count of lights run on.
    // The slab is "slab1.mesh" before and after, while a light added after the clearing brings the
    // counter to one more than it had reached before.
    void laPulituraRiazzeraINomiMaNonLeLuci()
    {
        FinestraVista3D win;
        CTipoSolSpezRec* lastra = win.poligono(contornoQuadrato(), solaio, 0, kSpessoreSolaio);
        auto* luce = new CTipoLuceRec(win.piano);
        ricostruisci(win);
        QCOMPARE(nomeMesh(lastra), QStringLiteral("slab1.mesh"));
        const int luci = win.vista->contatoreLuci();
        QVERIFY(luci > 0);

        Ogre::SceneManager* sm = win.vista->sceneManager();
        win.vista->clear3DModel();
        QVERIFY(!lastra->get3DOgreModel());
        QVERIFY(!Ogre::MeshManager::getSingleton().resourceExists("slab1.mesh"));
        QVERIFY(!sm->hasEntity("mySphereEntity"));
        // The camera is not part of the model and must survive, unlike the marker entity checked
        // just above.
        QVERIFY(sm->hasCamera("myCam"));
        QVERIFY(win.vista->addLight(luce));
        QCOMPARE(win.vista->contatoreLuci(), luci + 1);

        win.vista->create3DModel();
        QCOMPARE(nomeMesh(lastra), QStringLiteral("slab1.mesh"));
        // the marker is there, hidden, and not part of the extent
        QVERIFY(sm->hasEntity("mySphereEntity"));
        QVERIFY(!sm->getEntity("mySphereEntity")->isVisible());
        const Ogre::AxisAlignedBox box = win.vista->mergedBoundingBox();
        // The slab spans -50 to 50, so the margin gives -51 and 51. A hidden marker that was
        // counted could push these out.
        QCOMPARE(box.getMinimum().x, Ogre::Real(-kMezzoLato - 1));
        QCOMPARE(box.getMaximum().z, Ogre::Real(kMezzoLato + 1));
    }

    // Cases in which refreshing one element must return null and leave the old entity as it was,
    // still in the scene, rather than remove it and then fail to build the new one.
    void lAggiornamentoRifiuta_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::newRow("hidden 3D host") << QStringLiteral("nascosta");
        QTest::newRow("template element") << QStringLiteral("modello");
        QTest::newRow("floor hidden in 3D") << QStringLiteral("piano");
    }
    void lAggiornamentoRifiuta()
    {
        QFETCH(QString, caso);
        FinestraVista3D win;
        CTipoRetRec* scatola = win.rettangolo(kQuadrato, prisma, 0, kAltezzaSolido);
        CTipoMurRec* muro = nuovoMuro(win);
        ricostruisci(win);
        Ogre::Entity* vecchiaScatola = scatola->get3DOgreModel();
        Ogre::Entity* vecchioMuro = muro->get3DOgreModel();
        QVERIFY(vecchiaScatola);
        QVERIFY(vecchioMuro);

        if (caso == QLatin1String("nascosta")) {
            win.host->hide();
        } else if (caso == QLatin1String("modello")) {
            // The two elements are marked as templates in different ways: the rectangle by its
            // object name, the wall by being the window's default wall.
            scatola->setObjectName(QStringLiteral("Default"));
            win.setDefaultWall(muro);
        } else {
            win.piano->setLcVis3D(false);
        }
        // The height is doubled so that the old entity no longer matches its wall; a refresh that
        // went through would have had to replace it.
        muro->setAltezze(2 * kAltezzaSolido, 2 * kAltezzaSolido);
        QVERIFY(!win.vista->updateWall(muro));
        QCOMPARE(muro->get3DOgreModel(), vecchioMuro);
        QVERIFY(vecchioMuro->isInScene());
        // For a floor hidden in 3D the test covers the wall alone, so nothing is asserted here
        // about a rectangle on such a floor.
        if (caso != QLatin1String("piano")) {
            QVERIFY(!win.vista->updateRet(scatola));
            QCOMPARE(scatola->get3DOgreModel(), vecchiaScatola);
        }
        // The window must not go on holding the wall as its default when it is torn down. In the
        // other cases this changes nothing.
        win.setDefaultWall(nullptr);
    }

    // The refresh of one element knows two solids for each shape and takes the second for whatever
    // is not the first: a rectangle that is not a box becomes a pyramid, a circle that is not a
    // cylinder becomes a cone, the sphere included. This is looser than the full rebuild, which
    // builds nothing for a sphere.
    void lAggiornamentoSceglieIlSolido_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("solido");
        QTest::addColumn<QString>("mesh");
        QTest::newRow("rectangle, box") << TYPE_RECT << int(prisma) << QStringLiteral("cube");
        QTest::newRow("rectangle, pyramid") << TYPE_RECT << int(piramide) << QStringLiteral("pyramid");
        QTest::newRow("rectangle, other solid") << TYPE_RECT << int(treDim) << QStringLiteral("pyramid");
        QTest::newRow("circle, cylinder") << TYPE_CIRCLE << int(cilindro) << QStringLiteral("cilinder");
        QTest::newRow("circle, cone") << TYPE_CIRCLE << int(cono) << QStringLiteral("cone");
        QTest::newRow("circle, other solid") << TYPE_CIRCLE << int(sfera) << QStringLiteral("cone");
    }
    void lAggiornamentoSceglieIlSolido()
    {
        QFETCH(int, tipo);
        QFETCH(int, solido);
        QFETCH(QString, mesh);
        FinestraVista3D win;
        // Run while the plan is still empty, so the entity checked below can come only from the
        // update call, and its number is 1.
        ricostruisci(win);
        Ogre::Entity* nuova = nullptr;
        CTipiElementi* elemento = nullptr;
        if (tipo == TYPE_RECT) {
            CTipoRetRec* r = win.rettangolo(kQuadrato, tipoSolido(solido), 0, kAltezzaSolido);
            nuova = win.vista->updateRet(r);
            elemento = r;
        } else {
            CTipoEllisseRec* e = win.ellisse(QPointF(), kMezzoLato, kMezzoLato, tipoSolido(solido), 0, kAltezzaSolido);
            nuova = win.vista->updateEllisse(e);
            elemento = e;
        }
        QVERIFY(nuova);
        QCOMPARE(QString::fromStdString(nuova->getMesh()->getName()), mesh + QStringLiteral("1.mesh"));
        // The refresh must also store the new entity in the element, not just return it.
        QCOMPARE(elemento->get3DOgreModel(), nuova);
    }

    // A refresh does not restart the numbering, so the new mesh is "wall2.mesh" and the old entity
    // and mesh disappear. The top of the extent, 2 * 100 + 1 = 201, shows that the new height was
    // used; the old one would give 101.
    void aggiornaMuroSostituisceLEntita()
    {
        FinestraVista3D win;
        CTipoMurRec* muro = nuovoMuro(win);
        ricostruisci(win);
        QCOMPARE(nomeMesh(muro), QStringLiteral("wall1.mesh"));
        muro->setAltezze(2 * kAltezzaSolido, 2 * kAltezzaSolido);
        Ogre::Entity* nuova = win.vista->updateWall(muro);
        QVERIFY(nuova);
        QCOMPARE(muro->get3DOgreModel(), nuova);
        QCOMPARE(nomeMesh(muro), QStringLiteral("wall2.mesh"));
        Ogre::SceneManager* sm = win.vista->sceneManager();
        QVERIFY(!sm->hasEntity("wall1"));
        QVERIFY(!Ogre::MeshManager::getSingleton().resourceExists("wall1.mesh"));
        QCOMPARE(win.vista->mergedBoundingBox().getMaximum().y, Ogre::Real(2 * kAltezzaSolido + 1));
    }

    // The validity check refuses null and an element outside the scene, and updateWall() reports
    // the same refusal. Each ignoreMessage covers a single message, so it is repeated before every
    // call expected to write one.
    void unMuroFuoriScenaNonSiAggiorna()
    {
        FinestraVista3D win;
        CTipoMurRec* muro = nuovoMuro(win);
        QVERIFY(win.myGraphicsItemValid(muro));
        const tavemtest::TracceAccese tracce(QStringLiteral("tavem.app.debug=true"));
        QTest::ignoreMessage(QtDebugMsg, "GraphicItem non valido");
        QVERIFY(!win.myGraphicsItemValid(nullptr));
        // out of the scene but still under its floor: the refresh must not build it
        auto* fuori = new CTipoLucRec;
        fuori->setMyDocument(&win);
        // Moving the wall under a floor that is in no scene takes the wall out of its own scene as
        // well.
        muro->setParentItem(fuori);
        QTest::ignoreMessage(QtDebugMsg, "GraphicItem non valido");
        QVERIFY(!win.myGraphicsItemValid(muro));
        QTest::ignoreMessage(QtDebugMsg, "GraphicItem non valido");
        QVERIFY(!win.vista->updateWall(muro));
        QVERIFY(!muro->get3DOgreModel());
        // A graphics item deletes its children, so the wall goes too and must not be used after
        // this. The window's scene no longer holds it and will not delete it a second time.
        delete fuori;
    }

    // Plan x and y become x and z of the node, while the height already on the node is kept: (250,
    // -40) at height 30 gives (250, 30, -40). The deleted element was moved in the plan as well,
    // yet its node stays at (0, 30, 0).
    void ilPianoRiposizionaSoloGliElementiVivi()
    {
        FinestraVista3D win;
        CTipoRetRec* vivo = win.rettangolo(kQuadrato, prisma, 0, kAltezzaSolido);
        auto* cancellato = new CTipoMurRec(win.piano, &win);
        cancellato->setDeletedFlag(true);
        Ogre::Entity* entitaViva = entitaManuale(win.vista, "viva", kCubo);
        Ogre::Entity* entitaCancellata = entitaManuale(win.vista, "cancellata", kCubo);
        // The link from element to entity is enough here, as the positions are updated starting
        // from the elements of the floor.
        vivo->set3DOgreModel(entitaViva);
        cancellato->set3DOgreModel(entitaCancellata);
        const QPointF nuovaPosizione(250, -40);
        const Ogre::Real quota = 30;
        for (Ogre::Entity* e : {entitaViva, entitaCancellata})
            e->getParentSceneNode()->setPosition(0, quota, 0);
        vivo->setPosNoSignal(nuovaPosizione);
        cancellato->setPosNoSignal(nuovaPosizione);

        win.vista->updateLayerPositions(win.piano);
        QCOMPARE(entitaViva->getParentSceneNode()->getPosition(),
                 Ogre::Vector3(Ogre::Real(nuovaPosizione.x()), quota, Ogre::Real(nuovaPosizione.y())));
        QCOMPARE(entitaCancellata->getParentSceneNode()->getPosition(), Ogre::Vector3(0, quota, 0));
        // A null floor must be accepted; returning is all that is asked.
        win.vista->updateLayerPositions(nullptr);
    }

    // Opening a document shows it in 3D: the model is rebuilt from what was read.
    void unDocumentoApertoSiVedeIn3D()
    {
        // The directory is deleted together with this object, so it is declared outside the inner
        // block and outlives both windows.
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("muro.tvmc"));
        {
            // The saving window is closed at the end of this block, before the second one opens.
            // Its meshes must be released by then, since the wall read back is expected to be
            // "wall1.mesh" too.
            FinestraVista3D win;
            nuovoMuro(win);
            QVERIFY(CSerialize::saveGraphics(percorso, &win));
        }
        FinestraVista3D win;
        // No rebuild is called by hand after this: the entity checked below has to come from
        // loading alone.
        QVERIFY(win.loadFile(percorso));
        QList<CTipoMurRec*> muri;
        // The wall read from the file is a new object, so it is searched for among the children of
        // every floor. Other kinds of item give null in the cast and are passed over. Exactly one
        // wall must turn up, neither lost nor doubled.
        for (CTipoLucRec* piano : win.mainHdl) {
            for (QGraphicsItem* figlio : piano->childItems()) {
                if (auto* muro = dynamic_cast<CTipoMurRec*>(figlio))
                    muri.append(muro);
            }
        }
        QCOMPARE(muri.size(), 1);
        QVERIFY(muri.first()->get3DOgreModel());
        QCOMPARE(QString::fromStdString(muri.first()->get3DOgreModel()->getMesh()->getName()),
                 QStringLiteral("wall1.mesh"));
    }
};

TAVEM_TEST(TestScena3D)

} // namespace
} // namespace tst_scena3d

#include "tst_scena3d.moc"
