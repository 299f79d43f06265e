// The engine's context on a Qt window: it renders into the window, hands the
// window's input to its listeners as the engine's events, follows the window's size
// and shuts down in the right order. Needs a display with OpenGL (label gl).
#include "core/globaliunit.h"
#include "platform/ogreqt/applicationcontextqt.h"
#include "tests/gl/fotogramma.h"
#include "tests/testrunner.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreLight.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgrePixelFormat.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreShaderGenerator.h>
#include <OgreTechnique.h>
#include <OgreViewport.h>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace tst_applicationcontextqt {
namespace {

using OgreBites::ApplicationContextQt;

// Drives one engine context on one Qt window through its whole life: start, log, rendering, input,
// resize and shutdown. The tests share the window, the context and the listener, so they depend on
// their order: the scene and viewport made by the rendering test are used again after the resize,
// and the shutdown comes last. Rendering is judged by reading back two pixels, one at the corner
// and one at the centre, while input is sent to the window as Qt events and compared with what the
// listener recorded.
const Ogre::ColourValue kSfondo(0.2f, 0.4f, 0.8f);
constexpr int kLarghezza = 160;
constexpr int kAltezza = 120;
// The cube's near face is at z 50, so 250 from the camera. With the engine's default 45 degree
// field of view it spans about half the picture's height, which covers the centre and leaves the
// corners to the background.
constexpr float kDistanzaCamera = 300.0f;
// On a 0 to 1 scale: about 7 of the 255 steps of an 8-bit channel, enough for rounding in the
// read-back.
constexpr float kToleranzaColore = 0.03f;
// Between the ambient light alone, 0.1, and a white face lit head on, which reaches 1, so lighting
// that fails cannot pass.
constexpr float kLuminositaFacciaIlluminata = 0.5f;

// Counts the resizes it is told of and redraws, as the 3D view does.
class ContestoProva : public ApplicationContextQt
{
public:
    using ApplicationContextQt::ApplicationContextQt;
    // Counts the call and redraws at once, so a resize is also exercised with a frame drawn from
    // inside the notification.
    void windowResized(Ogre::RenderWindow* rw) override
    {
        ++ridimensionamenti;
        rw->update(true);
    }
    // followsWindowSize expects exactly 1 after its single resize, so nothing before it, the first
    // showing included, may add to this count.
    int ridimensionamenti = 0;
};

// Keeps every event the context hands on.
class Ascoltatore : public OgreBites::InputListener
{
public:
    bool keyPressed(const OgreBites::KeyboardEvent& e) override { return tieni(e); }
    bool keyReleased(const OgreBites::KeyboardEvent& e) override { return tieni(e); }
    bool mouseMoved(const OgreBites::MouseMotionEvent& e) override { return tieni(e); }
    bool mousePressed(const OgreBites::MouseButtonEvent& e) override { return tieni(e); }
    bool mouseReleased(const OgreBites::MouseButtonEvent& e) override { return tieni(e); }
    bool mouseWheelRolled(const OgreBites::MouseWheelEvent& e) override { return tieni(e); }
    // In order of arrival, across tests: a test clears it before sending its own events and then
    // reads them by index. Growing or clearing it invalidates references into it.
    std::vector<OgreBites::Event> eventi;

private:
    // Stores any kind of event in the common union by copying its bytes to the start; the reader
    // looks at type and then at the matching member. The rest stays zero, since an event can be
    // smaller than the union. Returning true marks the event as handled.
    template <class E>
    bool tieni(const E& e)
    {
        OgreBites::Event evento = {};
        static_assert(sizeof(E) <= sizeof(OgreBites::Event), "an input event fits the union");
        std::memcpy(static_cast<void*>(&evento), &e, sizeof(E));
        eventi.push_back(evento);
        return true;
    }
};

// Compares red, green and blue; alpha is ignored.
bool coloreVicino(const Ogre::ColourValue& a, const Ogre::ColourValue& b)
{
    return std::abs(a.r - b.r) < kToleranzaColore && std::abs(a.g - b.g) < kToleranzaColore
           && std::abs(a.b - b.b) < kToleranzaColore;
}

class TestApplicationContextQt : public QObject
{
    Q_OBJECT

    QTemporaryDir m_cartella;
    // Declared before the context that draws into it, so it is destroyed after it.
    QWindow m_finestra;
    std::unique_ptr<ContestoProva> m_contesto;
    // The context is given its address in initTestCase, and shutsDownCleanly takes it back before
    // the members are destroyed.
    Ascoltatore m_ascoltatore;

    // Renders one frame and reads it back: the colour at the corner and at the centre.
    void leggiFotogramma(Ogre::ColourValue& angolo, Ogre::ColourValue& centro)
    {
        Ogre::RenderWindow* rw = m_contesto->getRenderWindow();
        // The namespace is needed: the bare name would find this member function instead of the
        // shared one.
        const std::vector<Ogre::uchar> pixel = tavemtest::leggiFotogramma(rw);
        angolo = tavemtest::coloreIn(rw, pixel, 2, 2);
        // Taken from the current size, so it stays the centre after a resize: (80, 60) at 160 ×
        // 120, (160, 120) at twice that.
        centro = tavemtest::coloreIn(rw, pixel, rw->getWidth() / 2, rw->getHeight() / 2);
    }

private Q_SLOTS:
    // The order matters: the window is handed to the context before the engine starts, and is on
    // the display before the root, the configuration and the setup, which need a real window to
    // render into. A skip or a failure here keeps the other tests from running.
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display with OpenGL (run the gl label under xvfb-run)");
        QVERIFY(m_cartella.isValid());
        m_finestra.resize(kLarghezza, kAltezza);
        m_contesto = std::make_unique<ContestoProva>("TavemCadGlTest");
        // The engine appends its file names to this path as it is: it ends with a separator.
        m_contesto->getFSLayer().setHomePath(m_cartella.path().toStdString() + "/");
        m_contesto->injectMainWindow(&m_finestra);
        m_finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_finestra));
        // An engine exception becomes a test failure that carries the engine's own description,
        // instead of escaping from the slot.
        try {
            m_contesto->createRoot();
            QVERIFY(m_contesto->oneTimeConfig());
            m_contesto->setup();
        } catch (const Ogre::Exception& errore) {
            QFAIL(errore.getFullDescription().c_str());
        }
        QVERIFY(m_contesto->getRenderWindow());
        m_contesto->addInputListener(&m_ascoltatore);
    }

    // The engine's log goes to its file in the user's folder, not to the terminal.
    void engineLogGoesToItsFileOnly()
    {
        const Ogre::Log* registro = Ogre::LogManager::getSingleton().getDefaultLog();
        QVERIFY(!registro->isDebugOutputEnabled());
        const QFileInfo file(QString::fromStdString(registro->getName()));
        QCOMPARE(file.fileName(), QStringLiteral("ogre.log"));
        // Compared as directories, so a trailing separator in the home path makes no difference.
        QCOMPARE(QDir(file.absolutePath()), QDir(m_cartella.path()));
        QVERIFY(file.size() > 0);
    }

    // Starts a second context while the first is alive. The engine's root is a singleton, so
    // createRoot has to fail on the missing list before it makes a root, and must leave the first
    // context's root in place.
    void missingPluginListIsAnError()
    {
        ApplicationContextQt contesto("TavemCadGlTestSenzaPlugin");
        // The engine appends its file names to this path as it is: it ends with a separator.
        contesto.getFSLayer().setHomePath(m_cartella.path().toStdString() + "/");
        contesto.setPluginsFilePath(m_cartella.filePath(QStringLiteral("manca/plugins.cfg")));
        // Stays empty if createRoot does not throw, and the check on its text then fails.
        QString messaggio;
        try {
            contesto.createRoot();
        } catch (const Ogre::FileNotFoundException& errore) {
            messaggio = QString::fromStdString(errore.getDescription());
        }
        QVERIFY2(messaggio.contains(QStringLiteral("manca/plugins.cfg")), qPrintable(messaggio));
        QVERIFY(!contesto.getRoot());
        // The context given the list is untouched.
        QCOMPARE(Ogre::Root::getSingletonPtr(), m_contesto->getRoot());
    }

    void rendersLitBoxOnBackground()
    {
        Ogre::Root* root = m_contesto->getRoot();
        Ogre::SceneManager* scena = root->createSceneManager();
        // The shader generator must know the scene, and the viewport below must use its scheme,
        // for the plain material to get generated shaders; either one alone is not enough.
        Ogre::RTShader::ShaderGenerator::getSingleton().addSceneManager(scena);
        scena->setAmbientLight(Ogre::ColourValue(0.1f, 0.1f, 0.1f));

        Ogre::SceneNode* nodoCamera = scena->getRootSceneNode()->createChildSceneNode();
        nodoCamera->setPosition(0, 0, kDistanzaCamera);
        Ogre::Camera* camera = scena->createCamera("camera");
        camera->setNearClipDistance(1);
        // Keeps the cube's proportions when the window, and with it the viewport, changes size.
        camera->setAutoAspectRatio(true);
        nodoCamera->attachObject(camera);

        Ogre::Light* luce = scena->createLight("luce");
        luce->setType(Ogre::Light::LT_DIRECTIONAL);
        luce->setDiffuseColour(Ogre::ColourValue::White);
        Ogre::SceneNode* nodoLuce = scena->getRootSceneNode()->createChildSceneNode();
        // The light travels along -z, the way the camera looks, so it strikes head on the face
        // that the camera sees.
        nodoLuce->setDirection(Ogre::Vector3(0, 0, -1), Ogre::Node::TS_WORLD);
        nodoLuce->attachObject(luce);

        Ogre::MaterialPtr materiale = Ogre::MaterialManager::getSingleton().create(
            "scatolaProva", Ogre::RGN_DEFAULT);
        // A newly created material already has one technique with one pass.
        Ogre::Pass* passo = materiale->getTechnique(0)->getPass(0);
        passo->setLightingEnabled(true);
        passo->setDiffuse(Ogre::ColourValue::White);
        passo->setAmbient(Ogre::ColourValue::White);
        // The engine's prefab cube, 100 units wide, centred on the origin.
        Ogre::Entity* scatola = scena->createEntity(Ogre::SceneManager::PT_CUBE);
        scatola->setMaterial(materiale);
        scena->getRootSceneNode()->createChildSceneNode()->attachObject(scatola);

        // The window keeps this viewport for later frames; followsWindowSize reads it back as
        // viewport 0.
        Ogre::Viewport* vista = m_contesto->getRenderWindow()->addViewport(camera);
        vista->setBackgroundColour(kSfondo);
        vista->setMaterialScheme(Ogre::RTShader::ShaderGenerator::DEFAULT_SCHEME_NAME);
        QVERIFY(root->renderOneFrame());

        Ogre::ColourValue angolo, centro;
        leggiFotogramma(angolo, centro);
        QVERIFY2(coloreVicino(angolo, kSfondo), "the corner shows the background");
        QVERIFY2(!coloreVicino(centro, kSfondo), "the box covers the centre");
        // The face towards the light is lit, well above the ambient tenth.
        QVERIFY(centro.r > kLuminositaFacciaIlluminata && centro.g > kLuminositaFacciaIlluminata
                && centro.b > kLuminositaFacciaIlluminata);
    }

    // Each row gives a Qt key and the modifiers Qt reports, then the key code and modifiers the
    // listener should get.
    void mapsKeys_data()
    {
        QTest::addColumn<int>("tasto");
        QTest::addColumn<int>("modificatori");
        QTest::addColumn<int>("codice");
        QTest::addColumn<int>("mod");
        // Qt's code for the V key is 0x56, the capital letter; the listener gets the small one,
        // 0x76. Z likewise becomes 122, while digits, Shift, Control and the arrow keep Qt's
        // value.
        QTest::newRow("letter v") << int(Qt::Key_V) << int(Qt::NoModifier) << 0x76 << 0;
        QTest::newRow("digit 1") << int(Qt::Key_1) << int(Qt::NoModifier) << 0x31 << 0;
        // The window system reports a modifier key's own press with the modifiers held
        // before it; the listener is told the modifiers held after it.
        QTest::newRow("shift") << int(Qt::Key_Shift) << int(Qt::NoModifier) << 0x01000020
                               << int(OgreBites::KMOD_SHIFT);
        QTest::newRow("control") << int(Qt::Key_Control) << int(Qt::NoModifier) << 0x01000021
                                 << int(OgreBites::KMOD_CTRL);
        QTest::newRow("left arrow") << int(Qt::Key_Left) << int(Qt::NoModifier) << 0x01000012 << 0;
        QTest::newRow("ctrl+z") << int(Qt::Key_Z) << int(Qt::ControlModifier) << 122
                                << int(OgreBites::KMOD_CTRL);
    }
    void mapsKeys()
    {
        QFETCH(int, tasto);
        QFETCH(int, modificatori);
        QFETCH(int, codice);
        QFETCH(int, mod);
        m_ascoltatore.eventi.clear();
        QKeyEvent premuto(QEvent::KeyPress, tasto, Qt::KeyboardModifiers(modificatori));
        QKeyEvent rilasciato(QEvent::KeyRelease, tasto, Qt::KeyboardModifiers(modificatori));
        // sendEvent delivers at once, without the event loop, so both events are recorded when
        // these two calls return.
        QCoreApplication::sendEvent(&m_finestra, &premuto);
        QCoreApplication::sendEvent(&m_finestra, &rilasciato);
        QCOMPARE(m_ascoltatore.eventi.size(), size_t(2));
        const OgreBites::Event& giu = m_ascoltatore.eventi[0];
        QCOMPARE(giu.type, int(OgreBites::KEYDOWN));
        QCOMPARE(giu.key.keysym.sym, codice);
        QCOMPARE(int(giu.key.keysym.mod), mod);
        // The release is checked for its key code only, not for the modifiers.
        QCOMPARE(m_ascoltatore.eventi[1].type, int(OgreBites::KEYUP));
        QCOMPARE(m_ascoltatore.eventi[1].key.keysym.sym, codice);
    }

    // Leaves four events: two moves, one press and one wheel step. The first move only sets a
    // known position, because its relative motion depends on where the pointer was before; the
    // second, from (10, 20) to (15, 18), must report 5 and -2.
    void mapsMouse()
    {
        m_ascoltatore.eventi.clear();
        const auto muovi = [this](QPointF punto) {
            QMouseEvent evento(QEvent::MouseMove, punto, m_finestra.mapToGlobal(punto), Qt::NoButton,
                               Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&m_finestra, &evento);
        };
        muovi(QPointF(10, 20));
        muovi(QPointF(15, 18));
        QMouseEvent premuto(QEvent::MouseButtonPress, QPointF(15, 18), m_finestra.mapToGlobal(QPointF(15, 18)),
                            Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&m_finestra, &premuto);
        // Half a notch is not yet a step; the second half makes one.
        for (int volta = 0; volta < 2; ++volta) {
            // A full notch is 120 units, so each turn sends 60. The context has to add them up:
            // nothing after the first, one step of 1 after the second.
            QWheelEvent rotella(QPointF(15, 18), m_finestra.mapToGlobal(QPointF(15, 18)), QPoint(),
                                QPoint(0, QWheelEvent::DefaultDeltasPerStep / 2), Qt::NoButton,
                                Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(&m_finestra, &rotella);
        }

        QCOMPARE(m_ascoltatore.eventi.size(), size_t(4));
        const OgreBites::MouseMotionEvent& moto = m_ascoltatore.eventi[1].motion;
        QCOMPARE(moto.type, int(OgreBites::MOUSEMOTION));
        QCOMPARE(moto.x, 15);
        QCOMPARE(moto.y, 18);
        QCOMPARE(moto.xrel, 5);
        QCOMPARE(moto.yrel, -2);
        const OgreBites::MouseButtonEvent& tasto = m_ascoltatore.eventi[2].button;
        QCOMPARE(tasto.type, int(OgreBites::MOUSEBUTTONDOWN));
        QCOMPARE(int(tasto.button), int(OgreBites::BUTTON_RIGHT));
        QCOMPARE(tasto.x, 15);
        QCOMPARE(m_ascoltatore.eventi[3].type, int(OgreBites::MOUSEWHEEL));
        QCOMPARE(m_ascoltatore.eventi[3].wheel.y, 1);
    }

    void followsWindowSize()
    {
        Ogre::RenderWindow* rw = m_contesto->getRenderWindow();
        // The engine counts device pixels and Qt logical ones: 320 × 240 stays so at a ratio of 1
        // and becomes 640 × 480 at 2.
        const qreal rapporto = m_finestra.devicePixelRatio();
        m_finestra.resize(2 * kLarghezza, 2 * kAltezza);
        // The new size arrives through the event loop, so this check waits for it; once it has
        // passed, the ones below can compare directly.
        QTRY_COMPARE(rw->getWidth(), unsigned(2 * kLarghezza * rapporto));
        QCOMPARE(rw->getHeight(), unsigned(2 * kAltezza * rapporto));
        QCOMPARE(m_contesto->ridimensionamenti, 1);
        QCOMPARE(rw->getViewport(0)->getActualWidth(), int(rw->getWidth()));

        Ogre::ColourValue angolo, centro;
        // Draws the scene again at the new size: cube and background must still fall on the same
        // two spots.
        leggiFotogramma(angolo, centro);
        QVERIFY(coloreVicino(angolo, kSfondo));
        QVERIFY(!coloreVicino(centro, kSfondo));
    }

    // Has to stay the last test, since it takes down what the others share. The listener goes
    // first, while the context can still forget it, and closeApp must then remove the root, the
    // shader generator and the render window.
    void shutsDownCleanly()
    {
        m_contesto->removeInputListener(&m_ascoltatore);
        m_contesto->closeApp();
        QVERIFY(!m_contesto->getRoot());
        QVERIFY(!Ogre::Root::getSingletonPtr());
        QVERIFY(!Ogre::RTShader::ShaderGenerator::getSingletonPtr());
        QVERIFY(!m_contesto->getRenderWindow());
        // Only now, because the checks above still go through the context; the Qt window is still
        // there while it is destroyed.
        m_contesto.reset();
    }
};

TAVEM_TEST(TestApplicationContextQt)

} // namespace
} // namespace tst_applicationcontextqt

#include "tst_applicationcontextqt.moc"
