// The 3D view as the program starts it: a main window with the full start has its 3D
// view in the 3D dock, drawing "myCam"'s empty scene on the background colour, and the
// dock's close button leaves the view alive. Needs a display with OpenGL (label gl).
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "tests/gl/avviocompleto.h"
#include "tests/gl/fotogramma.h"
#include "tests/testrunner.h"
#include "view3d/dockwidget3dwin.h"
#include "view3d/ogre3dwin.h"

#include <OgreCamera.h>
#include <OgrePixelFormat.h>
#include <OgreRenderWindow.h>
#include <OgreSceneManager.h>
#include <OgreShaderGenerator.h>
#include <OgreShaderRenderState.h>
#include <OgreShaderSubRenderState.h>
#include <OgreViewport.h>

#include <QApplication>
#include <QLayout>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <memory>
#include <vector>

namespace tst_vista3d_avvio {
namespace {

// Channels run from 0 to 1, so 0.03 is about 7.65 steps of an 8-bit channel: a read-back value 7
// steps off still matches, one 8 steps off does not.
constexpr float kTolleranzaColore = 0.03f;
// In Ogre's range this is 0.2, 0.4, 0.8. The three channels differ by far more than the tolerance,
// so a read-back with swapped channels cannot match.
const QColor kSfondoProva(51, 102, 204);

// Compares red, green and blue separately, each strictly within the tolerance; alpha is ignored.
bool coloreVicino(const Ogre::ColourValue& a, const QColor& b)
{
    return std::abs(a.r - float(b.redF())) < kTolleranzaColore && std::abs(a.g - float(b.greenF())) < kTolleranzaColore
           && std::abs(a.b - float(b.blueF())) < kTolleranzaColore;
}

// Draws one frame and reads back the colours at a corner and at the centre.
void leggiFotogramma(Ogre::RenderWindow* rw, Ogre::ColourValue& angolo, Ogre::ColourValue& centro)
{
    // Both samples come from this one buffer, so they belong to the same frame.
    const std::vector<Ogre::uchar> pixel = tavemtest::leggiFotogramma(rw);
    angolo = tavemtest::coloreIn(rw, pixel, 2, 2);
    centro = tavemtest::coloreIn(rw, pixel, rw->getWidth() / 2, rw->getHeight() / 2);
}

// Counts the per-pixel lighting entries in the shader generator's default scheme. A count, rather
// than a yes or no, also reveals an entry added twice.
int subRenderStatePerPixel()
{
    auto& generatore = Ogre::RTShader::ShaderGenerator::getSingleton();
    Ogre::RTShader::RenderState* stato =
        generatore.getRenderState(Ogre::RTShader::ShaderGenerator::DEFAULT_SCHEME_NAME);
    int trovati = 0;
    for (const Ogre::RTShader::SubRenderState* sotto : stato->getSubRenderStates())
        trovati += sotto->getType() == "SGX_PerPixelLighting" ? 1 : 0;
    return trovati;
}

// Qt Test runs the slots in the order they are declared, and they share one window and one view,
// so state carries over: the background set in drawsTheSceneOnItsBackground is the one
// closingTheDockKeepsTheView expects.
class TestVista3DAvvio : public QObject
{
    Q_OBJECT

    tavemtest::PrompterProva m_prompter;
    std::unique_ptr<MainWindow> m_finestra;

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display with OpenGL (run the gl label under xvfb-run)");
        // Not shown: the dock's view comes on the display by itself.
        const QString errore = tavemtest::avviaFinestraCompleta(m_finestra, m_prompter, false);
        QVERIFY2(errore.isEmpty(), qPrintable(errore));
    }

    // Qt Test calls this even after a skipped or failed initTestCase, so m_finestra can still be
    // null here.
    void cleanupTestCase()
    {
        tavemtest::chiudiFinestraCompleta(m_finestra);
        // m_ogreApp is global and outlives the test object, so it has to be null once the window
        // is closed.
        QVERIFY2(!m_ogreApp, "the view goes with its main window");
    }

    void startsInsideTheDock()
    {
        MainWindow& w = *m_finestra;
        QCOMPARE(m_ogreApp->getMainWindow(), &w);
        QVERIFY(m_ogreApp->inizializzato());
        QVERIFY(!w.m_needCreateModel);
        // A first start tells about the settings files it lacks; nothing about the view.
        for (const QString& avviso : qAsConst(m_prompter.avvisi))
            QVERIFY2(!avviso.contains(QLatin1String("3D")) && !avviso.contains(QLatin1String("plugins")),
                     qPrintable(avviso));

        QVERIFY(w.container);
        QVERIFY(w.ui->dockWidget_Window3D->isAncestorOf(w.container));
        // The order is left, top, right, bottom.
        QCOMPARE(w.container->parentWidget()->layout()->contentsMargins(), QMargins(10, 40, 8, 10));
        QCOMPARE(m_ogreApp->getInjectedWindow(), w.mainOgre3D());

        Ogre::RenderWindow* rw = m_ogreApp->getRenderWindow();
        QVERIFY(rw);
        QCOMPARE(rw->getNumViewports(), static_cast<unsigned short>(1));
        QVERIFY(m_ogreApp->sceneManager()->hasCamera("myCam"));
        QCOMPARE(rw->getViewport(0)->getCamera(), m_ogreApp->sceneManager()->getCamera("myCam"));
        // Checks the colour configured in the window, before a later slot gives the view another
        // one.
        QVERIFY(coloreVicino(rw->getViewport(0)->getBackgroundColour(), QColor::fromRgb(w.gPOG.coloreSfondo3D)));
    }

    void drawsTheSceneOnItsBackground()
    {
        m_ogreApp->setColorBackground3D(kSfondoProva);
        // Cleared first, so that finding it true below can only come from the frame drawn here.
        m_finestra->renderingTerminato = false;
        Ogre::ColourValue angolo, centro;
        leggiFotogramma(m_ogreApp->getRenderWindow(), angolo, centro);
        QVERIFY(coloreVicino(angolo, kSfondoProva));
        QVERIFY2(coloreVicino(centro, kSfondoProva), "an empty model leaves the background everywhere");
        QVERIFY2(m_finestra->renderingTerminato, "the camera's listener saw the frame end");
    }

    void perPixelLightingIsSetOnce()
    {
        // One entry must exist from the start. Switching on and then off must neither add a second
        // nor remove the first, so the count is 1 again at the end.
        QCOMPARE(subRenderStatePerPixel(), 1);
        m_ogreApp->setPerPixelLighting(true);
        m_ogreApp->setPerPixelLighting(false);
        QCOMPARE(subRenderStatePerPixel(), 1);
    }

    void closingTheDockKeepsTheView()
    {
        MainWindow& w = *m_finestra;
        // Both pointers are taken before the dock closes; comparing them afterwards shows that the
        // view and its scene were kept, not rebuilt.
        Ogre3DWin* vista = m_ogreApp;
        Ogre::SceneManager* scena = vista->sceneManager();
        w.ui->dockWidget_Window3D->close();
        QCOMPARE(m_ogreApp, vista);
        QCOMPARE(vista->sceneManager(), scena);

        w.ui->dockWidget_Window3D->show();
        // The native window must be exposed again before a frame is read from it.
        QVERIFY(QTest::qWaitForWindowExposed(w.mainOgre3D()));
        Ogre::ColourValue angolo, centro;
        leggiFotogramma(vista->getRenderWindow(), angolo, centro);
        // The colour was set before the dock closed, so finding it again shows that the view kept
        // its settings as well.
        QVERIFY(coloreVicino(angolo, kSfondoProva));
    }
};

TAVEM_TEST(TestVista3DAvvio)

} // namespace
} // namespace tst_vista3d_avvio

#include "tst_vista3d_avvio.moc"
