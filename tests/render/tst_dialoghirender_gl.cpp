// The render dialogs with the program's 3D view on a display: "Parametri 3D" switches the
// shadow technique and the lighting's sides; a library object saved with the 3D view's
// preview keeps it, its background made transparent when asked. Needs a display with
// OpenGL (label gl).
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "core/ctipolucrec.h"
#include "document/intestazionefile.h"
#include "elements/ctiposegrec.h"
#include "render/dialog3dparam.h"
#include "render/dialogobjpreview.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/gl/avviocompleto.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"
#include "view3d/cameraitem.h"
#include "view3d/ogre3dwin.h"

#include <OgreSceneManager.h>

#include <QAction>
#include <QCheckBox>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace tst_dialoghirender_gl {
namespace {

// Answers the file chooser with the path it is given.
class PrompterSalva : public tavemtest::PrompterProva
{
public:
    QString saveFileName(const QString&, const QString&, const QString&) override { return nomeDaSalvare; }
    // Must be set before the action that asks for a name is triggered, since the override ignores
    // its arguments and returns whatever is here.
    QString nomeDaSalvare;
};

// One main window serves every row of both tests, so each row starts from the state the previous
// one left. The prompter is declared before the window and is therefore destroyed after it.
class TestParametri3DVista : public QObject
{
    Q_OBJECT

    PrompterSalva m_prompter;
    std::unique_ptr<MainWindow> m_finestra;

private Q_SLOTS:
    void initTestCase()
    {
        // A skip here makes Qt Test pass over all the test functions, but cleanupTestCase still
        // runs, with m_finestra still null.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display with OpenGL (run the gl label under xvfb-run)");
        // The start reports failure as text; an empty string means the window is up and the tests
        // may dereference m_finestra.
        const QString errore = tavemtest::avviaFinestraCompleta(m_finestra, m_prompter);
        QVERIFY2(errore.isEmpty(), qPrintable(errore));
    }

    void cleanupTestCase() { tavemtest::chiudiFinestraCompleta(m_finestra); }

    void shadowsAndLightingSides_data()
    {
        QTest::addColumn<bool>("ombre");
        QTest::addColumn<int>("tecnica");
        QTest::addColumn<QString>("traccia");
        // The two switches in the trace are opposites: with shadows on, two-sided lighting is off,
        // and the reverse. The text must match the message exactly.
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
        // The answer is prepared before the trigger, because the count of answered dialogs is
        // checked as soon as the trigger returns.
        tavemtest::RispostaDialogo<Dialog3DParam> risposta([ombre](Dialog3DParam* d) {
            d->findChild<QCheckBox*>(QStringLiteral("checkBox_ombre_proiettate"))->setChecked(ombre);
            QTest::mouseClick(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        const tavemtest::TracceAccese tracce(QStringLiteral("tavem.render.debug=true"));
        // This is a check as well as a filter: Qt Test fails the function if the expected message
        // does not arrive. The debug category is switched on just above for that reason.
        QTest::ignoreMessage(QtDebugMsg, qPrintable(traccia));
        win.ui->actionParametri_3D->trigger();
        QCOMPARE(risposta.risposte, 1);
        QCOMPARE(win.gPOG.proiettaOmbre3D, ombre);
        // Compared as int because the data column holds the Ogre enum value as an int.
        QCOMPARE(int(scena->getShadowTechnique()), tecnica);
    }

    // "Vista 3D" stores the 3D view's picture as the object's preview; with "Sfondo
    // Trasparente" the background the view was drawn on becomes transparent.
    void libraryObjectWithThe3DPreview_data()
    {
        QTest::addColumn<bool>("trasparente");
        QTest::newRow("transparent") << true;
        QTest::newRow("opaque") << false;
    }
    void libraryObjectWithThe3DPreview()
    {
        QFETCH(bool, trasparente);
        MainWindow& win = *m_finestra;
        // Read before the save, as the colour the opaque row expects in the corner pixel.
        const QColor sfondo = win.camera()->coloreFondo();
        QTemporaryDir cartella;
        m_prompter.nomeDaSalvare = cartella.filePath(QStringLiteral("oggetto.tvmo"));
        auto* segmento = new CTipoSegRec(QLineF(0, 0, 100, 50), win.currentLayer(), &win);
        segmento->setSelectableMovable();
        segmento->setSelected(true);
        tavemtest::RispostaDialogo<DialogObjPreview> risposta([trasparente](DialogObjPreview* d) {
            // The box is set first, because the click on the button ends the dialog.
            d->findChild<QCheckBox*>(QStringLiteral("checkBox_isBackgroundTransparent"))->setChecked(trasparente);
            QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("pushButton_3d")), Qt::LeftButton);
        });
        win.on_actionSalva_oggetto_triggered();
        QCOMPARE(risposta.risposte, 1);

        QFile file(m_prompter.nomeDaSalvare);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDataStream in(&file);
        QImage anteprima;
        QCOMPARE(IntestazioneFile::leggiAnteprima(in, anteprima), IntestazioneFile::kAnteprimaLetta);
        QVERIFY(!anteprima.isNull());
        // The corner shows the view's background: nothing of the model is there.
        const QRgb angolo = anteprima.pixel(1, 1);
        if (trasparente) {
            QCOMPARE(qAlpha(angolo), 0);
        } else {
            QCOMPARE(qAlpha(angolo), 255);
            // The QColor built from a QRgb ignores its alpha, so this compares the colour alone;
            // the line above checks the opacity.
            QCOMPARE(QColor(angolo).rgb(), sfondo.rgb());
        }
        // The window outlives this row, so the segment would otherwise still be selected when the
        // next row selects its own and saves.
        segmento->setSelected(false);
    }
};

TAVEM_TEST(TestParametri3DVista)

} // namespace
} // namespace tst_dialoghirender_gl
#include "tst_dialoghirender_gl.moc"
