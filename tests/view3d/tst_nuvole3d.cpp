// Point clouds in the 3D view, with the engine in memory: the names of their nodes,
// meshes and entities, their box and height, the section plane, deletion and undo,
// rotations, the section height and thickness and their undo commands.
#include "tests/testrunner.h"
#include "tests/view3d/vista3dprova.h"

#include "commands/comandicoloresezione.h"
#include "commands/comandinuvole.h"
#include "commands/deletecommand.h"
#include "core/globalrecords.h"
#include "pointcloud/ctipocloudrec.h"
#include "pointcloud/ovisepointcloud.h"

#include <OgreEntity.h>
#include <OgreMaterial.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubEntity.h>

#include <QUndoStack>
#include <QtTest>

#include <cstring>
#include <vector>

namespace tst_nuvole3d {
namespace {

// A group of the given points; with `colorata` each point gets a colour word, without
// it the group has no colours (a LAS file without RGB reads so).
OViSEPointcloud* gruppo(const std::vector<float>& punti, bool colorata = true, bool visibile = true)
{
    static int numero = 0;
    const quint64 n = punti.size() / 3;
    const std::vector<quint32> colori(n, 0xFF0000FFu);
    auto* g = new OViSEPointcloud(nullptr, "prova" + std::to_string(++numero), "General", n,
                                  reinterpret_cast<const pcloud*>(punti.data()), colorata ? colori.data() : nullptr);
    g->setVisibile(visibile);
    return g;
}

class FinestraNuvole3D : public FinestraVista3D
{
public:
    FinestraNuvole3D()
    {
        vista->createDefaultMaterials();
    }
    // The section material goes while the engine is still there.
    ~FinestraNuvole3D() override { setColorSection(Ogre::MaterialPtr()); }

    CTipoCloudRec* nuvola(const QList<OViSEPointcloud*>& gruppi, CTipoLucRec* su = nullptr)
    {
        auto* cloud = new CTipoCloudRec(su ? su : piano, this);
        for (OViSEPointcloud* g : gruppi)
            cloud->aggiungiGruppo(g);
        cloud->setNumeroDiPunti(int(cloud->numeroTotalePunti()));
        return cloud;
    }

    Ogre::SceneManager* sm() const { return vista->sceneManager(); }
    bool entita(const char* nome) const { return sm()->hasEntity(nome); }
};

const std::vector<float> kDue = {0, 0, 0, 100, 50, 40};
const std::vector<float> kLontano = {-300, 10, 500};

QString nomeMateriale(const Ogre::Entity* e)
{
    return QString::fromStdString(e->getSubEntity(0)->getMaterialName());
}

class TestNuvole3D : public QObject
{
    Q_OBJECT

private slots:
    // Nodes numbered from 1, one group counter across clouds, reset by clearing; the
    // material by colours; hidden groups get no entity but widen the box.
    void cloudsGetTheirNamesMaterialsAndBox()
    {
        FinestraNuvole3D win;
        CTipoCloudRec* a = win.nuvola({gruppo(kDue), gruppo(kLontano, true, false), gruppo(kDue, false)});
        CTipoCloudRec* b = win.nuvola({gruppo(kDue)});
        Ogre::Entity* ea = win.vista->addPointCloud(a);
        Ogre::Entity* eb = win.vista->addPointCloud(b);
        QVERIFY(ea && eb);
        QVERIFY(win.sm()->hasSceneNode("cloudnode1"));
        QVERIFY(win.sm()->hasSceneNode("cloudnode2"));
        QCOMPARE(ea->getParentSceneNode()->getName(), Ogre::String("cloudnode1"));
        // The hidden group takes no number: a's groups are 1 and 2, b's group 3.
        QVERIFY(win.entita("encloud1") && win.entita("encloud2") && win.entita("encloud3"));
        QVERIFY(!win.entita("encloud4"));
        QCOMPARE(QString::fromStdString(ea->getName()), QStringLiteral("encloud2"));
        QCOMPARE(QString::fromStdString(ea->getMesh()->getName()), QStringLiteral("cloud2"));
        QCOMPARE(nomeMateriale(win.sm()->getEntity("encloud1")), QStringLiteral("Pointcloud"));
        QCOMPARE(nomeMateriale(ea), QStringLiteral("neutral"));
        QCOMPARE(a->get3DOgreModel(), ea);
        QVERIFY(!a->pointClouds().at(1)->entity());

        const Ogre::AxisAlignedBox box = a->boundingVolume();
        QCOMPARE(box.getMinimum(), Ogre::Vector3(-300, 0, 0));
        QCOMPARE(box.getMaximum(), Ogre::Vector3(100, 50, 500));
        // The plan rectangle is the box's footprint.
        QCOMPARE(a->mapRectToScene(a->rect()), QRectF(-300, 0, 400, 500));

        QCOMPARE(win.vista->contatoreNuvole(), 3);
        win.vista->clear3DModel();
        QCOMPARE(win.vista->contatoreNuvole(), 0);
        QVERIFY(!a->planeEntity() && !a->pointClouds().first()->entity());
        win.vista->addPointCloud(b);
        QVERIFY(win.entita("encloud1"));
    }

    void allHiddenBuildsNothing()
    {
        FinestraNuvole3D win;
        CTipoCloudRec* vuota = win.nuvola({});
        CTipoCloudRec* nascosta = win.nuvola({gruppo(kDue, true, false)});
        QVERIFY(!win.vista->addPointCloud(vuota));
        QVERIFY(!win.vista->addPointCloud(nascosta));
        QVERIFY(!win.sm()->hasSceneNode("cloudnode1"));
        QCOMPARE(win.vista->contatoreNuvole(), 0);
        QVERIFY(!nascosta->planeEntity());
    }

    // The node stands at the floor's elevation plus the reference height; without the
    // part above and below, the groups drop their buffers; the scene build adds clouds.
    void heightAndBuffersFollowTheWindow()
    {
        FinestraNuvole3D win;
        win.piano->setQuotaLuc(300);
        CTipoCloudRec* cloud = win.nuvola({gruppo(kDue)});
        cloud->setQuotaRIferimento(20);
        win.vista->createItem3D(cloud);
        Ogre::Entity* e = cloud->get3DOgreModel();
        QVERIFY(e);
        QCOMPARE(e->getParentSceneNode()->getPosition().y, 320.0f);

        win.setView3dSopra(false);
        win.setView3dSotto(false);
        CTipoCloudRec* spenta = win.nuvola({gruppo(kDue)});
        win.vista->addPointCloud(spenta);
        QCOMPARE(spenta->pointClouds().first()->mesh()->sharedVertexData->vertexCount, size_t(0));
        QCOMPARE(spenta->pointClouds().first()->pointCount(), quint64(2));
    }

    // The plane: the first free entity name, its mesh named after it, at the section
    // height, shown with the current floor's section switch; it follows a plan move.
    void sectionPlaneNamesPlaceAndVisibility()
    {
        FinestraNuvole3D win;
        CTipoCloudRec* prima = win.nuvola({gruppo(kDue)});
        prima->setZSez(120);
        win.vista->addPointCloud(prima);
        QVERIFY(prima->planeEntity());
        QCOMPARE(QString::fromStdString(prima->planeEntity()->getName()), QStringLiteral("planeEntity"));
        QCOMPARE(QString::fromStdString(prima->planeMesh()->getName()), QStringLiteral("mesh_planeEntity"));
        QCOMPARE(prima->planeNode()->getPosition(), Ogre::Vector3(0, 120, 0));
        const Ogre::AxisAlignedBox limiti = prima->planeMesh()->getBounds();
        // Padded bounds around the rectangle's corners.
        QCOMPARE(limiti.getCenter(), Ogre::Vector3(50, 0, 20));
        QVERIFY(limiti.getSize().x >= 100 && limiti.getSize().x < 105);
        QCOMPARE(prima->planeEntity()->getSubEntity(0)->getMaterial(), win.colorSection());

        win.piano->setVediSezioneCloud(false);
        CTipoCloudRec* seconda = win.nuvola({gruppo(kDue)});
        win.vista->addPointCloud(seconda);
        QCOMPARE(QString::fromStdString(seconda->planeEntity()->getName()), QStringLiteral("planeEntity_1"));
        QCOMPARE(QString::fromStdString(seconda->planeMesh()->getName()), QStringLiteral("mesh_planeEntity_1"));
        QVERIFY(!seconda->planeEntity()->isVisible());

        prima->trasla(10, -5);
        QCOMPARE(prima->planeNode()->getPosition(), Ogre::Vector3(10, 120, -5));
        // A new height keeps the move.
        win.piano->setVediSezioneCloud(true);
        win.vista->modificaAltezzaSezione(80);
        QCOMPARE(prima->planeNode()->getPosition(), Ogre::Vector3(10, 80, -5));
        QVERIFY(seconda->planeEntity()->isVisible());

        prima->destroySectionPlane();
        QVERIFY(!prima->planeEntity() && !prima->planeNode() && !prima->planeMesh());
        QVERIFY(!win.entita("planeEntity"));
    }

    // A deleted cloud leaves the 3D scene; undo builds it again, redo takes it away.
    void deletionRemovesEntitiesAndUndoShowsThem()
    {
        FinestraNuvole3D win;
        CTipoCloudRec* cloud = win.nuvola({gruppo(kDue), gruppo(kLontano)});
        win.vista->createItem3D(cloud);
        QVERIFY(win.entita("encloud1") && win.entita("encloud2") && win.entita("planeEntity"));
        win.undoStack->push(new DeleteCommand(QList<QGraphicsItem*>{cloud}));
        QVERIFY(cloud->deleted());
        QVERIFY(!win.entita("encloud1") && !win.entita("encloud2") && !win.entita("planeEntity"));
        QVERIFY(!win.sm()->hasSceneNode("cloudnode1"));
        QVERIFY(!cloud->get3DOgreModel());
        win.undoStack->undo();
        QVERIFY(!cloud->deleted());
        QVERIFY(cloud->get3DOgreModel() && cloud->planeEntity());
        QCOMPARE(cloud->pointClouds().first()->entity()->getParentSceneNode(), cloud->get3DOgreModel()->getParentSceneNode());
        QVERIFY(win.sm()->hasSceneNode("cloudnode1"));
        win.undoStack->redo();
        QVERIFY(!cloud->get3DOgreModel() && !cloud->planeEntity());
    }

    void rotationsTurnPointsAndRefit()
    {
        FinestraNuvole3D win;
        CTipoCloudRec* cloud = win.nuvola({gruppo({100, 0, 0, 0, 0, 0})});
        win.vista->addPointCloud(cloud);
        const Ogre::Vector3 origine(0, 0, 0);
        const float* p = cloud->pointClouds().first()->getPoints();

        // Two absolute calls with one angle turn once; the plane is built again each time.
        win.vista->cloudRotateZ(origine, 90, cloud, false);
        win.vista->cloudRotateZ(origine, 90, cloud, false);
        QCOMPARE(cloud->rotazioneZ(), 90.0);
        QVERIFY(std::abs(p[0]) < 1e-3f && std::abs(std::abs(p[2]) - 100) < 1e-3f);
        QVERIFY(cloud->planeEntity());
        // Two relative quarter turns: the angle grows by 180 and the point is opposite.
        win.vista->cloudRotateZ(origine, 90, cloud, true);
        win.vista->cloudRotateZ(origine, 90, cloud, true);
        QCOMPARE(cloud->rotazioneZ(), 270.0);
        QVERIFY(std::abs(p[0]) < 1e-3f && std::abs(std::abs(p[2]) - 100) < 1e-3f);
        win.vista->cloudRotateZ(origine, 0, cloud, false);
        QVERIFY(std::abs(p[0] - 100) < 1e-3f);

        // About the plan's x axis a quarter turn stands the plan's y extent up.
        CTipoCloudRec* lastra = win.nuvola({gruppo({0, 0, 0, 10, 0, 200})});
        win.vista->addPointCloud(lastra);
        QCOMPARE(lastra->mapRectToScene(lastra->rect()).height(), 200.0);
        win.vista->cloudRotateX(origine, 90, lastra);
        QCOMPARE(lastra->rotazioneX(), 90.0);
        QVERIFY(lastra->mapRectToScene(lastra->rect()).height() < 1e-3);
        QVERIFY(std::abs(lastra->calcolaBoundingBox().getSize().y - 200) < 1e-3f);
        win.vista->cloudRotateY(origine, 30, lastra);
        QCOMPARE(lastra->rotazioneY(), 30.0);

        // Without groups nothing turns and the angle stays.
        CTipoCloudRec* vuota = win.nuvola({});
        win.vista->cloudRotateX(origine, 45, vuota);
        QCOMPARE(vuota->rotazioneX(), 0.0);
    }

    // The height is skipped while only the active floor is shown, the thickness is not;
    // deleted clouds are left alone by both.
    void sectionHeightAndThicknessReachLiveClouds()
    {
        FinestraNuvole3D win;
        CTipoCloudRec* viva = win.nuvola({gruppo(kDue)});
        CTipoCloudRec* cancellata = win.nuvola({gruppo(kDue)});
        win.vista->addPointCloud(viva);
        cancellata->setDeleted(true);
        win.vista->modificaAltezzaSezione(250);
        win.vista->modificaSpessoreSezione(12);
        QCOMPARE(viva->zSez(), 250.0);
        QCOMPARE(viva->spessoreSez(), 12.0);
        QCOMPARE(viva->planeNode()->getPosition().y, 250.0f);
        QCOMPARE(cancellata->zSez(), 0.0);
        QCOMPARE(cancellata->spessoreSez(), CTipoCloudRec::kSpessoreSezDefault);

        win.gPOF.visSoloPnAtt3D = true;
        win.vista->modificaAltezzaSezione(10);
        win.vista->modificaSpessoreSezione(7);
        QCOMPARE(viva->zSez(), 250.0);
        QCOMPARE(viva->spessoreSez(), 7.0);
    }

    // A drag from 100 to 150 on a floor at 300: one entry with 450; undo gives 100 and
    // the plane at 400. Every section entry marks the document modified.
    void sectionCommandsUndoAndMarkModified()
    {
        FinestraNuvole3D win;
        win.piano->setQuotaLuc(300);
        win.piano->setQuotaSezioneCloud(100);
        CTipoCloudRec* cloud = win.nuvola({gruppo(kDue)});
        win.vista->addPointCloud(cloud);
        auto* quota = new ChangeQuotaSezioneCloud(&win);
        win.piano->setQuotaSezioneCloud(150); // the live drag
        quota->setQuota(300 + 150);
        win.setWindowModified(false);
        win.undoStack->push(quota);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Quota sezione Cloud"));
        QCOMPARE(win.piano->quotaSezioneCLoud(), 150.0);
        QCOMPARE(cloud->zSez(), 450.0);
        QCOMPARE(cloud->planeNode()->getPosition().y, 450.0f);
        QVERIFY(win.isWindowModified());
        win.undoStack->undo();
        QCOMPARE(win.piano->quotaSezioneCLoud(), 100.0);
        QCOMPARE(cloud->planeNode()->getPosition().y, 400.0f);

        // A command never given its value leaves the height as it was.
        win.undoStack->push(new ChangeQuotaSezioneCloud(&win));
        QCOMPARE(win.piano->quotaSezioneCLoud(), 100.0);

        auto* spessore = new ChangeSpessoreSezioneCloud(&win);
        spessore->setSpessore(20);
        win.setWindowModified(false);
        win.undoStack->push(spessore);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Spessore sezione"));
        QCOMPARE(win.gPOE.spessoreSezione, 20.0);
        QCOMPARE(cloud->spessoreSez(), 20.0);
        QVERIFY(win.isWindowModified());
        win.undoStack->undo();
        QCOMPARE(cloud->spessoreSez(), 5.0);

        // The section colour in 3D reaches the plane's material.
        win.setWindowModified(false);
        win.undoStack->push(new ChangeColoreSezioneCloud(QColor(0, 255, 0), &win));
        QVERIFY(win.isWindowModified());
        QCOMPARE(cloud->planeEntity()->getSubEntity(0)->getMaterial(), win.colorSection());
        const Ogre::ColourValue verde = win.colorSection()->getTechnique(0)->getPass(0)->getDiffuse();
        QCOMPARE(verde.g, 1.0f);
        win.setWindowModified(false);
        win.undoStack->push(new ChangeColorePianta(Qt::green, &win));
        QVERIFY(win.isWindowModified());
        win.setWindowModified(false);
    }
};

TAVEM_TEST(TestNuvole3D)

} // namespace
} // namespace tst_nuvole3d

#include "tst_nuvole3d.moc"
