// What the circle, mesh and object edits do to the 3D view: a flattened circle loses its
// entity, the mesh's material reaches its entity at once, the elevation rebuilds it, and a
// group given a textured material while interactive 3D is off keeps its one entity and
// waits for the next refresh.
#include "tests/testrunner.h"
#include "tests/view3d/vista3dprova.h"

#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/tipotrymesh.h"

#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreSceneManager.h>
#include <OgreSubEntity.h>

#include <QScopedValueRollback>
#include <QUndoStack>
#include <QtTest>

namespace tst_proprietamodelli3d {
namespace {

class FinestraModelli3D : public FinestraVista3D
{
public:
    FinestraModelli3D() { pnAtt = int(mainHdl.indexOf(piano)); }

    // One triangle of 100 centimetres a side, built in the 3D view.
    CTipoMeshRec* triangolo()
    {
        auto* mesh = new CTipoMeshRec(piano, this, CTipoMeshRec::kTriMesh);
        mesh->vertici = {QPointF(0, 0), QPointF(100, 0), QPointF(0, 100)};
        mesh->ztry = {0, 0, 0};
        auto* tri = new TipoTryMesh;
        for (int k = 0; k < TipoTryMesh::kVertici; ++k)
            tri->pointIndices[k] = k;
        mesh->triMesh.append(tri);
        mesh->createClipRegion();
        mesh->setSelectableMovable();
        mesh->add3D();
        return mesh;
    }

    void seleziona(QGraphicsItem* item)
    {
        const QScopedValueRollback<bool> tutti(selezionaTutto, true);
        getScene()->clearSelection();
        item->setSelected(true);
    }

    int entita() const
    {
        return int(vista->sceneManager()->getMovableObjects(Ogre::EntityFactory::FACTORY_TYPE_NAME).size());
    }
};

QString materialeDi(const CTipiElementi* e)
{
    const Ogre::Entity* entita = e->get3DOgreModel();
    return entita && entita->getNumSubEntities() > 0
               ? QString::fromStdString(entita->getSubEntity(0)->getMaterialName())
               : QString();
}

QString nomeMesh(const CTipiElementi* e)
{
    const Ogre::Entity* entita = e->get3DOgreModel();
    return entita ? QString::fromStdString(entita->getMesh()->getName()) : QString();
}

class TestProprietaModelli3D : public QObject
{
    Q_OBJECT

private slots:
    // A cylinder made flat loses its entity; undo builds it again.
    void circleMadeFlatLosesItsEntity()
    {
        FinestraModelli3D win;
        CTipoEllisseRec* c = win.ellisse(QPointF(0, 0), 50, 50, cilindro, 0, 100);
        c->setSelectableMovable();
        c->add3D();
        QVERIFY(c->get3DOgreModel());
        win.seleziona(c);
        QVERIFY(win.getScene()->UpdateTipoSolidoCerchio(dueDim));
        QVERIFY(!c->get3DOgreModel());
        win.undoStack->undo();
        QCOMPARE(c->tipo3D(), cilindro);
        QVERIFY(c->get3DOgreModel());
    }

    void meshMaterialReachesItsEntity()
    {
        FinestraModelli3D win;
        auto* materiale = new CTipoMateriale(&win);
        materiale->nomeMateriale = QStringLiteral("pietra");
        // Entry 0 is the base material, which gets no twin.
        win.materiale = {new CTipoMateriale(&win), materiale};
        win.vista->createDefaultMaterials();
        CTipoMeshRec* mesh = win.triangolo();
        QVERIFY(mesh->get3DOgreModel());
        win.seleziona(mesh);

        QVERIFY(win.getScene()->UpdateMeterialeMesh(materiale));
        QCOMPARE(materialeDi(mesh), QStringLiteral("pietra"));
        win.undoStack->undo();
        QCOMPARE(materialeDi(mesh), QString::fromLatin1(Ogre3DWin::kMaterialeNeutro));
    }

    void meshElevationRebuildsItsEntity()
    {
        FinestraModelli3D win;
        CTipoMeshRec* mesh = win.triangolo();
        const QString prima = nomeMesh(mesh);
        QVERIFY(!prima.isEmpty());
        win.seleziona(mesh);
        const int entita = win.entita();

        QVERIFY(win.getScene()->UpdateQuotaMesh(120));
        QVERIFY(!nomeMesh(mesh).isEmpty());
        QVERIFY(nomeMesh(mesh) != prima);
        QCOMPARE(win.entita(), entita);
    }

    // Without interactive 3D the group's entity cannot leave the view: a second one built
    // beside it would stay there with no owner.
    void groupTexturedMaterialWithoutInteractive3D()
    {
        FinestraModelli3D win;
        auto* gruppo = new CTipoObjRec(win.piano, &win);
        win.poligono(QPolygonF(QRectF(0, 0, 100, 60)).mid(0, 4), solaio, 0, 20, gruppo);
        gruppo->add3D();
        QVERIFY(gruppo->get3DOgreModel());
        win.materiale.append(win.materialeConTexture(100, 100));
        const int entitaPrima = win.entita();
        win.gPOG.elaborazioneInterattiva3D = false;
        // With the view hidden the group's own refresh step builds nothing either.
        win.host->hide();
        win.daAggiornare3D = false;

        gruppo->modificaMateriali(int(win.materiale.size()) - 1);
        QVERIFY(gruppo->get3DOgreModel());
        QCOMPARE(win.entita(), entitaPrima);
        QVERIFY(win.daAggiornare3D);
        win.gPOG.elaborazioneInterattiva3D = true;
    }
};

TAVEM_TEST(TestProprietaModelli3D)

} // namespace
} // namespace tst_proprietamodelli3d

#include "tst_proprietamodelli3d.moc"
