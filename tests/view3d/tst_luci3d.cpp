// The lights of the 3D view: one Ogre light per live light element, its type, colour,
// position and direction from the element, its name, and the light page driving it.
#include "tests/form/paginaprova.h"
#include "tests/view3d/vista3dprova.h"
#include "tests/testrunner.h"

#include "app/formmainwindow.h"
#include "app/paginaluce.h"
#include "elements/ctipolucerec.h"
#include "styles/colorbutton.h"

#include <OgreLight.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <QCheckBox>
#include <QDial>
#include <QSet>
#include <QUndoStack>
#include <QtTest>

namespace tst_luci3d {
namespace {

// Puts light elements on a test window's floor, has the 3D view turn them into Ogre lights, and
// reads type, colour, position and direction back from the light and its scene node. The usual
// path is luce() for the element, setters for its properties, then luceOgre() to hand it to the
// view and fetch the light the element now points to. createLights() stands for a rebuild of the
// whole scene, addLight() for one element, and updateAllLights() for carrying later changes over.
// Elements and lights are tied by a plain pointer, which goes stale when the scene destroys its
// lights.
constexpr double kQuotaPiano = 320;
// Height above the floor: on the raised floor 320 + 300 gives the 620 expected in
// altezzaSulPiano_data, and without a floor the light stays at 300.
constexpr double kAltezzaLuce = 300;

// The element is made under the window's floor and left to it, so callers don't delete what they
// get.
CTipoLuceRec* luce(FinestraVista3D& win, int tipo, QPointF posizione = QPointF())
{
    auto* l = new CTipoLuceRec(tipo, win.piano);
    l->setPos(posizione);
    return l;
}

// The light is fetched from the element instead of taken from addLight()'s result, so a view that
// forgot to store the pointer would fail here too.
Ogre::Light* luceOgre(FinestraVista3D& win, CTipoLuceRec* elemento)
{
    win.vista->addLight(elemento);
    return elemento->getLightOgre3d();
}

// The direction the light's node points to, in world axes.
Ogre::Vector3 direzione(const Ogre::Light* l)
{
    // An Ogre light shines along its node's local negative Z. getOrientation() is relative to the
    // parent node, so this equals the world direction as long as the parent is not turned.
    return l->getParentSceneNode()->getOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z;
}

// A null light gives an empty name, so a missing light shows up as a failed comparison of names
// and not as a crash.
QString nome(const Ogre::Light* l)
{
    return l ? QString::fromStdString(l->getName()) : QString();
}

class TestLuci3D : public QObject
{
    Q_OBJECT

private slots:
    // The ambient colour button scales the chosen colour by the intensity into the 3D
    // scene and leaves the document to be saved, having no undo entry; cancelling the
    // chooser changes nothing.
    void ambientColourReachesTheScene()
    {
        // Answers in place of the colour chooser and records the colour it is opened with. Its own
        // colour is still unset at the first click, which therefore counts as cancelling.
        PrompterPagina prompter;
        FinestraVista3D win;
        win.luceAmbiente.colore = qRgb(10, 20, 30);
        win.luceAmbiente.intensita = 0.4;
        // Cleared first, so that the flag found set at the end can only come from the click.
        win.setWindowModified(false);
        Ogre::SceneManager* scena = win.vista->sceneManager();
        // A value the stored colour could not produce (10 / 255 * 0.4 is about 0.016), so finding
        // it again proves that cancelling wrote nothing to the scene.
        scena->setAmbientLight(Ogre::ColourValue(0.1f, 0.1f, 0.1f, 1));

        win.on_pushButton_ColoreLuceAmbiente_clicked();
        // The chooser opens on the stored colour itself, not on the one scaled by the intensity.
        QCOMPARE(prompter.coloriIniziali, QList<QColor>{QColor(10, 20, 30)});
        QCOMPARE(scena->getAmbientLight(), Ogre::ColourValue(0.1f, 0.1f, 0.1f, 1));
        QVERIFY(!win.isWindowModified());

        prompter.colore = QColor(255, 0, 0);
        win.on_pushButton_ColoreLuceAmbiente_clicked();
        const Ogre::ColourValue ambiente = scena->getAmbientLight();
        // Full red times 0.4 gives 0.4, compared with a tolerance because the intensity is a
        // double. The alpha must stay 1: the intensity does not scale it.
        QVERIFY2(qAbs(ambiente.r - 0.4f) < 1e-6f && ambiente.g == 0.0f && ambiente.b == 0.0f && ambiente.a == 1.0f,
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(ambiente.r).arg(ambiente.g).arg(ambiente.b).arg(ambiente.a)));
        QCOMPARE(win.luceAmbiente.colore, qRgb(255, 0, 0));
        QCOMPARE(win.ui->pushButton_ColoreLuceAmbiente->color(), QColor(255, 0, 0));
        QVERIFY(win.isWindowModified());
        QCOMPARE(win.undoStack->count(), 0);
    }

    // The horizontal angle h turns in the plan and the vertical angle v tilts downwards: the
    // direction is (cos h cos v, -sin v, sin h cos v), with plan y along world z and world y
    // upwards.
    void direzioneDaiDueAngoli_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<double>("orizzontale");
        QTest::addColumn<double>("verticale");
        QTest::addColumn<QVector3D>("attesa");
        QTest::newRow("straight down") << int(kDirectionLight) << 0.0 << 90.0 << QVector3D(0, -1, 0);
        QTest::newRow("along plan x") << int(kDirectionLight) << 0.0 << 0.0 << QVector3D(1, 0, 0);
        QTest::newRow("along plan y") << int(kDirectionLight) << 90.0 << 0.0 << QVector3D(0, 0, 1);
        // cos 180 * cos 45 = -0.7071 for x, -sin 45 = -0.7071 for y, and sin 180 = 0 for z.
        QTest::newRow("spot, 45 down towards -x")
            << int(kSpotLight) << 180.0 << 45.0 << QVector3D(-M_SQRT1_2, -M_SQRT1_2, 0);
    }

    void direzioneDaiDueAngoli()
    {
        QFETCH(int, tipo);
        QFETCH(double, orizzontale);
        QFETCH(double, verticale);
        QFETCH(QVector3D, attesa);
        FinestraVista3D win;
        // Away from the origin on purpose: otherwise the check that a directional light's node
        // stays at zero would prove nothing.
        CTipoLuceRec* elemento = luce(win, tipo, QPointF(500, -700));
        elemento->setAngoloOrizzontale(orizzontale);
        elemento->setAngoloVerticale(verticale);
        Ogre::Light* l = luceOgre(win, elemento);
        QVERIFY(l);
        QCOMPARE(l->getType(), tipo == kDirectionLight ? Ogre::Light::LT_DIRECTIONAL : Ogre::Light::LT_SPOTLIGHT);
        const Ogre::Vector3 d = direzione(l);
        QVERIFY2(d.positionEquals(Ogre::Vector3(attesa.x(), attesa.y(), attesa.z()), 1e-4f),
                 qPrintable(QStringLiteral("(%1, %2, %3)").arg(d.x).arg(d.y).arg(d.z)));
        // A directional light's node is turned, never moved.
        if (tipo == kDirectionLight)
            QCOMPARE(l->getParentSceneNode()->getPosition(), Ogre::Vector3::ZERO);
    }

    void altezzaSulPiano_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("sulPiano");
        QTest::addColumn<float>("attesa");
        QTest::newRow("point light on a raised floor") << int(kPointLight) << true << 620.0f;
        QTest::newRow("spot on a raised floor") << int(kSpotLight) << true << 620.0f;
        QTest::newRow("point light without floor") << int(kPointLight) << false << 300.0f;
    }

    void altezzaSulPiano()
    {
        QFETCH(int, tipo);
        QFETCH(bool, sulPiano);
        QFETCH(float, attesa);
        FinestraVista3D win;
        win.piano->setQuotaLuc(kQuotaPiano);
        // With no floor there is no elevation to add, and the element has to be put into the scene
        // by itself.
        auto* elemento = new CTipoLuceRec(tipo, sulPiano ? win.piano : nullptr);
        elemento->setPos(40, 70);
        if (!sulPiano)
            win.getScene()->addItem(elemento);
        elemento->setZ(kAltezzaLuce);
        // The three factors are powers of two, exact in float as in double, so they can be
        // compared without a tolerance.
        elemento->setConstantAttenuation(0.5);
        elemento->setLinearAttenuation(0.25);
        elemento->setQuadraticAttenuation(0.125);
        Ogre::Light* l = luceOgre(win, elemento);
        // The plan position (40, 70) becomes world x and z; the height goes to y.
        QCOMPARE(l->getParentSceneNode()->getPosition(), Ogre::Vector3(40, attesa, 70));
        // No setter above supplies the range; the view gives the light this one.
        QCOMPARE(l->getAttenuationRange(), 10000.0f);
        QCOMPARE(l->getAttenuationConstant(), 0.5f);
        QCOMPARE(l->getAttenuationLinear(), 0.25f);
        QCOMPARE(l->getAttenuationQuadric(), 0.125f);
        if (!sulPiano)
            delete elemento;
    }

    // Degrees become radians and the angles are not halved: 30 gives 0.5236 and 40 gives 0.6981.
    void conoDelloSpot()
    {
        FinestraVista3D win;
        CTipoLuceRec* elemento = luce(win, kSpotLight);
        elemento->setAngolo(30);
        elemento->setAngoloEsterno(40);
        Ogre::Light* l = luceOgre(win, elemento);
        QVERIFY(qAbs(l->getSpotlightInnerAngle().valueRadians() - 0.5236f) < 1e-4f);
        QVERIFY(qAbs(l->getSpotlightOuterAngle().valueRadians() - 0.6981f) < 1e-4f);
    }

    void coloreEAccensione_data()
    {
        QTest::addColumn<QColor>("colore");
        QTest::addColumn<double>("intensita");
        QTest::addColumn<bool>("accesa");
        QTest::addColumn<QColor>("atteso");
        // 255 * 0.5 = 127.5, rounded to 128, and 102 * 0.5 = 51. The rounding is why the
        // comparison allows 0.01.
        QTest::newRow("scaled by intensity") << QColor(255, 102, 0) << 0.5 << true << QColor(128, 51, 0);
        QTest::newRow("intensity 0: black") << QColor(Qt::white) << 0.0 << true << QColor(Qt::black);
        QTest::newRow("switched off: kept, hidden") << QColor(Qt::white) << 1.0 << false << QColor(Qt::white);
    }

    void coloreEAccensione()
    {
        QFETCH(QColor, colore);
        QFETCH(double, intensita);
        QFETCH(bool, accesa);
        QFETCH(QColor, atteso);
        FinestraVista3D win;
        CTipoLuceRec* elemento = luce(win, kPointLight);
        elemento->setLightColor(colore);
        elemento->setIntensita(intensita);
        elemento->setAccesa(accesa);
        Ogre::Light* l = luceOgre(win, elemento);
        const Ogre::ColourValue d = l->getDiffuseColour();
        QVERIFY(qAbs(d.r - atteso.redF()) < 0.01f && qAbs(d.g - atteso.greenF()) < 0.01f
                && qAbs(d.b - atteso.blueF()) < 0.01f && d.a == 1.0f);
        QCOMPARE(l->getSpecularColour(), d);
        QCOMPARE(l->getVisible(), accesa);
    }

    // A rebuild walks the live lights and numbers them from 1; a deleted light gets none.
    void nomiEPercorso()
    {
        FinestraVista3D win;
        // The names are compared as a set, so the test fixes the numbers 1 to 3 but not which
        // light gets which.
        QList<CTipoLuceRec*> vive = {luce(win, kPointLight), luce(win, kSpotLight), luce(win, kDirectionLight)};
        CTipoLuceRec* cancellata = luce(win, kPointLight);
        cancellata->setDeletedFlag(true);
        const QSet<QString> attesi = {QStringLiteral("Light_1"), QStringLiteral("Light_2"), QStringLiteral("Light_3")};

        // The second round shows that a rebuild starts counting from 1 again instead of going on
        // to Light_4.
        for (int giro = 0; giro < 2; ++giro) {
            win.vista->createLights();
            QSet<QString> nomi;
            for (CTipoLuceRec* e : vive)
                nomi.insert(nome(e->getLightOgre3d()));
            QCOMPARE(nomi, attesi);
            QVERIFY(!cancellata->getLightOgre3d());
            QCOMPARE(win.vista->contatoreLuci(), 3);
            // What a clearing does to the lights: the elements' pointers go stale.
            win.vista->sceneManager()->destroyAllLights();
        }
        // Stale pointers are left alone until the next set-up.
        vive.first()->setIntensita(0);
        // The elements still point to lights already destroyed, so both calls must return without
        // reading through those pointers.
        win.vista->updateAllLights();
        win.vista->updateLight(vive.first()->getLightOgre3d(), vive.first());
        // The rebuild replaces the stale pointers and picks up the intensity 0 set in the
        // meantime, hence black.
        win.vista->createLights();
        QCOMPARE(vive.first()->getLightOgre3d()->getDiffuseColour(), Ogre::ColourValue::Black);
    }

    // A light added to the plan takes the next number; adding it again makes no second light.
    void luceAggiunta()
    {
        FinestraVista3D win;
        luce(win, kPointLight);
        win.vista->createLights();
        CTipoLuceRec* nuova = luce(win, kSpotLight);
        Ogre::Light* l = win.vista->addLight(nuova);
        QCOMPARE(nome(l), QStringLiteral("Light_2"));
        QCOMPARE(nuova->getLightOgre3d(), l);
        nuova->setAccesa(false);
        // The repeated call hands back the same light but still brings it up to date: it is now
        // switched off.
        QCOMPARE(win.vista->addLight(nuova), l);
        QVERIFY(!l->getVisible());
        // Counted in the scene, because a stray second light would not show in the returned
        // pointer.
        QCOMPARE(win.vista->sceneManager()->getMovableObjects(Ogre::LightFactory::FACTORY_TYPE_NAME).size(), size_t(2));
    }

    // Every live light follows its element; a light without an Ogre light is skipped.
    void aggiornaTutte()
    {
        FinestraVista3D win;
        CTipoLuceRec* a = luce(win, kPointLight);
        CTipoLuceRec* b = luce(win, kPointLight);
        win.vista->createLights();
        // Made after createLights(), so it has no Ogre light; the update must neither fail on it
        // nor make one.
        CTipoLuceRec* senza = luce(win, kPointLight);
        a->setPos(10, 20);
        b->setAccesa(false);
        win.vista->updateAllLights();
        QCOMPARE(a->getLightOgre3d()->getParentSceneNode()->getPosition(), Ogre::Vector3(10, 300, 20));
        QVERIFY(!b->getLightOgre3d()->getVisible());
        QVERIFY(!senza->getLightOgre3d());
    }

    // The light page drives the 3D light: the dials turn it while they move, the switch
    // hides it, undo turns it back; the ambient slider lights the whole scene.
    void paginaLuce()
    {
        FinestraVista3D win;
        CTipoLuceRec* elemento = luce(win, kDirectionLight);
        elemento->setMyDocument(&win);
        // Both angles at 0 point along plan x, the direction the two undos must bring back.
        elemento->setAngoloOrizzontale(0);
        elemento->setAngoloVerticale(0);
        Ogre::Light* l = luceOgre(win, elemento);
        win.selezionaTutto = true;
        elemento->setSelected(true);
        win.selezionaTutto = false;
        QVERIFY(elemento->isSelected());
        CTipoLuceRec::fillUserFields(&win);
        Ui::MainWindow* ui = win.ui;
        auto vicina = [l](Ogre::Vector3 attesa) { return direzione(l).positionEquals(attesa, 1e-4f); };

        QDial* orizzontale = ui->dial_direzioneLuceorizzontale_3;
        // While the slider is held down, setSliderPosition() acts as a drag. The direction is
        // checked before the release, so the light has to follow the movement itself.
        orizzontale->setSliderDown(true);
        orizzontale->setSliderPosition(180);
        QVERIFY(vicina(Ogre::Vector3(-1, 0, 0)));
        orizzontale->setSliderDown(false);
        QDial* verticale = ui->dial_direzioneLuceVerticale_3;
        verticale->setSliderDown(true);
        // 450 is a full turn past 90, so the light points straight down and the horizontal 180 no
        // longer matters.
        verticale->setSliderPosition(450);
        QVERIFY(vicina(Ogre::Vector3(0, -1, 0)));
        verticale->setSliderDown(false);
        // One undo for each dial: a whole drag leaves a single entry.
        win.undoStack->undo();
        win.undoStack->undo();
        QVERIFY(vicina(Ogre::Vector3(1, 0, 0)));

        QTest::mouseClick(ui->checkBox_luceaccesa, Qt::LeftButton);
        QVERIFY(!l->getVisible());
        win.undoStack->undo();
        QVERIFY(l->getVisible());

        win.luceAmbiente.colore = qRgb(255, 102, 0);
        // Slider 50 means intensity 0.5, so red becomes 1 * 0.5 = 0.5 and green 102 / 255 * 0.5 =
        // 0.2.
        win.paginaLuce()->on_horizontalSlider_IntensitaLuceAmbiene_valueChanged(50);
        QCOMPARE(win.luceAmbiente.intensita, 0.5);
        const Ogre::ColourValue ambiente = win.vista->sceneManager()->getAmbientLight();
        QVERIFY(qAbs(ambiente.r - 0.5f) < 1e-4f && qAbs(ambiente.g - 0.2f) < 1e-4f && ambiente.b == 0.0f);
    }
};

TAVEM_TEST(TestLuci3D)

} // namespace
} // namespace tst_luci3d

#include "tst_luci3d.moc"
