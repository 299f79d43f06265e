// The polygon page's edits seen in the 3D view: a material given to one part of a slab
// lands on that part's sub-mesh only, and a change of kind builds or removes the slab's
// entity (never one of the default polygon, which is no part of the plan).
#include "tests/testrunner.h"
#include "tests/view3d/vista3dprova.h"

#include "core/ctipomateriale.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"

#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreSceneManager.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>

#include <QtTest>

#include <array>

namespace tst_proprietasolaio3d {
namespace {

constexpr double kSpessore = 20;
// QPolygonF(QRectF) repeats the first corner: four corners only.
const QPolygonF kContorno = QPolygonF(QRectF(0, 0, 200, 120)).mid(0, 4);

std::string materialeSub(Ogre::Entity* entita, int i)
{
    return entita->getSubEntity(unsigned(i))->getMaterialName();
}

class TestProprietaSolaio3D : public QObject
{
    Q_OBJECT

private slots:
    // The parts shown before a part count its sub-mesh; shadows give every part a front
    // and a back sub-mesh.
    void materialToThePartsSubMesh_data()
    {
        QTest::addColumn<bool>("ombre");
        QTest::addColumn<QList<bool>>("mostrate");
        QTest::addColumn<int>("parte");
        QTest::addColumn<QList<int>>("attesi");
        QTest::newRow("bottom after a hidden side") << false << QList<bool>{true, false, true} << 2 << QList<int>{1};
        QTest::newRow("bottom alone") << false << QList<bool>{false, false, true} << 2 << QList<int>{0};
        QTest::newRow("side after the top") << false << QList<bool>{true, true, true} << 1 << QList<int>{1};
        QTest::newRow("top") << false << QList<bool>{true, true, false} << 0 << QList<int>{0};
        QTest::newRow("bottom with shadows") << true << QList<bool>{true, false, true} << 2 << QList<int>{2, 3};
    }
    void materialToThePartsSubMesh()
    {
        QFETCH(bool, ombre);
        QFETCH(QList<bool>, mostrate);
        QFETCH(int, parte);
        QFETCH(QList<int>, attesi);
        FinestraVista3D win(ombre);
        CTipoSolSpezRec* s = win.poligono(kContorno, solaio, 0, kSpessore);
        for (int p = 0; p < CTipoSolSpezRec::kNumParti; ++p)
            s->setParteVisibile(p, mostrate.at(p));
        auto* materiale = new CTipoMateriale(&win);
        materiale->nomeMateriale = QStringLiteral("intonaco");
        Ogre::Entity* entita = s->add3D();
        QVERIFY(entita);
        const int sottoMesh = int(entita->getNumSubEntities());
        QCOMPARE(sottoMesh, int(mostrate.count(true)) * (ombre ? 2 : 1));

        QVERIFY(win.getScene()->changeMaterialeSolaioItem(s, parte, materiale));
        QCOMPARE(s->solaioMat(parte), materiale);
        QCOMPARE(s->get3DOgreModel(), entita); // a plain material is set in place
        for (int i = 0; i < sottoMesh; ++i) {
            const bool suQuesta = attesi.contains(i);
            QCOMPARE(materialeSub(entita, i) == "intonaco", suQuesta);
            QCOMPARE(entita->getMesh()->getSubMesh(unsigned(i))->getMaterialName() == "intonaco", suQuesta);
        }
    }

    // A hidden part takes the material without a change in 3D.
    void hiddenPartLeavesTheEntity()
    {
        FinestraVista3D win;
        CTipoSolSpezRec* s = win.poligono(kContorno, solaio, 0, kSpessore);
        s->setParteVisibile(CTipoSolSpezRec::kParteFianchi, false);
        auto* materiale = new CTipoMateriale(&win);
        materiale->nomeMateriale = QStringLiteral("intonaco");
        Ogre::Entity* entita = s->add3D();
        QVERIFY(entita);
        const std::array<std::string, 2> prima{materialeSub(entita, 0), materialeSub(entita, 1)};

        QVERIFY(win.getScene()->changeMaterialeSolaioItem(s, CTipoSolSpezRec::kParteFianchi, materiale));
        QCOMPARE(s->get3DOgreModel(), entita);
        QCOMPARE(materialeSub(entita, 0), prima.at(0));
        QCOMPARE(materialeSub(entita, 1), prima.at(1));
    }

    // A textured material, or none, is laid out by a rebuild of the slab.
    void texturedMaterialRebuilds()
    {
        FinestraVista3D win;
        CTipoSolSpezRec* s = win.poligono(kContorno, solaio, 0, kSpessore);
        Ogre::Entity* entita = s->add3D();
        QVERIFY(entita);
        const QString nome = QString::fromStdString(entita->getName());

        QVERIFY(win.getScene()->changeMaterialeSolaioItem(s, 0, win.materialeConTexture(100, 100)));
        QVERIFY(s->get3DOgreModel());
        QVERIFY(QString::fromStdString(s->get3DOgreModel()->getName()) != nome);
        QVERIFY(!win.vista->sceneManager()->hasEntity(nome.toStdString()));
    }

    // Kind changes: a slab gets its entity, a plain polygon loses it; the default polygon
    // never has one and its change removes nothing from the view.
    void kindBuildsAndRemovesTheEntity()
    {
        FinestraVista3D win;
        CTipoSolSpezRec* s = win.poligono(kContorno, dueDim, 0, kSpessore);
        Scene* scena = win.getScene();
        QVERIFY(!s->get3DOgreModel());

        QVERIFY(scena->change2D3DPoligoniItem(s, 1));
        Ogre::Entity* entita = s->get3DOgreModel();
        QVERIFY(entita);
        const std::string nome = entita->getName();
        QVERIFY(win.vista->sceneManager()->hasEntity(nome));

        CTipoSolSpezRec* d = win.defaultPolygon();
        QVERIFY(scena->change2D3DPoligoniItem(d, 1));
        QVERIFY(!d->get3DOgreModel());
        QVERIFY(scena->change2D3DPoligoniItem(d, 0));
        QCOMPARE(d->tipo3D(), dueDim);
        QVERIFY(win.vista->sceneManager()->hasEntity(nome));
        QCOMPARE(s->get3DOgreModel(), entita);

        QVERIFY(scena->change2D3DPoligoniItem(s, 0));
        QVERIFY(!s->get3DOgreModel());
        QVERIFY(!win.vista->sceneManager()->hasEntity(nome));
    }
};

TAVEM_TEST(TestProprietaSolaio3D)

} // namespace
} // namespace tst_proprietasolaio3d

#include "tst_proprietasolaio3d.moc"
