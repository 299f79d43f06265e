// The manual camera style as the user meets it in the 3D dock of the started program:
// a held button keeps the camera moving, frame after frame, until the release; arrow
// keys move and turn it and each such step tells the plan's camera to follow; with a
// selection in the plan the keys act on the plan instead. The clock of the steps is the
// test's; the picture is read back from the display. Needs a display with OpenGL
// (label gl).
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/orologio.h"
#include "core/prompter.h"
#include "elements/ctipomurrec.h"
#include "scene/graphicsview.h"
#include "tests/gl/avviocompleto.h"
#include "tests/testrunner.h"
#include "view3d/cameraitem.h"
#include "view3d/mycameraman.h"
#include "view3d/mycamerathread.h"
#include "view3d/ogre3dwin.h"

#include <OgreSceneNode.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>
#include <QWindow>

#include <memory>

namespace tst_navigazione3d_utente {
namespace {

const QPoint kInizioMuro(150, 300);
const QPoint kFineMuro(450, 300);
constexpr int kPassiTrascinamento = 10;
constexpr int kAttesaMassimaMs = 2000;
// Longer than the stepper's pause and a software frame together.
constexpr int kAttesaSenzaPassiMs = 400;
constexpr int kOffsetSu = 40;
constexpr float kTolleranza = 1e-2f;

template <class Destinazione>
void inviaMouse(Destinazione* d, QEvent::Type tipo, QPoint p, QPoint globale, Qt::MouseButton tasto,
                Qt::MouseButtons premuti)
{
    QMouseEvent e(tipo, QPointF(p), QPointF(globale), tasto, premuti, Qt::NoModifier);
    QCoreApplication::sendEvent(d, &e);
}

struct OrologioProva
{
    OrologioProva()
    {
        orologio::impostaMonotono([this] { return ms; });
    }
    ~OrologioProva() { orologio::ripristina(); }
    OrologioProva(const OrologioProva&) = delete;
    OrologioProva& operator=(const OrologioProva&) = delete;
    qint64 ms = 5000000;
};

class TestNavigazione3DUtente : public QObject
{
    Q_OBJECT

    tavemtest::PrompterProva m_prompter;
    std::unique_ptr<MainWindow> m_finestra;
    CTipoMurRec* m_muro = nullptr;

    QWindow* host() const { return m_finestra->mainOgre3D(); }
    Ogre::SceneNode* nodo() const { return m_ogreApp->cameraNode(); }
    qreal scalaVideo() const { return m_finestra->m_view->scalaVideo(); }
    Ogre::Vector3 avanti() const { return nodo()->getOrientation() * Ogre::Vector3::NEGATIVE_UNIT_Z; }

    QImage schermata() const
    {
        const QPoint origine = host()->mapToGlobal(QPoint(0, 0));
        return host()->screen()->grabWindow(0, origine.x(), origine.y(), host()->width(), host()->height()).toImage();
    }

    void mouseHost(QEvent::Type tipo, QPoint p, Qt::MouseButton tasto, Qt::MouseButtons premuti) const
    {
        inviaMouse(host(), tipo, p, host()->mapToGlobal(p), tasto, premuti);
    }

    // How far the camera went along where it looked at `inizio`.
    float avanzamento(const Ogre::Vector3& inizio, const Ogre::Vector3& direzione) const
    {
        return (nodo()->getPosition() - inizio).dotProduct(direzione);
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display with OpenGL (run the gl label under xvfb-run)");
        const QString errore = tavemtest::avviaFinestraCompleta(m_finestra, m_prompter);
        QVERIFY2(errore.isEmpty(), qPrintable(errore));

        // A wall drawn on the plan, for the view to show.
        MainWindow& w = *m_finestra;
        w.ui->toolButton_Muri->click();
        QWidget* vista = w.ui->graphicsViewPrincipale->viewport();
        inviaMouse(vista, QEvent::MouseMove, kInizioMuro, vista->mapToGlobal(kInizioMuro), Qt::NoButton,
                   Qt::NoButton);
        inviaMouse(vista, QEvent::MouseButtonPress, kInizioMuro, vista->mapToGlobal(kInizioMuro), Qt::LeftButton,
                   Qt::LeftButton);
        for (int i = 1; i <= kPassiTrascinamento; ++i) {
            const QPoint p = kInizioMuro + (kFineMuro - kInizioMuro) * i / kPassiTrascinamento;
            inviaMouse(vista, QEvent::MouseMove, p, vista->mapToGlobal(p), Qt::NoButton, Qt::LeftButton);
        }
        inviaMouse(vista, QEvent::MouseButtonRelease, kFineMuro, vista->mapToGlobal(kFineMuro), Qt::LeftButton,
                   Qt::NoButton);
        for (QGraphicsItem* item : w.currentLayer()->childItems()) {
            if (auto* muro = dynamic_cast<CTipoMurRec*>(item); muro && !muro->deleted())
                m_muro = muro;
        }
        QVERIFY(m_muro);

        // A click in the view ends whatever the plan had selected.
        const QPoint centro(host()->width() / 2, host()->height() / 2);
        mouseHost(QEvent::MouseButtonPress, centro, Qt::LeftButton, Qt::LeftButton);
        mouseHost(QEvent::MouseButtonRelease, centro, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(m_finestra->m_statoSelezione, kNessuna);
        // The frames the wall asked for frame the model: the camera stands still after.
        QTest::qWait(kAttesaSenzaPassiMs);
        // The view starts in the manual style, and the wall's rebuild keeps it.
        QVERIFY(w.ui->radioButton_Personal->isChecked());
        QCOMPARE(m_ogreApp->cameraMan()->getStyle(), OgreBites::CS_MANUAL);
    }

    void cleanupTestCase()
    {
        tavemtest::chiudiFinestraCompleta(m_finestra);
    }

    void aHeldButtonKeepsTheCameraMovingFrameByFrameUntilTheRelease()
    {
        OrologioProva orologio;
        const QPoint centro(host()->width() / 2, host()->height() / 2);
        const QPoint su = centro - QPoint(0, kOffsetSu);
        const Ogre::Vector3 inizio = nodo()->getPosition();
        const Ogre::Vector3 direzione = avanti();
        const float passo = float(scalaVideo() / 100 * kOffsetSu);
        const QImage primaImmagine = schermata();

        mouseHost(QEvent::MouseButtonPress, centro, Qt::LeftButton, Qt::LeftButton);
        QVERIFY(m_ogreApp->cameraThread()->isRunning());
        mouseHost(QEvent::MouseMove, su, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(nodo()->getPosition(), inizio);

        // The mouse stands still from here: each time the clock passes the pause, one
        // step comes, and its frame shows it.
        for (int passi = 1; passi <= 3; ++passi) {
            orologio.ms += 150;
            QTRY_VERIFY_WITH_TIMEOUT(avanzamento(inizio, direzione) > passo * (float(passi) - 0.5f),
                                     kAttesaMassimaMs);
            QTest::qWait(kAttesaSenzaPassiMs);
            QVERIFY2(std::abs(avanzamento(inizio, direzione) - passo * float(passi)) < kTolleranza,
                     qPrintable(QStringLiteral("%1 against %2 after %3 steps")
                                    .arg(double(avanzamento(inizio, direzione)))
                                    .arg(double(passo * float(passi)))
                                    .arg(passi)));
        }
        QTRY_VERIFY_WITH_TIMEOUT(schermata() != primaImmagine, kAttesaMassimaMs);

        mouseHost(QEvent::MouseButtonRelease, su, Qt::LeftButton, Qt::NoButton);
        QVERIFY(!m_ogreApp->cameraThread()->isRunning());
        const Ogre::Vector3 rilasciato = nodo()->getPosition();
        orologio.ms += 1000;
        QTest::qWait(kAttesaSenzaPassiMs);
        QCOMPARE(nodo()->getPosition(), rilasciato);
    }

    void keysMoveAndTurnTheViewAndTheirStepsTellThePlan()
    {
        QSignalSpy passi(m_ogreApp, &Ogre3DWin::passoManualeEseguito);
        const Ogre::Vector3 inizio = nodo()->getPosition();
        const Ogre::Vector3 direzione = avanti();
        const cameraItem* pianta = m_finestra->camera();
        const QVector3D occhio = pianta->getPositionCamera();
        const float distanza = occhio.distanceToPoint(pianta->getObservedPoint());
        QImage prima = schermata();
        QTest::keyClick(host(), Qt::Key_Up);
        QCOMPARE(passi.count(), 1);
        // The plan's camera follows the step, its eye as far from its target as before.
        QVERIFY(pianta->getPositionCamera() != occhio);
        QVERIFY(qAbs(pianta->getPositionCamera().distanceToPoint(pianta->getObservedPoint()) - distanza) < 0.01f);
        QVERIFY(std::abs(avanzamento(inizio, direzione) - float(scalaVideo() / 2)) < kTolleranza);
        QTRY_VERIFY_WITH_TIMEOUT(schermata() != prima, kAttesaMassimaMs);

        // Shift+Up lifts the view by ten degrees where it stands.
        const Ogre::Vector3 posizione = nodo()->getPosition();
        const Ogre::Radian alzo = Ogre::Math::ASin(avanti().y);
        prima = schermata();
        QTest::keyClick(host(), Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(passi.count(), 2);
        QCOMPARE(nodo()->getPosition(), posizione);
        QVERIFY(std::abs((Ogre::Math::ASin(avanti().y) - alzo).valueDegrees() - 10) < 0.1f);
        QTRY_VERIFY_WITH_TIMEOUT(schermata() != prima, kAttesaMassimaMs);

        QTest::keyClick(host(), Qt::Key_A);
        QCOMPARE(passi.count(), 3);
    }

    void withAPlanSelectionKeysActOnThePlan()
    {
        MainWindow& w = *m_finestra;
        w.ui->actionSeleziona_piano_attivo->trigger();
        QVERIFY(m_muro->isSelected());
        QVERIFY(w.m_statoSelezione != kNessuna);
        QSignalSpy passi(m_ogreApp, &Ogre3DWin::passoManualeEseguito);
        const Ogre::Vector3 posizione = nodo()->getPosition();
        const Ogre::Quaternion orientamento = nodo()->getOrientation();
        QTest::keyClick(host(), Qt::Key_Up);
        QTest::keyClick(host(), Qt::Key_A);
        QCOMPARE(nodo()->getPosition(), posizione);
        QCOMPARE(nodo()->getOrientation(), orientamento);
        QCOMPARE(passi.count(), 0);

        QTest::keyClick(host(), Qt::Key_Delete);
        QVERIFY2(m_muro->deleted(), "Delete over the 3D view deletes the plan's selection");
        w.undoStack->undo();
        QVERIFY(!m_muro->deleted());
    }

    void theOrbitStyleLeavesKeysAndDragsToTheOrbit()
    {
        m_finestra->ui->radioButton_Orbital->click();
        const QPoint centro(host()->width() / 2, host()->height() / 2);
        // The press empties the plan's selection, as any press in the view does.
        mouseHost(QEvent::MouseButtonPress, centro, Qt::RightButton, Qt::RightButton);
        QVERIFY(!m_ogreApp->cameraThread()->isRunning());
        mouseHost(QEvent::MouseButtonRelease, centro, Qt::RightButton, Qt::NoButton);
        QSignalSpy passi(m_ogreApp, &Ogre3DWin::passoManualeEseguito);
        const Ogre::Vector3 posizione = nodo()->getPosition();
        QTest::keyClick(host(), Qt::Key_Up);
        QTest::keyClick(host(), Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(nodo()->getPosition(), posizione);
        QCOMPARE(passi.count(), 0);
        m_finestra->ui->radioButton_Personal->click();
    }
};

TAVEM_TEST(TestNavigazione3DUtente)

} // namespace
} // namespace tst_navigazione3d_utente

#include "tst_navigazione3d_utente.moc"
