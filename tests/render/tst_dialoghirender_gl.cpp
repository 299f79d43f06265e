// "Parametri 3D" with the program's 3D view on a display: cast shadows switch the
// shadow technique and the lighting's sides, and the model is built again. Needs a
// display with OpenGL (label gl).
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "render/dialog3dparam.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/gl/avviocompleto.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"
#include "view3d/ogre3dwin.h"

#include <OgreSceneManager.h>

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace tst_dialoghirender_gl {
namespace {

class TestParametri3DVista : public QObject
{
    Q_OBJECT

    tavemtest::PrompterProva m_prompter;
    std::unique_ptr<MainWindow> m_finestra;

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display with OpenGL (run the gl label under xvfb-run)");
        const QString errore = tavemtest::avviaFinestraCompleta(m_finestra, m_prompter);
        QVERIFY2(errore.isEmpty(), qPrintable(errore));
    }

    void cleanupTestCase() { tavemtest::chiudiFinestraCompleta(m_finestra); }

    void shadowsAndLightingSides_data()
    {
        QTest::addColumn<bool>("ombre");
        QTest::addColumn<int>("tecnica");
        QTest::addColumn<QString>("traccia");
        QTest::newRow("shadows on") << true << int(Ogre::SHADOWTYPE_STENCIL_ADDITIVE)
                                    << "Parametri 3D: ombre true illuminazione su due facce false";
        QTest::newRow("shadows off") << false << int(Ogre::SHADOWTYPE_NONE)
                                     << "Parametri 3D: ombre false illuminazione su due facce true";
    }
    void shadowsAndLightingSides()
    {
        QFETCH(bool, ombre);
        QFETCH(int, tecnica);
        QFETCH(QString, traccia);
        MainWindow& win = *m_finestra;
        Ogre::SceneManager* scena = m_ogreApp->sceneManager();
        tavemtest::RispostaDialogo<Dialog3DParam> risposta([ombre](Dialog3DParam* d) {
            d->findChild<QCheckBox*>(QStringLiteral("checkBox_ombre_proiettate"))->setChecked(ombre);
            QTest::mouseClick(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        const tavemtest::TracceAccese tracce(QStringLiteral("tavem.render.debug=true"));
        QTest::ignoreMessage(QtDebugMsg, qPrintable(traccia));
        win.ui->actionParametri_3D->trigger();
        QCOMPARE(risposta.risposte, 1);
        QCOMPARE(win.gPOG.proiettaOmbre3D, ombre);
        QCOMPARE(int(scena->getShadowTechnique()), tecnica);
    }
};

TAVEM_TEST(TestParametri3DVista)

} // namespace
} // namespace tst_dialoghirender_gl
#include "tst_dialoghirender_gl.moc"
