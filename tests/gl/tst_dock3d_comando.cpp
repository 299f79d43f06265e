// The 3D dock closed from its title bar and shown again by "Vista tridimensionale", as
// the user does it: the command follows the dock, and once shown again the 3D view
// draws new frames into it by itself, read back from the display. Needs a display with
// OpenGL (label gl).
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "tests/gl/avviocompleto.h"
#include "tests/gl/dock3d.h"
#include "tests/testrunner.h"
#include "view3d/ogre3dwin.h"

#include <OgreRenderTargetListener.h>
#include <OgreRenderWindow.h>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QDockWidget>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QTest>
#include <QWindow>

#include <memory>

namespace tst_dock3d_comando {
namespace {

// Generous: a loaded machine draws a frame of the software renderer slowly.
constexpr int kAttesaMassimaMs = 30000;
constexpr int kTolleranzaColore = 8;
const QColor kSfondoDopo(200, 60, 90);

// Counts the frames the render window draws, whoever asks for them.
class ContaFotogrammi : public Ogre::RenderTargetListener
{
public:
    void postRenderTargetUpdate(const Ogre::RenderTargetEvent&) override { ++fotogrammi; }
    int fotogrammi = 0;
};

class TestDock3DComando : public QObject
{
    Q_OBJECT

    tavemtest::PrompterProva m_prompter;
    std::unique_ptr<MainWindow> m_finestra;

    QWindow* host() const { return m_finestra->mainOgre3D(); }

    bool sfondoSulloSchermo(const QColor& colore) const
    {
        const QImage immagine = tavemtest::immagineDock(host());
        return !immagine.isNull()
               && tavemtest::coloriVicini(immagine.pixel(2, 2), colore.rgb(), kTolleranzaColore)
               && tavemtest::coloriVicini(immagine.pixel(immagine.width() / 2, immagine.height() / 2), colore.rgb(),
                                          kTolleranzaColore);
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display with OpenGL (run the gl label under xvfb-run)");
        const QString errore = tavemtest::avviaFinestraCompleta(m_finestra, m_prompter);
        QVERIFY2(errore.isEmpty(), qPrintable(errore));
    }

    void cleanupTestCase()
    {
        tavemtest::chiudiFinestraCompleta(m_finestra);
    }

    void closedAndShownAgainTheViewStillDraws()
    {
        MainWindow& w = *m_finestra;
        QDockWidget* dock = w.ui->dockWidget_Window3D;
        QAction* comando = w.ui->actionVista_tridimensionale;
        QVERIFY(dock->isVisible());
        QVERIFY(comando->isChecked());

        QVERIFY(!dock->close());
        QVERIFY(!dock->isVisible());
        QVERIFY(!comando->isChecked());
        QTRY_VERIFY_WITH_TIMEOUT(!host()->isExposed(), kAttesaMassimaMs);

        comando->trigger();
        QVERIFY(dock->isVisible());
        QVERIFY(comando->isChecked());
        QCOMPARE(w.ui->stackedWidget->currentIndex(), kCameraoPanel);
        QCOMPARE(w.ui->stackedWidget_Palette_1->currentIndex(), 1);
        QVERIFY(QTest::qWaitForWindowExposed(host(), kAttesaMassimaMs));

        // A change of the picture after the dock came back: the view draws it on its own.
        // The counter leaves the render window on every way out of the function: one that
        // stayed behind a failed wait was called from the stack after it had gone.
        ContaFotogrammi conta;
        Ogre::RenderWindow* finestraRender = m_ogreApp->getRenderWindow();
        finestraRender->addListener(&conta);
        const auto togli = qScopeGuard([finestraRender, &conta] { finestraRender->removeListener(&conta); });
        m_ogreApp->setColorBackground3D(kSfondoDopo);
        m_ogreApp->modelloCambiato();
        QTRY_VERIFY_WITH_TIMEOUT(conta.fotogrammi > 0, kAttesaMassimaMs);
        QTRY_VERIFY_WITH_TIMEOUT(sfondoSulloSchermo(kSfondoDopo), kAttesaMassimaMs);
        QVERIFY(m_prompter.avvisi.filter(QStringLiteral("3D")).isEmpty());
    }
};

TAVEM_TEST(TestDock3DComando)

} // namespace
} // namespace tst_dock3d_comando

#include "tst_dock3d_comando.moc"
