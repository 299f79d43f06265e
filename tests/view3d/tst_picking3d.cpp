// Picking in the 3D view with the engine in memory: an entity's triangles in the world,
// the ray against triangles (not boxes), and the click that selects the element under
// the cursor in the plan.
#include "tests/testrunner.h"
#include "tests/view3d/vista3dprova.h"

#include "app/formmainwindow.h"
#include "core/ctipielementi.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSceneQuery.h>
#include <OgreSubMesh.h>

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <vector>

namespace tst_picking3d {
namespace {

// One submesh: its own vertices (none: it uses the mesh's shared ones) and its index
// buffer, of which indexCount indices from indexStart are used.
struct ParteMesh
{
    std::vector<Ogre::Vector3> vertici;
    std::vector<Ogre::uint32> indici;
    bool indici32 = false;
    size_t indexStart = 0;
    // Zero stands for "all indices from indexStart on", worked out in costruisciMesh. Any other
    // value is passed on unchecked, even past the end of the buffer.
    size_t indexCount = 0;
};

// One row of worldTriangles: the geometry to build, the transform handed to getMeshInformation,
// and the world triangles expected back.
struct CasoMesh
{
    std::vector<Ogre::Vector3> condivisi;
    std::vector<ParteMesh> parti;
    // Each vertex carries a normal ahead of its position.
    bool normaleDavanti = false;
    // The three transform values are passed as arguments to getMeshInformation. The entity's own
    // node stays at the origin, neither turned nor scaled.
    Ogre::Vector3 posizione = Ogre::Vector3::ZERO;
    Ogre::Quaternion orientamento = Ogre::Quaternion::IDENTITY;
    Ogre::Vector3 scala = Ogre::Vector3::UNIT_SCALE;
    std::vector<Ogre::Vector3> verticiAttesi;
    // These count into verticiAttesi, not into a submesh's own vertices, so a submesh's indices
    // are shifted by the vertices written ahead of its data.
    std::vector<Ogre::uint32> indiciAttesi;
};

constexpr float kProfonditaCamera = 500;
// The query mask of the view's picking, and the Shift key's code.
constexpr Ogre::uint32 kMascheraPicking = 0x80000000;
constexpr int kTastoShift = 0x01000020;
constexpr float kLatoPannello = 50;
constexpr float kTolleranza = 1e-3f;
// Longer than a palette button's animated click takes to fire.
constexpr int kAttesaClickAnimato = 250;

// Lays the vertices out in one interleaved buffer at binding 0. The result is a raw pointer that
// has to be handed to a mesh or submesh, which then owns it.
Ogre::VertexData* datiVertici(const std::vector<Ogre::Vector3>& vertici, bool normaleDavanti)
{
    auto* dati = new Ogre::VertexData();
    dati->vertexCount = vertici.size();
    std::vector<float> valori;
    size_t offset = 0;
    if (normaleDavanti)
        offset += dati->vertexDeclaration->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_NORMAL).getSize();
    // The vertex size in bytes: 12 with the position alone, 24 with a normal ahead of it, where
    // the position starts at byte 12.
    const size_t dimensione =
        offset + dati->vertexDeclaration->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_POSITION).getSize();
    // The floats must follow the order of the declaration above, normal first if there is one,
    // since the buffer is filled with a plain copy of this array.
    for (const Ogre::Vector3& v : vertici) {
        if (normaleDavanti)
            valori.insert(valori.end(), {0.0f, 1.0f, 0.0f});
        valori.insert(valori.end(), {v.x, v.y, v.z});
    }
    Ogre::HardwareVertexBufferSharedPtr buffer = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
        dimensione, vertici.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    buffer->writeData(0, buffer->getSizeInBytes(), valori.data(), true);
    dati->vertexBufferBinding->setBinding(0, buffer);
    return dati;
}

// Builds a mesh by hand, with one submesh for each ParteMesh. The name must not be in use yet: the
// mesh manager refuses a duplicate with an exception.
Ogre::MeshPtr costruisciMesh(const std::string& nome, const CasoMesh& caso)
{
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(nome, Ogre::RGN_DEFAULT);
    if (!caso.condivisi.empty())
        mesh->sharedVertexData = datiVertici(caso.condivisi, caso.normaleDavanti);
    // Starts empty and grows with the shared vertices and with those of each submesh, so it
    // encloses the whole mesh whichever way its data is stored.
    Ogre::AxisAlignedBox box;
    for (const Ogre::Vector3& v : caso.condivisi)
        box.merge(v);
    for (const ParteMesh& parte : caso.parti) {
        Ogre::SubMesh* sub = mesh->createSubMesh();
        sub->setMaterialName("neutral");
        sub->useSharedVertices = parte.vertici.empty();
        if (!sub->useSharedVertices)
            sub->vertexData = datiVertici(parte.vertici, caso.normaleDavanti);
        for (const Ogre::Vector3& v : parte.vertici)
            box.merge(v);
        auto tipo = parte.indici32 ? Ogre::HardwareIndexBuffer::IT_32BIT : Ogre::HardwareIndexBuffer::IT_16BIT;
        Ogre::HardwareIndexBufferSharedPtr buffer = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
            tipo, parte.indici.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
        if (parte.indici32) {
            buffer->writeData(0, buffer->getSizeInBytes(), parte.indici.data(), true);
        } else {
            // A 16-bit buffer needs the indices narrowed first. Copying the 32-bit values as they
            // are would have the wrong size and layout.
            std::vector<Ogre::uint16> corti(parte.indici.begin(), parte.indici.end());
            buffer->writeData(0, buffer->getSizeInBytes(), corti.data(), true);
        }
        sub->indexData->indexBuffer = buffer;
        sub->indexData->indexStart = parte.indexStart;
        // With nine indices, a start of 2 and a count of 7, the count stays 7. With three indices
        // and no count given it becomes 3 - 0 = 3. The row that claims 6 indices over a buffer of
        // 3 relies on the given count not being cut here.
        sub->indexData->indexCount = parte.indexCount ? parte.indexCount : parte.indici.size() - parte.indexStart;
    }
    // A mesh made by hand gets no bounds from its vertices. The ray query tests boxes first, so
    // without this the entity would never reach the triangle test.
    mesh->_setBounds(box);
    return mesh;
}

// Squares across x (each from x0 to x1, y from -kLatoPannello to kLatoPannello) in the
// plane z = 0 of their node, facing +z unless turned away.
CasoMesh quadrati(const std::vector<std::pair<float, float>>& intervalli, bool rovescio)
{
    CasoMesh caso;
    ParteMesh parte;
    for (const auto& [x0, x1] : intervalli) {
        // Each square adds four vertices to the same submesh, so the second square's indices start
        // at 4.
        const auto base = Ogre::uint32(parte.vertici.size());
        parte.vertici.insert(parte.vertici.end(), {{x0, -kLatoPannello, 0}, {x1, -kLatoPannello, 0},
                                                   {x1, kLatoPannello, 0}, {x0, kLatoPannello, 0}});
        // The reversed order 0, 2, 1 turns the normal to -z, away from the camera, while the
        // square covers the same area.
        if (rovescio)
            parte.indici.insert(parte.indici.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
        else
            parte.indici.insert(parte.indici.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    caso.parti.push_back(parte);
    return caso;
}

// One entity of the ray test. Its intervals all go into a single submesh, so they share one box
// even when there is a wide gap between them.
struct Pannello
{
    std::vector<std::pair<float, float>> intervalli;
    float z = 0;
    bool visibile = true;
    bool rovescio = false;
};

// QTest calls init() and cleanup() around each data row, so a row starts with a new window and
// never sees the entities or the selection of the one before.
class TestPicking3D : public QObject
{
    Q_OBJECT

    std::unique_ptr<FinestraVista3D> m_finestra;
    // Not reset in init(): the names built from it stay different across all rows, as
    // costruisciMesh requires.
    int m_numeroMesh = 0;

    Ogre::SceneManager* scena() const { return m_finestra->vista->sceneManager(); }

    // Puts the mesh in the scene on a node of its own under the root. The scene manager owns both
    // entity and node, so callers must not delete the pointer.
    Ogre::Entity* entita(const CasoMesh& caso, const Ogre::Vector3& posizione)
    {
        Ogre::MeshPtr mesh = costruisciMesh("prova" + std::to_string(++m_numeroMesh), caso);
        Ogre::Entity* e = scena()->createEntity(mesh);
        Ogre::SceneNode* nodo = scena()->getRootSceneNode()->createChildSceneNode(posizione);
        nodo->attachObject(e);
        return e;
    }

private Q_SLOTS:
    void init()
    {
        m_finestra = std::make_unique<FinestraVista3D>();
        m_finestra->vista->createDefaultMaterials();
        // The camera on the z axis looks down -z at the origin.
        m_finestra->vista->cameraNode()->setPosition(0, 0, kProfonditaCamera);
        // The camera stands at z = 500, so the near plane is at z = 499, well ahead of the panels
        // at 0 and 100.
        scena()->getCamera("myCam")->setNearClipDistance(1);
    }
    void cleanup() { m_finestra.reset(); }

    void worldTriangles_data()
    {
        QTest::addColumn<CasoMesh>("caso");
        {
            CasoMesh c;
            c.parti = {{{{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}, {0, 1, 2}},
                       {{{0, 0, 1}, {20, 0, 1}, {0, 20, 1}}, {0, 2, 1}}};
            c.posizione = {100, 5, -20};
            // Only moved: the vertex (10, 0, 0) is expected at (110, 5, -20).
            c.verticiAttesi = {{100, 5, -20}, {110, 5, -20}, {100, 15, -20},
                               {100, 5, -19}, {120, 5, -19}, {100, 25, -19}};
            // The second submesh's vertices follow the three of the first, so its indices 0, 2, 1
            // become 3, 5, 4.
            c.indiciAttesi = {0, 1, 2, 3, 5, 4};
            QTest::newRow("own vertices, 16-bit, moved") << c;
        }
        {
            // Scaled first, then turned a quarter about the up axis (x goes to -z).
            CasoMesh c;
            c.condivisi = {{10, 0, 0}, {0, 0, 10}, {0, 10, 0}, {10, 10, 0}};
            c.parti = {{{}, {0, 1, 2}, true}, {{}, {0, 2, 3}, true}};
            c.posizione = {1, 2, 3};
            c.orientamento = Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y);
            c.scala = {2, 3, 1};
            // Traced for (10, 0, 0): scaled to (20, 0, 0), turned to (0, 0, -20), moved to (1, 2,
            // -17). Turning before scaling would give z = -7 instead.
            c.verticiAttesi = {{1, 2, -17}, {11, 2, 3}, {1, 32, 3}, {1, 32, -17}};
            // Both submeshes use the shared vertices, which are written once, so neither has its
            // indices shifted.
            c.indiciAttesi = {0, 1, 2, 0, 2, 3};
            QTest::newRow("shared vertices once, 32-bit, turned and scaled") << c;
        }
        {
            // Own data first, shared after it; the first submesh's buffer starts with two
            // unused indices, holds a triangle naming a missing vertex and ends with half
            // a triangle.
            CasoMesh c;
            // A reader that ignored the position's offset would take the normal (0, 1, 0) for the
            // first vertex.
            c.normaleDavanti = true;
            c.condivisi = {{5, 5, 5}, {6, 5, 5}, {5, 6, 5}};
            // From the third index on, the first submesh reads 0 1 2, then 0 1 7, then a lone 0.
            // Only three vertices exist, so the triangle with 7 is dropped whole, and so is the
            // incomplete one.
            c.parti = {{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {9, 9, 0, 1, 2, 0, 1, 7, 0}, false, 2, 7},
                       {{}, {2, 1, 0}},
                       {{}, {0, 1, 2}}};
            c.verticiAttesi = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 5}, {6, 5, 5}, {5, 6, 5}};
            // The first submesh's own vertices take places 0 to 2 and the shared ones 3 to 5, so
            // 2, 1, 0 becomes 5, 4, 3 and 0, 1, 2 becomes 3, 4, 5.
            c.indiciAttesi = {0, 1, 2, 5, 4, 3, 3, 4, 5};
            QTest::newRow("index start, damaged and partial triangles, normal first") << c;
        }
        {
            // The submesh claims twice the indices its buffer holds.
            CasoMesh c;
            c.parti = {{{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}, true, 0, 6}};
            c.verticiAttesi = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
            c.indiciAttesi = {0, 1, 2};
            QTest::newRow("index range past the buffer's end") << c;
        }
    }
    void worldTriangles()
    {
        QFETCH(CasoMesh, caso);
        Ogre::Entity* e = entita(caso, Ogre::Vector3::ZERO);
        size_t numeroVertici = 0, numeroIndici = 0;
        Ogre::Vector3* vertici = nullptr;
        Ogre::uint32* indici = nullptr;
        // Allocates both arrays and sets their counts. The caller has to free them with delete[].
        Ogre3DWin::getMeshInformation(e, numeroVertici, vertici, numeroIndici, indici, caso.posizione,
                                      caso.orientamento, caso.scala);
        // Copied and freed before the checks, because a failing check returns from the method at
        // once and would leak the arrays.
        const std::vector<Ogre::Vector3> letti(vertici, vertici + numeroVertici);
        const std::vector<Ogre::uint32> indiciLetti(indici, indici + numeroIndici);
        delete[] vertici;
        delete[] indici;

        // The sizes must agree before the loop, which uses the same position in both lists.
        QCOMPARE(letti.size(), caso.verticiAttesi.size());
        for (size_t i = 0; i < letti.size(); ++i)
            QVERIFY2(letti[i].positionEquals(caso.verticiAttesi[i], kTolleranza),
                     qPrintable(QStringLiteral("vertex %1: %2 %3 %4").arg(i).arg(letti[i].x).arg(letti[i].y)
                                    .arg(letti[i].z)));
        QCOMPARE(indiciLetti, caso.indiciAttesi);
    }

    void rayHitsTrianglesNotBoxes_data()
    {
        QTest::addColumn<std::vector<Pannello>>("pannelli");
        QTest::addColumn<int>("atteso");
        QTest::addColumn<float>("zAtteso");
        // The ray runs along x = 0, y = 0, which lies on the diagonal shared by the square's two
        // triangles, so the hit is on an edge of both.
        const std::vector<std::pair<float, float>> pieno = {{-kLatoPannello, kLatoPannello}};
        // Two slivers far to the sides: their box spans the ray, their triangles do not.
        const std::vector<std::pair<float, float>> schegge = {{-100, -90}, {90, 100}};
        QTest::newRow("box crossed, triangles missed: the farther one is picked")
            << std::vector<Pannello>{{schegge, 100}, {pieno, 0}} << 1 << 0.0f;
        // The camera at z = 500 is 400 away from the panel at 100 and 500 away from the one at 0.
        // The nearer is listed second, so taking the first entity created would fail.
        QTest::newRow("nearer of two") << std::vector<Pannello>{{pieno, 0}, {pieno, 100}} << 1 << 100.0f;
        QTest::newRow("hidden one in front is passed through")
            << std::vector<Pannello>{{pieno, 100, false}, {pieno, 0}} << 1 << 0.0f;
        QTest::newRow("a face turned away still counts")
            << std::vector<Pannello>{{pieno, 0, true, true}} << 0 << 0.0f;
        // An expected index of -1 means no entity. The z value is not used in that case.
        QTest::newRow("nothing under the ray") << std::vector<Pannello>{{schegge, 0}} << -1 << 0.0f;
    }
    void rayHitsTrianglesNotBoxes()
    {
        QFETCH(std::vector<Pannello>, pannelli);
        QFETCH(int, atteso);
        QFETCH(float, zAtteso);
        std::vector<Ogre::Entity*> entitaCreate;
        for (const Pannello& p : pannelli) {
            Ogre::Entity* e = entita(quadrati(p.intervalli, p.rovescio), Ogre::Vector3(0, 0, p.z));
            e->setVisible(p.visibile);
            // Kept in the order of the panels, since the expected result is a position in that
            // list.
            entitaCreate.push_back(e);
        }
        // The world boxes the query tests, as a drawn frame leaves them.
        scena()->getRootSceneNode()->_update(true, false);
        const Ogre::Vector3 origine(0, 0, kProfonditaCamera);
        Ogre::RaySceneQuery* query = scena()->createRayQuery(Ogre::Ray(), kMascheraPicking);
        // The query orders its results by the distance to their boxes, which can differ from the
        // distance to the triangles inside.
        query->setSortByDistance(true);
        // A point off the ray, so a miss that still wrote to the output would show.
        const Ogre::Vector3 nonToccato(-1, -1, -1);
        Ogre::Vector3 punto = nonToccato;
        Ogre::Entity* colpita =
            Ogre3DWin::raycastToPolygon(query, origine, Ogre::Vector3::NEGATIVE_UNIT_Z, punto);
        // Destroyed before the checks, which may leave the method early.
        scena()->destroyQuery(query);

        if (atteso < 0) {
            QVERIFY(!colpita);
            QCOMPARE(punto, nonToccato);
            // Leaving here keeps the -1 from being used as a list position below.
            return;
        }
        QCOMPARE(colpita, entitaCreate[size_t(atteso)]);
        QVERIFY(punto.positionEquals(Ogre::Vector3(0, 0, zAtteso), kTolleranza));
    }

    // A null query must give no entity rather than be dereferenced.
    void noQueryPicksNothing()
    {
        Ogre::Vector3 punto;
        QVERIFY(!Ogre3DWin::raycastToPolygon(nullptr, Ogre::Vector3::ZERO, Ogre::Vector3::UNIT_X, punto));
    }

    void clickSelectsInPlan_data()
    {
        QTest::addColumn<bool>("selezione3d");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<bool>("rilascio");
        QTest::addColumn<bool>("cielo");
        QTest::addColumn<bool>("legata");
        QTest::addColumn<bool>("altroPiano");
        QTest::addColumn<bool>("restaSelezionato");
        QTest::addColumn<bool>("selezionato");
        // Switching floors empties the selection by itself: adding to it is checked on
        // the same floor.
        //                                              3D      shift   up      sky     bound   floor2  kept    picked
        QTest::newRow("a pick replaces the selection") << true << false << false << false << true << true << false << true;
        QTest::newRow("Shift adds to the selection")   << true << true << false << false << true << false << true << true;
        QTest::newRow("releasing any key ends adding") << true << true << true << false << true << false << false << true;
        // The target is bound and on the second floor here too, so the row also checks that a miss
        // leaves the active floor unchanged.
        QTest::newRow("the sky clears the selection")  << true << false << false << true << true << true << false << false;
        QTest::newRow("3D selection off only clears")  << false << false << false << false << true << true << false << false;
        QTest::newRow("an entity without element selects nothing")
            << true << false << false << false << false << true << false << false;
    }
    void clickSelectsInPlan()
    {
        QFETCH(bool, selezione3d);
        QFETCH(bool, shift);
        QFETCH(bool, rilascio);
        QFETCH(bool, cielo);
        QFETCH(bool, legata);
        QFETCH(bool, altroPiano);
        QFETCH(bool, restaSelezionato);
        QFETCH(bool, selezionato);
        FinestraVista3D& f = *m_finestra;

        // On a second floor the pick makes that floor the active one.
        auto* secondo = new CTipoLucRec;
        secondo->setMyDocument(&f);
        f.getScene()->addItem(secondo);
        // Its position in this list, 1, is what pnAtt is compared with after a successful pick.
        f.mainHdl.append(secondo);
        const QPolygonF contorno({{-kLatoPannello, -kLatoPannello}, {kLatoPannello, -kLatoPannello},
                                  {kLatoPannello, kLatoPannello}});
        CTipoSolSpezRec* bersaglio = f.poligono(contorno, solaio, 0, 20, altroPiano ? secondo : f.piano);
        // Selected before the click: one element the selection list holds, one it does not.
        CTipoRetRec* altro = f.rettangolo(QRectF(500, 500, 10, 10), dueDim, 0, 0);
        altro->selectItem();
        QVERIFY(f.m_list_currentSelection.contains(altro));
        CTipoSolSpezRec* fuoriLista =
            f.poligono(QPolygonF({{600, 600}, {700, 600}, {700, 700}}), solaio, 0, 20, f.piano);
        fuoriLista->selectItem();
        QVERIFY(fuoriLista->isSelected());

        Ogre::Entity* e = entita(quadrati({{-kLatoPannello, kLatoPannello}}, false), Ogre::Vector3::ZERO);
        // The only link between this square and the plan element. Ogre::Any gives a value back
        // only as the exact type stored, so the pointer is cast to the base class before it goes
        // in.
        if (legata)
            e->getUserObjectBindings().setUserAny(Ogre::Any(static_cast<CTipiElementi*>(bersaglio)));
        // Attached before the click so that no signal is missed.
        QSignalSpy pulsante(f.ui->toolButton_Poligoni, &QToolButton::clicked);

        f.m_selezione3d = selezione3d;
        // Key events have to come before the mouse press, because the view remembers from them
        // whether the pick adds to the selection.
        if (shift) {
            OgreBites::KeyboardEvent tasto{};
            tasto.keysym.sym = kTastoShift;
            f.vista->keyPressed(tasto);
        }
        if (rilascio) {
            OgreBites::KeyboardEvent tasto{};
            tasto.keysym.sym = 'a';
            f.vista->keyReleased(tasto);
        }
        OgreBites::MouseButtonEvent click{};
        click.button = OgreBites::BUTTON_LEFT;
        // The middle of the view looks along the camera's axis and meets the square. The corner at
        // (2, 2) passes beside it.
        click.x = cielo ? 2 : f.host->width() / 2;
        click.y = cielo ? 2 : f.host->height() / 2;
        f.vista->mousePressed(click);

        QCOMPARE(altro->isSelected(), restaSelezionato);
        QCOMPARE(f.m_list_currentSelection.contains(altro), restaSelezionato);
        // A click that cleared only the elements in the selection list would leave this one
        // selected and fail the rows that replace or clear.
        QCOMPARE(fuoriLista->isSelected(), restaSelezionato);
        QCOMPARE(bersaglio->isSelected(), selezionato);
        // The floor changes only when an element on the second one is picked. A pick on the first
        // floor, the sky and an unbound entity all leave it at 0.
        QCOMPARE(f.pnAtt, selezionato && altroPiano ? 1 : 0);
        if (selezionato) {
            // The button's click is animated and fires later, so its count is polled rather than
            // read at once.
            QTRY_COMPARE(pulsante.count(), 1);
        } else {
            // A count of zero proves something only after the time in which the animated click
            // would have fired.
            QTest::qWait(kAttesaClickAnimato);
            QCOMPARE(pulsante.count(), 0);
        }
    }

    void keyVShowsAndHidesTheMarker()
    {
        // Must come first: looking the marker up by name throws if no such entity exists.
        m_finestra->vista->addPointofView();
        const Ogre::Entity* marcatore = scena()->getEntity("mySphereEntity");
        QVERIFY(!marcatore->isVisible());
        OgreBites::KeyboardEvent v{};
        v.keysym.sym = 'v';
        m_finestra->vista->keyPressed(v);
        QVERIFY(marcatore->isVisible());
        // No key release is sent in between, so each press by itself switches the marker.
        m_finestra->vista->keyPressed(v);
        QVERIFY(!marcatore->isVisible());
    }

    void realElementOfOtherKindClicksNoPaletteButton()
    {
        // A box element as the view builds it, straddling the camera's axis.
        FinestraVista3D& f = *m_finestra;
        CTipoRetRec* bersaglio = f.rettangolo(QRectF(-kLatoPannello, -kLatoPannello, 2 * kLatoPannello,
                                                     2 * kLatoPannello), prisma, -kLatoPannello, 2 * kLatoPannello);
        // Nothing is bound by hand here, unlike in clickSelectsInPlan: the selection check below
        // passes only if addCubo ties the entity to its element.
        Ogre::Entity* e = f.vista->addCubo(bersaglio);
        QVERIFY(e);
        // Held by pointer because a QSignalSpy cannot be copied into the vector.
        std::vector<std::unique_ptr<QSignalSpy>> pulsanti;
        for (QToolButton* b : {f.ui->toolButton_Muri, f.ui->toolButton_Poligoni, f.ui->toolButton_Mesh,
                               f.ui->toolButton_Scale, f.ui->toolButton_Aperture})
            pulsanti.push_back(std::make_unique<QSignalSpy>(b, &QToolButton::clicked));

        // The coordinates are fractions of the view, so 0.5, 0.5 is its centre. The call returns
        // the entity it hit and also selects the element in the plan.
        QCOMPARE(f.vista->selezionaInVista(0.5f, 0.5f), e);
        QVERIFY(bersaglio->isSelected());
        QTest::qWait(kAttesaClickAnimato);
        for (const auto& spia : pulsanti)
            QCOMPARE(spia->count(), 0);
    }
};

TAVEM_TEST(TestPicking3D)

} // namespace
} // namespace tst_picking3d

#include "tst_picking3d.moc"
