// The manual camera style of the 3D view, through the view's input handlers with the
// engine in memory and a clock the test drives: drag steps (their pause, direction and
// speed), key and wheel steps with the notice that the plan's camera should follow,
// keys left to the plan while it has a selection, and the orbit style running none of
// it.
#include "tests/testrunner.h"
#include "tests/view3d/vista3dprova.h"

#include "core/orologio.h"
#include "scene/graphicsview.h"
#include "view3d/mycameraman.h"
#include "view3d/mycamerathread.h"

#include <OgreSceneNode.h>

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace tst_navigazione3d {
namespace {

const QPoint kPressione(200, 150);
// Where the camera stands and looks before each case: turned and tilted, so that no
// axis of the camera lies on a world axis.
const Ogre::Vector3 kPosizioneIniziale(100, 200, 300);
const Ogre::Degree kImbardataIniziale(30);
const Ogre::Degree kBeccheggioIniziale(-20);
constexpr float kTolleranza = 1e-3f;
// Between the axes of two orientations (about 0.01 degree).
constexpr float kTolleranzaAssi = 2e-4f;
// Key and mouse codes as the view's input layer gives them.
constexpr int kTastoShift = Qt::Key_Shift;

// The steady clock, in milliseconds, as the test sets it.
struct OrologioProva
{
    OrologioProva()
    {
        orologio::impostaMonotono([this] { return ms; });
    }
    ~OrologioProva() { orologio::ripristina(); }
    OrologioProva(const OrologioProva&) = delete;
    OrologioProva& operator=(const OrologioProva&) = delete;
    qint64 ms = 1000000;
};

OgreBites::MouseButtonEvent pulsante(unsigned char tasto, QPoint p)
{
    OgreBites::MouseButtonEvent e{};
    e.button = tasto;
    e.x = p.x();
    e.y = p.y();
    return e;
}

OgreBites::MouseMotionEvent movimento(QPoint p)
{
    OgreBites::MouseMotionEvent e{};
    e.x = p.x();
    e.y = p.y();
    return e;
}

OgreBites::KeyboardEvent tasto(int codice, bool shift)
{
    OgreBites::KeyboardEvent e{};
    e.keysym.sym = OgreBites::Keycode(codice);
    e.keysym.mod = shift ? OgreBites::KMOD_SHIFT : 0;
    return e;
}

// The camera's own axes, as the user sees them.
struct Posa
{
    explicit Posa(const Ogre::SceneNode* nodo)
        : posizione(nodo->getPosition())
        , orientamento(nodo->getOrientation())
    {
    }
    Ogre::Vector3 avanti() const { return orientamento * Ogre::Vector3::NEGATIVE_UNIT_Z; }
    Ogre::Vector3 destra() const { return orientamento * Ogre::Vector3::UNIT_X; }
    Ogre::Vector3 su() const { return orientamento * Ogre::Vector3::UNIT_Y; }
    Ogre::Vector3 posizione;
    Ogre::Quaternion orientamento;
};

// Compared by the axes: a quaternion's own comparison goes through an arc cosine that
// single precision makes coarse.
bool stessoOrientamento(const Ogre::Quaternion& a, const Ogre::Quaternion& b)
{
    for (const Ogre::Vector3& asse : {Ogre::Vector3::UNIT_X, Ogre::Vector3::UNIT_Y, Ogre::Vector3::UNIT_Z}) {
        if (!(a * asse).positionEquals(b * asse, kTolleranzaAssi))
            return false;
    }
    return true;
}

bool stessaPosa(const Posa& a, const Posa& b)
{
    return a.posizione.positionEquals(b.posizione, kTolleranza) && stessoOrientamento(a.orientamento, b.orientamento);
}

QByteArray descrivi(const Ogre::Vector3& v)
{
    return QStringLiteral("(%1, %2, %3)").arg(double(v.x)).arg(double(v.y)).arg(double(v.z)).toUtf8();
}

// What a step should have done: a move along the camera's forward and right axes (in
// units given by the case) and a turn about one of its own axes.
struct Atteso
{
    float avanti = 0;
    float destra = 0;
    char asse = 0;     // 'X', 'Y' or 0 for no turn
    float gradi = 0;
};

class TestNavigazione3D : public QObject
{
    Q_OBJECT

    std::unique_ptr<FinestraVista3D> m_finestra;

    Ogre3DWin* vista() const { return m_finestra->vista; }
    myCameraMan* camera() const { return vista()->cameraMan(); }
    Ogre::SceneNode* nodo() const { return vista()->cameraNode(); }
    qreal scalaVideo() const { return m_finestra->m_view->scalaVideo(); }

    // The pose after `prima` moved and turned as `atteso` says, with `unita` the length
    // of one unit of move.
    static void verificaPasso(const Posa& prima, const Posa& dopo, const Atteso& atteso, qreal unita)
    {
        // The horizontal right of the camera: its own right axis with the horizon level.
        Ogre::Vector3 destraOrizzontale = prima.destra();
        destraOrizzontale.y = 0;
        destraOrizzontale.normalise();
        const Ogre::Vector3 spostamento =
            (prima.avanti() * atteso.avanti + destraOrizzontale * atteso.destra) * Ogre::Real(unita);
        QVERIFY2((dopo.posizione - prima.posizione).positionEquals(spostamento, kTolleranza),
                 descrivi(dopo.posizione - prima.posizione) + " against " + descrivi(spostamento));
        Ogre::Quaternion giro = Ogre::Quaternion::IDENTITY;
        if (atteso.asse)
            giro.FromAngleAxis(Ogre::Degree(atteso.gradi),
                               atteso.asse == 'X' ? Ogre::Vector3::UNIT_X : Ogre::Vector3::UNIT_Y);
        const Ogre::Quaternion orientamento = prima.orientamento * giro;
        QVERIFY2(stessoOrientamento(dopo.orientamento, orientamento),
                 "looks " + descrivi(dopo.avanti()) + " instead of "
                     + descrivi(orientamento * Ogre::Vector3::NEGATIVE_UNIT_Z));
    }

private Q_SLOTS:
    void init()
    {
        m_finestra = std::make_unique<FinestraVista3D>();
        vista()->create3DModel();
        QVERIFY(camera());
        vista()->setModeNavigation(OgreBites::CS_MANUAL);
        nodo()->setPosition(kPosizioneIniziale);
        nodo()->setOrientation(Ogre::Quaternion::IDENTITY);
        nodo()->yaw(kImbardataIniziale);
        nodo()->pitch(kBeccheggioIniziale);
    }

    void cleanup() { m_finestra.reset(); }

    void aDragStepsOnlyAfterAPauseOfMoreThanATenthOfASecond()
    {
        OrologioProva orologio;
        vista()->mousePressed(pulsante(OgreBites::BUTTON_LEFT, kPressione));
        QVERIFY(vista()->cameraThread()->isRunning());
        const Posa partenza(nodo());
        const QPoint su = kPressione - QPoint(0, 40);

        // {ms after the press, whether a step comes}: more than 100 ms after the press
        // or the last step.
        const struct { qint64 dopo; bool passo; } attese[] = {
            {50, false}, {100, false}, {101, true}, {161, false}, {201, false}, {202, true}, {250, false}};
        const qint64 pressione = orologio.ms;
        qint64 ultimoPasso = pressione;
        int passi = 0;
        for (const auto& attesa : attese) {
            orologio.ms = pressione + attesa.dopo;
            const Posa prima(nodo());
            vista()->mouseMoved(movimento(su));
            QCOMPARE(camera()->lastPoll(), orologio.ms);
            QVERIFY2(stessaPosa(prima, Posa(nodo())) != attesa.passo,
                     qPrintable(QStringLiteral("%1 ms after the press").arg(attesa.dopo)));
            if (attesa.passo) {
                ultimoPasso = orologio.ms;
                ++passi;
            }
        }
        QCOMPARE(camera()->lastStep(), ultimoPasso);
        // Every step covered the same ground: the speed is the offset, not the time.
        verificaPasso(partenza, Posa(nodo()), Atteso{float(40 * passi), 0, 0, 0}, scalaVideo() / 100);

        vista()->mouseReleased(pulsante(OgreBites::BUTTON_LEFT, su));
        QVERIFY(!vista()->cameraThread()->isRunning());
        orologio.ms += 1000;
        const Posa rilasciato(nodo());
        vista()->mouseMoved(movimento(su));
        QVERIFY(!camera()->moveCamera());
        QVERIFY(stessaPosa(rilasciato, Posa(nodo())));
    }

    void aDragStepFollowsTheOffset_data()
    {
        QTest::addColumn<int>("tasto");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<Atteso>("atteso");
        const unsigned char sinistro = OgreBites::BUTTON_LEFT;
        const unsigned char destro = OgreBites::BUTTON_RIGHT;
        // Moves in units of the plan view's scale / 100 per pixel; turns of 0.05° a pixel.
        QTest::newRow("up drives forward") << int(sinistro) << QPoint(0, -40) << Atteso{40, 0, 0, 0};
        QTest::newRow("down drives back") << int(sinistro) << QPoint(5, 40) << Atteso{-40, 0, 0, 0};
        QTest::newRow("right moves right") << int(sinistro) << QPoint(40, -10) << Atteso{0, 40, 0, 0};
        QTest::newRow("left moves left") << int(sinistro) << QPoint(-40, 0) << Atteso{0, -40, 0, 0};
        QTest::newRow("equal offsets drive, never sideways") << int(sinistro) << QPoint(30, -30)
                                                             << Atteso{30, 0, 0, 0};
        QTest::newRow("middle button moves too") << int(OgreBites::BUTTON_MIDDLE) << QPoint(0, -40)
                                                 << Atteso{40, 0, 0, 0};
        QTest::newRow("back at the press point") << int(sinistro) << QPoint(0, 0) << Atteso{};
        QTest::newRow("right button, sideways turns about Y") << int(destro) << QPoint(40, 10)
                                                               << Atteso{0, 0, 'Y', -2};
        QTest::newRow("right button, up turns about X") << int(destro) << QPoint(0, -40) << Atteso{0, 0, 'X', 2};
        QTest::newRow("right button, equal offsets about X") << int(destro) << QPoint(-20, 20)
                                                              << Atteso{0, 0, 'X', -1};
    }

    void aDragStepFollowsTheOffset()
    {
        QFETCH(int, tasto);
        QFETCH(QPoint, offset);
        QFETCH(Atteso, atteso);
        OrologioProva orologio;
        vista()->mousePressed(pulsante(static_cast<unsigned char>(tasto), kPressione));
        QCOMPARE(camera()->rotateMode(), tasto == OgreBites::BUTTON_RIGHT);
        const Posa prima(nodo());
        orologio.ms += 101;
        vista()->mouseMoved(movimento(kPressione + offset));
        verificaPasso(prima, Posa(nodo()), atteso, scalaVideo() / 100);
    }

    void theStepperStepsWhileTheMouseStandsStill()
    {
        OrologioProva orologio;
        vista()->mousePressed(pulsante(OgreBites::BUTTON_LEFT, kPressione));
        vista()->mouseMoved(movimento(kPressione - QPoint(0, 40)));
        const Posa prima(nodo());
        // Without a drawn window no frame paces the steps: the pause alone does.
        orologio.ms += 150;
        QTRY_VERIFY(!stessaPosa(prima, Posa(nodo())));
        const Posa dopoUnPasso(nodo());
        verificaPasso(prima, dopoUnPasso, Atteso{40, 0, 0, 0}, scalaVideo() / 100);
        // The clock stands: no second step, however long the stepper waits.
        QTest::qWait(300);
        QVERIFY(stessaPosa(dopoUnPasso, Posa(nodo())));

        vista()->mouseReleased(pulsante(OgreBites::BUTTON_LEFT, kPressione));
        orologio.ms += 1000;
        QTest::qWait(300);
        QVERIFY(stessaPosa(dopoUnPasso, Posa(nodo())));
    }

    void aSecondButtonSwitchesBetweenMovingAndTurning()
    {
        OrologioProva orologio;
        vista()->mousePressed(pulsante(OgreBites::BUTTON_LEFT, kPressione));
        vista()->mousePressed(pulsante(OgreBites::BUTTON_RIGHT, kPressione));
        QVERIFY(camera()->rotateMode());
        vista()->mousePressed(pulsante(OgreBites::BUTTON_LEFT, kPressione));
        QVERIFY(!camera()->rotateMode());
        QCOMPARE(camera()->held(), 1);
    }

    void keysStepTheCameraAndTellThePlan_data()
    {
        QTest::addColumn<int>("codice");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<Atteso>("atteso");
        QTest::addColumn<bool>("notifica");
        // Moves in units of half the plan view's scale; turns of 10 degrees.
        QTest::newRow("Up") << int(Qt::Key_Up) << false << Atteso{1, 0, 0, 0} << true;
        QTest::newRow("Down") << int(Qt::Key_Down) << false << Atteso{-1, 0, 0, 0} << true;
        QTest::newRow("Left") << int(Qt::Key_Left) << false << Atteso{0, -1, 0, 0} << true;
        QTest::newRow("Right") << int(Qt::Key_Right) << false << Atteso{0, 1, 0, 0} << true;
        QTest::newRow("Shift+Up") << int(Qt::Key_Up) << true << Atteso{0, 0, 'X', 10} << true;
        QTest::newRow("Shift+Down") << int(Qt::Key_Down) << true << Atteso{0, 0, 'X', -10} << true;
        QTest::newRow("Shift+Left") << int(Qt::Key_Left) << true << Atteso{0, 0, 'Y', 10} << true;
        QTest::newRow("Shift+Right") << int(Qt::Key_Right) << true << Atteso{0, 0, 'Y', -10} << true;
        QTest::newRow("a") << int('a') << false << Atteso{0, 0, 'Y', 10} << true;
        QTest::newRow("s") << int('s') << false << Atteso{0, 0, 'Y', -10} << true;
        QTest::newRow("Shift+a") << int('a') << true << Atteso{0, 0, 'Y', 10} << true;
        QTest::newRow("w") << int('w') << false << Atteso{0, 0, 'X', 10} << true;
        QTest::newRow("z") << int('z') << false << Atteso{0, 0, 'X', -10} << true;
        QTest::newRow("Shift alone") << kTastoShift << true << Atteso{} << false;
        QTest::newRow("another key") << int('x') << false << Atteso{} << false;
    }

    void keysStepTheCameraAndTellThePlan()
    {
        QFETCH(int, codice);
        QFETCH(bool, shift);
        QFETCH(Atteso, atteso);
        QFETCH(bool, notifica);
        QSignalSpy passi(vista(), &Ogre3DWin::passoManualeEseguito);
        const Posa prima(nodo());
        QVERIFY(vista()->keyPressed(tasto(codice, shift)));
        verificaPasso(prima, Posa(nodo()), atteso, scalaVideo() / 2);
        QCOMPARE(passi.count(), notifica ? 1 : 0);
    }

    void aShiftReleasedElsewhereTurnsNoArrowIntoATurn()
    {
        vista()->keyPressed(tasto(kTastoShift, true));
        QVERIFY(camera()->shiftHeld());
        // The release went to another window: the next arrow comes without Shift.
        const Posa prima(nodo());
        vista()->keyPressed(tasto(Qt::Key_Up, false));
        verificaPasso(prima, Posa(nodo()), Atteso{1, 0, 0, 0}, scalaVideo() / 2);
        vista()->keyPressed(tasto(kTastoShift, true));
        vista()->keyReleased(tasto(kTastoShift, false));
        QVERIFY(!camera()->shiftHeld());
    }

    void aWheelNotchShiftsTheCameraAcrossItsView()
    {
        QSignalSpy passi(vista(), &Ogre3DWin::passoManualeEseguito);
        const Posa prima(nodo());
        OgreBites::MouseWheelEvent rotella{};
        rotella.y = 2;
        vista()->mouseWheelRolled(rotella);
        // Two notches of a fifth of the scale along forward × world X.
        const Ogre::Vector3 f = prima.avanti();
        const Ogre::Vector3 atteso = Ogre::Vector3(0, f.z, -f.y) * Ogre::Real(2 * scalaVideo() / 5);
        QVERIFY2((Posa(nodo()).posizione - prima.posizione).positionEquals(atteso, kTolleranza),
                 descrivi(Posa(nodo()).posizione - prima.posizione));
        QVERIFY(stessoOrientamento(prima.orientamento, Posa(nodo()).orientamento));
        QCOMPARE(passi.count(), 1);
    }

    void keysBelongToThePlanWhileItHasASelection()
    {
        CTipoRetRec* rettangolo = m_finestra->rettangolo(QRectF(0, 0, 100, 100), dueDim, 0, 0);
        rettangolo->selectItem();
        QVERIFY(m_finestra->m_statoSelezione != kNessuna);
        QSignalSpy passi(vista(), &Ogre3DWin::passoManualeEseguito);
        const Posa prima(nodo());
        for (int codice : {int(Qt::Key_Up), int(Qt::Key_Left), int('a'), int('w')})
            vista()->keyPressed(tasto(codice, false));
        QVERIFY(stessaPosa(prima, Posa(nodo())));
        QCOMPARE(passi.count(), 0);
    }

    void theOrbitStyleRunsNoneOfTheManualHandling()
    {
        OrologioProva orologio;
        vista()->setModeNavigation(OgreBites::CS_ORBIT);
        QSignalSpy passi(vista(), &Ogre3DWin::passoManualeEseguito);
        const Posa prima(nodo());
        for (int codice : {int(Qt::Key_Up), int(Qt::Key_Right), int('a'), int('z')})
            vista()->keyPressed(tasto(codice, codice == Qt::Key_Right));
        QVERIFY(stessaPosa(prima, Posa(nodo())));

        vista()->mousePressed(pulsante(OgreBites::BUTTON_RIGHT, kPressione));
        QCOMPARE(camera()->held(), 0);
        QVERIFY(!camera()->dragging());
        QVERIFY(!vista()->cameraThread()->isRunning());
        orologio.ms += 500;
        QVERIFY(!camera()->moveCamera());
        vista()->mouseReleased(pulsante(OgreBites::BUTTON_RIGHT, kPressione));

        OgreBites::MouseWheelEvent rotella{};
        rotella.y = 1;
        vista()->mouseWheelRolled(rotella);
        QCOMPARE(passi.count(), 0);
    }

    void leavingTheManualStyleEndsADrag()
    {
        OrologioProva orologio;
        vista()->mousePressed(pulsante(OgreBites::BUTTON_LEFT, kPressione));
        vista()->mouseMoved(movimento(kPressione - QPoint(0, 40)));
        vista()->setModeNavigation(OgreBites::CS_ORBIT);
        QVERIFY(!vista()->cameraThread()->isRunning());
        // Back in the manual style, the stale drag must not step without a button held.
        vista()->setModeNavigation(OgreBites::CS_MANUAL);
        const Posa prima(nodo());
        orologio.ms += 500;
        vista()->mouseMoved(movimento(kPressione - QPoint(0, 80)));
        QVERIFY(stessaPosa(prima, Posa(nodo())));
    }

    void aRebuildDuringADragStopsTheStepper()
    {
        OrologioProva orologio;
        vista()->mousePressed(pulsante(OgreBites::BUTTON_LEFT, kPressione));
        vista()->mouseMoved(movimento(kPressione - QPoint(0, 40)));
        // The rebuild gives the view a new camera man; the old one's drag is gone.
        vista()->clear3DModel();
        vista()->create3DModel();
        orologio.ms += 500;
        QTRY_VERIFY(!vista()->cameraThread()->isRunning());
    }
};

TAVEM_TEST(TestNavigazione3D)

} // namespace
} // namespace tst_navigazione3d

#include "tst_navigazione3d.moc"
