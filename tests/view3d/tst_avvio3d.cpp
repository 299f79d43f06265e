// The 3D view's start without a window: the first model build and its default light,
// per-pixel lighting where no shader generator exists, a
// missing plug-in list, and the main window's refusal to start a view it cannot show.
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "elements/ctipolucerec.h"
#include "tests/testrunner.h"
#include "tests/view3d/vista3dprova.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreShaderGenerator.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace tst_avvio3d {
namespace {

// The plan position that firstModelBuild expects of the default light. It is compared exactly with
// the item's pos(), so moving the default light in the program means changing this value too.
const QPointF kPosizioneLuceDefault(-200, 100);

// Looks at direct children alone, so a light nested inside another item is not counted. The cast
// drops children of other types, and the items still belong to the plan.
QList<CTipoLuceRec*> luciDelPiano(const CTipoLucRec* piano)
{
    QList<CTipoLuceRec*> luci;
    for (QGraphicsItem* figlio : piano->childItems()) {
        if (auto* luce = dynamic_cast<CTipoLuceRec*>(figlio))
            luci << luce;
    }
    return luci;
}

// The collection is asked for by the light factory's type name, so each object in it is a light
// and the static_cast holds. The pointers stay owned by the scene manager and are valid no longer
// than it.
QList<Ogre::Light*> luciDellaScena(Ogre::SceneManager* scena)
{
    QList<Ogre::Light*> luci;
    for (const auto& voce : scena->getMovableObjects(Ogre::LightFactory::FACTORY_TYPE_NAME))
        luci << static_cast<Ogre::Light*>(voce.second);
    return luci;
}

// Keeps the alerts and answers nothing else.
class PrompterAvvisi : public Prompter
{
public:
    void alert(const QString& message) override { avvisi << message; }
    QStringList avvisi;
};

// A view that records the end of the program instead of ending the test's loop.
class VistaUscitaRegistrata : public Ogre3DWin
{
public:
    using Ogre3DWin::Ogre3DWin;
    // Stays at -1 until terminaApplicazione is called, so a row that expects -1 asserts that the
    // program was not told to end.
    int codiceUscita = -1;

protected:
    // Does not call the base class, so the test goes on and can read the code.
    void terminaApplicazione(int codice) override { codiceUscita = codice; }
};

class TestAvvio3D : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstModelBuild_data()
    {
        QTest::addColumn<bool>("documentoAperto");
        QTest::addColumn<bool>("luceDirezionaleDefault");
        QTest::addColumn<int>("luciNelPiano");
        QTest::addColumn<int>("luciIn3D");
        QTest::newRow("empty start: the default light") << false << true << 1 << 1;
        // The two counts differ here: the plan gets no light item, yet the scene still holds one
        // light, which the test expects to be black.
        QTest::newRow("default light off: in 3D alone, dark") << false << false << 0 << 1;
        QTest::newRow("a document was opened: no default light") << true << true << 0 << 0;
    }
    void firstModelBuild()
    {
        QFETCH(bool, documentoAperto);
        QFETCH(bool, luceDirezionaleDefault);
        QFETCH(int, luciNelPiano);
        QFETCH(int, luciIn3D);
        FinestraVista3D w;
        // The flags are set before postInit because the build reads them there; set later they
        // would not affect the lights checked below.
        w.m_apertoFile = documentoAperto;
        w.gPOE.luceDirezionaleDefault = luceDirezionaleDefault;
        w.leggiDefaultCamera = true;
        w.vista->createDefaultMaterials();

        w.vista->postInit();

        QVERIFY(w.vista->inizializzato());
        QVERIFY(!w.m_needCreateModel);
        // True in all rows, including those that started with false: the first build leaves the
        // flag set. secondPostInitDoesNothing relies on this.
        QVERIFY(w.m_apertoFile);
        QVERIFY(!w.leggiDefaultCamera);
        const QList<CTipoLuceRec*> pianta = luciDelPiano(w.piano);
        const QList<Ogre::Light*> scena = luciDellaScena(w.vista->sceneManager());
        QCOMPARE(pianta.size(), luciNelPiano);
        QCOMPARE(scena.size(), luciIn3D);
        // With no lights there is nothing more to compare, and first() must not be called on an
        // empty list.
        if (luciIn3D == 0)
            return;

        Ogre::Light* luce3D = scena.first();
        QCOMPARE(luce3D->getType(), Ogre::Light::LT_DIRECTIONAL);
        QVERIFY(luce3D->isVisible());
        // The light exists and is visible, but its black diffuse colour adds nothing to the scene.
        // The plan list is empty in this row, so the test must return before pianta.first().
        if (!luceDirezionaleDefault) {
            QCOMPARE(luce3D->getDiffuseColour(), Ogre::ColourValue::Black);
            return;
        }
        CTipoLuceRec* luce = pianta.first();
        // The plan item and the engine must share one light object; an equal copy would fail,
        // since pointers are compared.
        QCOMPARE(luce->getLightOgre3d(), luce3D);
        QCOMPARE(luce->pos(), kPosizioneLuceDefault);
        QCOMPARE(luce->lightType(), int(kDirectionLight));
        QCOMPARE(luce->rotation(), w.m_defaultLight->angoloOrizzontale());
        QCOMPARE(luce->intensita(), w.m_defaultLight->intensita());
        // QCOMPARE wants the same type on both sides, hence the cast from the derived window to
        // MainWindow.
        QCOMPARE(luce->myDocument(), static_cast<MainWindow*>(&w));
        QVERIFY(luce->flags() & QGraphicsItem::ItemSendsGeometryChanges);
    }

    void secondPostInitDoesNothing()
    {
        FinestraVista3D w;
        w.vista->createDefaultMaterials();
        w.vista->postInit();
        const int luciPiano = luciDelPiano(w.piano).size();
        const int contatore = w.vista->contatoreLuci();
        // Cleared as a probe: a build would set it to true again, so finding it still false after
        // the second call shows that no build ran. The light counts alone could miss a rebuild
        // that replaced the lights one for one.
        w.m_apertoFile = false;

        w.vista->postInit();

        QVERIFY(!w.m_apertoFile);
        QCOMPARE(luciDelPiano(w.piano).size(), luciPiano);
        QCOMPARE(w.vista->contatoreLuci(), contatore);
    }

    void markerHidesWithItsChildren()
    {
        FinestraVista3D w;
        w.vista->createDefaultMaterials();
        w.vista->addPointofView();
        Ogre::Entity* marcatore = w.vista->sceneManager()->getEntity("mySphereEntity");
        Ogre::SceneNode* nodo = marcatore->getParentSceneNode();
        // A second entity on a child node, one level below the marker's own, shows whether hiding
        // reaches the whole subtree or stops at the marker.
        Ogre::Entity* figlio = w.vista->sceneManager()->createEntity("mySphereMesh");
        nodo->createChildSceneNode()->attachObject(figlio);
        // Both start visible, with the second argument cascading to the child node; otherwise the
        // checks after the hide could pass without it doing anything.
        nodo->setVisible(true, true);

        w.hidePointViewOgre();

        QVERIFY(!marcatore->isVisible());
        QVERIFY(!figlio->isVisible());
    }

    void perPixelLightingNeedsTheShaderGenerator()
    {
        FinestraVista3D w;
        // Must come before the call that logs. Qt also fails the test if the message never
        // arrives, so this line checks the text as well as silencing it.
        QTest::ignoreMessage(QtInfoMsg, "Ogre3DWin: no shader generator; per-pixel lighting skipped");
        w.vista->setPerPixelLighting(true);
        QVERIFY(!Ogre::RTShader::ShaderGenerator::getSingletonPtr());
    }

    void engineThatCannotStart_data()
    {
        QTest::addColumn<bool>("elencoPresente");
        QTest::addColumn<QStringList>("avvisi");
        QTest::addColumn<int>("codiceUscita");
        // Without the list the program cannot go on; without a render system it goes
        // on in 2D, and the main window tells the user.
        QTest::newRow("no plug-in list") << false << QStringList{QStringLiteral("Manca il file plugins.cfg")} << 1;
        QTest::newRow("no render system") << true << QStringList() << -1;
    }
    void engineThatCannotStart()
    {
        QFETCH(bool, elencoPresente);
        QFETCH(QStringList, avvisi);
        QFETCH(int, codiceUscita);
        QTemporaryDir cartella;
        const QString elenco = cartella.filePath(QStringLiteral("plugins.cfg"));
        if (elencoPresente) {
            QFile file(elenco);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // A list that exists but names no plug-in: the engine root gets created, but no render
            // system is loaded.
            file.write("# no plug-ins\n");
        }
        PrompterAvvisi prompter;
        // The installed prompter is a local object, so it is removed right after initAppEx, ahead
        // of the checks: a failing QVERIFY returns at once and would leave a dangling pointer for
        // later tests.
        Prompter::install(&prompter);
        FinestraMesh w;
        // Declared after the window it is given, so it is destroyed first.
        VistaUscitaRegistrata vista(&w);
        // The engine appends its file names to this path as it is: it ends with a separator.
        vista.getFSLayer().setHomePath(cartella.path().toStdString() + "/");
        vista.setPluginsFilePath(elenco);

        const bool avviata = vista.initAppEx();
        Prompter::install(nullptr);

        QVERIFY(!avviata);
        QCOMPARE(prompter.avvisi, avvisi);
        QCOMPARE(vista.codiceUscita, codiceUscita);
        QCOMPARE(vista.elencoPluginMancante(), !elencoPresente);
        // The root exists exactly when the list does: with the list missing, the start stops
        // before creating it. The render window and scene manager are absent in both rows.
        QCOMPARE(vista.getRoot() != nullptr, elencoPresente);
        QVERIFY(!vista.getRenderWindow());
        QVERIFY(!vista.sceneManager());
    }

    void noViewWhereThePlatformHasNoWindow()
    {
        FinestraMesh w;
        // States the precondition: on a platform with real windows the refusal tested below would
        // not be the expected result, so the test fails here first.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
        w.startOgre3D();
        QVERIFY(!m_ogreApp);
        QVERIFY(!w.mainOgre3D());
        // Rebuilds asked for without a view change nothing.
        w.aggiornaModello3D();
        // No check follows these calls; the test passes if both return without a view to work on.
        w.hidePointViewOgre();
    }
};

TAVEM_TEST(TestAvvio3D)

} // namespace
} // namespace tst_avvio3d

#include "tst_avvio3d.moc"
