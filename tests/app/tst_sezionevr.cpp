// The "S" button of the vector view: the camera across the selected segment, 200 from
// its middle, on the side the direction dialog names; the near plane on the segment,
// a far plane behind it, parallel projection, and the vector view's refresh after.
#include "Dialog/dialogusaassesez.h"
#include "RemoveHidden/statovr.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "app/sezionedasegmento.h"
#include "elements/ctiposegrec.h"
#include "scene/scene.h"
#include "tests/prompterprova.h"
#include "tests/testrunner.h"
#include "view3d/cameraitem.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace tst_sezionevr {
namespace {

using tavemtest::PrompterProva;

// Compared whole, not by a fragment: one test expects it as the only alert and another expects it
// absent, so a change to the window's message must be repeated here.
const QString kNessunSegmento =
    QStringLiteral("Deve essere selezionato un segmento per poterlo utilizzare come asse sezione!");
// The dialog's answer in a test: its button, or none to cancel.
constexpr int kAnnulla = 0;

// Answers the direction dialog as soon as it shows.
class Risposta : public QObject
{
public:
    // Has to exist before the click on the section button. The dialog is modal, so the click
    // returns only after the dialog closes, and the timer answers from the event loop that runs in
    // between.
    explicit Risposta(int codice) : m_codice(codice)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* dialogo = qobject_cast<DialogUsaAsseSez*>(QApplication::activeModalWidget());
            // A tick that finds no direction dialog leaves the timer running, so the search is
            // repeated 10 ms later.
            if (!dialogo)
                return;
            // Stopped before the answer is given, so one object answers one dialog and no later
            // tick can click again.
            m_timer.stop();
            mostrato = true;
            // Any code other than the two directions, kAnnulla included, gives a null name.
            const char* nome = m_codice == DialogUsaAsseSez::kVersoAlto    ? "pushButton_VersoAlto"
                               : m_codice == DialogUsaAsseSez::kVersoBasso ? "pushButton_VersoBasso"
                                                                           : nullptr;
            // A button that cannot be found also ends in reject(), so the modal loop finishes and
            // the test can go on to fail in its checks instead of hanging.
            if (auto* pulsante = nome ? dialogo->findChild<QPushButton*>(QLatin1String(nome)) : nullptr)
                pulsante->click();
            else
                dialogo->reject();
        });
        m_timer.start(10);
    }
    // Tests check this after the click, because a command that never opened the dialog could
    // otherwise pass for one that was answered.
    bool mostrato = false;

private:
    int m_codice;
    QTimer m_timer;
};

// A snapshot of the plan camera and its projection combo box, taken before and after a refused or
// cancelled command. The combo index is kept beside the camera's own projection because either
// could change without the other.
struct StatoCamera {
    QLineF linea;
    qreal vicino;
    qreal lontano;
    int proiezione;
    int combo;
    bool operator==(const StatoCamera& o) const
    {
        return linea == o.linea && vicino == o.vicino && lontano == o.lontano && proiezione == o.proiezione
               && combo == o.combo;
    }
};

// A main window with its prompter and the steps needed to put a segment in the scene and select
// it. Tests reach the window through w and read the alerts in prompter.
class Finestra
{
public:
    // Starts each test from an empty selection and drops alerts raised while the window was being
    // built, so the lists compared later hold only what the command said.
    Finestra()
    {
        w.getScene()->clearSelection();
        prompter.avvisi.clear();
    }
    ~Finestra() { w.setWindowModified(false); }

    // Makes the item selectable at once, since QGraphicsItem::setSelected() has no effect on an
    // item that is not. The segment is not selected here; that is left to seleziona() or to the
    // caller.
    CTipoSegRec* segmento(const QLineF& linea)
    {
        auto* s = new CTipoSegRec(linea, w.currentLayer(), &w);
        s->setSelectableMovable();
        return s;
    }
    // Leaves the given item as the whole selection, or nothing for null. The window's selection
    // state and its list are brought up to date last, as both are worked out from what the scene
    // has selected by then.
    void seleziona(QGraphicsItem* item)
    {
        w.getScene()->clearSelection();
        if (item)
            item->setSelected(true);
        w.verificaSelezione(true);
        w.m_list_currentSelection = w.getScene()->listSelectedItem(true);
    }
    StatoCamera stato() const
    {
        const cameraItem* c = w.camera();
        return {QLineF(c->getP1Scene(), c->getP2Scene()), c->distanzaMinima(), c->distanzaMassima(),
                c->tipoproiezione(), w.ui->comboBox_tipoproiezione->currentIndex()};
    }

    // Declared before w, so it is there while the window is built and is destroyed after it.
    PrompterProva prompter;
    MainWindow w;
};

// The tolerance takes up rounding in poses worked out with a square root, where exact equality
// could fail.
bool vicini(QPointF a, QPointF b)
{
    return QLineF(a, b).length() < 1e-6;
}

// The poses tests call the geometry function alone, with no window. The others click the real
// button and look at the camera, the alerts and the number of refreshes.
class TestSezioneVR : public QObject
{
    Q_OBJECT

private slots:
    // Eye and target lie 200 from the segment's middle on opposite sides. For x = 50 and y from 0
    // to 400 the middle is (50, 200), giving (-150, 200) and (250, 200); the other direction swaps
    // them.
    void poses_data()
    {
        QTest::addColumn<QLineF>("linea");
        QTest::addColumn<int>("verso");
        QTest::addColumn<QPointF>("occhio");
        QTest::addColumn<QPointF>("bersaglio");
        // Plain int copies, because a value streamed into a QTest row must have exactly the type
        // its column was declared with.
        const int alto = DialogUsaAsseSez::kVersoAlto;
        const int basso = DialogUsaAsseSez::kVersoBasso;
        QTest::newRow("vertical, up: left looking right") << QLineF(50, 0, 50, 400) << alto << QPointF(-150, 200)
                                                          << QPointF(250, 200);
        QTest::newRow("vertical, down: right looking left") << QLineF(50, 0, 50, 400) << basso << QPointF(250, 200)
                                                            << QPointF(-150, 200);
        // Drawn the other way up, about y = 0: a 1e-18 step in y must not turn it round.
        QTest::newRow("vertical drawn upwards, up") << QLineF(0, 100, 0, -100) << alto << QPointF(-200, 0)
                                                    << QPointF(200, 0);
        QTest::newRow("vertical drawn upwards, down") << QLineF(0, 100, 0, -100) << basso << QPointF(200, 0)
                                                      << QPointF(-200, 0);
        QTest::newRow("horizontal, down: smaller y looking to larger")
            << QLineF(0, 10, 300, 10) << basso << QPointF(150, -190) << QPointF(150, 210);
        // Drawn from right to left, unlike the row above: the side depends on the direction asked
        // for and not on the order of the end points. The middle is (150, 10), so the eye is at y
        // = 10 + 200.
        QTest::newRow("horizontal, up: larger y looking to smaller")
            << QLineF(300, 10, 0, 10) << alto << QPointF(150, 210) << QPointF(150, -190);
        // The share of 200 along each axis when looking across a 45 degree line, about 141.42. The
        // eye for "up" is therefore near (-91.42, 191.42).
        const qreal d = 200 / std::sqrt(2.0);
        QTest::newRow("oblique, up: the larger y side") << QLineF(0, 0, 100, 100) << alto << QPointF(50 - d, 50 + d)
                                                        << QPointF(50 + d, 50 - d);
        QTest::newRow("oblique, down: the smaller y side") << QLineF(0, 0, 100, 100) << basso
                                                           << QPointF(50 + d, 50 - d) << QPointF(50 - d, 50 + d);
    }

    void poses()
    {
        QFETCH(QLineF, linea);
        QFETCH(int, verso);
        QFETCH(QPointF, occhio);
        QFETCH(QPointF, bersaglio);
        const sezioneDaSegmento::Posa posa = sezioneDaSegmento::posa(linea, verso);
        QVERIFY2(vicini(posa.occhio, occhio), qPrintable(QStringLiteral("eye %1,%2").arg(posa.occhio.x()).arg(posa.occhio.y())));
        QVERIFY2(vicini(posa.bersaglio, bersaglio),
                 qPrintable(QStringLiteral("target %1,%2").arg(posa.bersaglio.x()).arg(posa.bersaglio.y())));
    }

    // The near plane ends at 200, so a far plane of 150 would lie in front of it and becomes 2000,
    // while 20000 is already behind it and stays. The segment lies on x = 0, which puts the eye at
    // -200 or 200.
    void sectionAlongASegment_data()
    {
        QTest::addColumn<int>("verso");
        QTest::addColumn<qreal>("lontano");
        QTest::addColumn<qreal>("lontanoDopo");
        QTest::addColumn<qreal>("occhioX");
        QTest::newRow("up or right, far 150") << int(DialogUsaAsseSez::kVersoAlto) << 150.0 << 2000.0 << -200.0;
        QTest::newRow("down or left, far 20000") << int(DialogUsaAsseSez::kVersoBasso) << 20000.0 << 20000.0
                                                 << 200.0;
    }

    // Without a 3D window the plan's camera takes the pose itself.
    void sectionAlongASegment()
    {
        QFETCH(int, verso);
        QFETCH(qreal, lontano);
        QFETCH(qreal, lontanoDopo);
        QFETCH(qreal, occhioX);
        Finestra f;
        cameraItem* cam = f.w.camera();
        QVERIFY(cam);
        cam->setDistanzaMassima(lontano);
        // Starts on another entry than the expected one, so index 1 at the end shows that the
        // command moved it.
        f.w.ui->comboBox_tipoproiezione->setCurrentIndex(0);
        // The middle is at (0, 100), hence the 100 expected below for the y of both eye and
        // target.
        f.seleziona(f.segmento(QLineF(0, -100, 0, 300)));
        QCOMPARE(f.w.m_statoSelezione, kSegmento);
        QSignalSpy rigenera(f.w.ui->toolButton_RefreshVR, &QToolButton::clicked);

        Risposta risposta(verso);
        f.w.ui->toolButton_Section->click();
        QVERIFY(risposta.mostrato);

        QVERIFY(vicini(cam->getP1Scene(), QPointF(occhioX, 100)));
        const QPointF osservato = cam->getP2Scene();
        QCOMPARE(osservato.y(), 100.0);
        // Only the side is checked here, not the distance: from an eye at -200 the target must
        // have a larger x, from 200 a smaller one.
        QVERIFY2(occhioX < 0 ? osservato.x() > occhioX : osservato.x() < occhioX, qPrintable(QString::number(osservato.x())));
        // Both heights at zero keep the line of sight level.
        QCOMPARE(cam->altezzaCamera(), 0.0);
        QCOMPARE(cam->altezzaOsservato(), 0.0);
        QCOMPARE(cam->distanzaMinima(), 200.0);
        QCOMPARE(cam->distanzaMassima(), lontanoDopo);
        QCOMPARE(cam->tipoproiezione(), int(cameraItem::kAssonometria));
        QCOMPARE(f.w.ui->comboBox_tipoproiezione->currentIndex(), 1);
        QCOMPARE(f.w.ui->comboBox_tipoproiezione->currentText(), QStringLiteral("Assonometria"));
        // The refresh runs from the event loop, once the command has returned.
        QCOMPARE(rigenera.count(), 0);
        QTRY_COMPARE(rigenera.count(), 1);
        QVERIFY(!f.prompter.avvisi.contains(kNessunSegmento));
    }

    void withoutASegmentNothingChanges_data()
    {
        QTest::addColumn<bool>("dueSegmenti");
        QTest::newRow("nothing selected") << false;
        QTest::newRow("two segments selected") << true;
    }

    // The alert must come alone and the camera must stay as it was. No Risposta is waiting,
    // because the command has to stop before it shows the dialog.
    void withoutASegmentNothingChanges()
    {
        QFETCH(bool, dueSegmenti);
        Finestra f;
        if (dueSegmenti) {
            // Selected directly, since seleziona() clears the scene first and would leave only one
            // of the two.
            f.segmento(QLineF(0, 0, 100, 0))->setSelected(true);
            f.segmento(QLineF(0, 50, 100, 50))->setSelected(true);
            f.w.verificaSelezione(true);
            f.w.m_list_currentSelection = f.w.getScene()->listSelectedItem(true);
        } else {
            f.seleziona(nullptr);
        }
        const StatoCamera prima = f.stato();
        QSignalSpy rigenera(f.w.ui->toolButton_RefreshVR, &QToolButton::clicked);
        f.w.ui->toolButton_Section->click();
        QCOMPARE(f.prompter.avvisi, QStringList{kNessunSegmento});
        // The refresh is started from the event loop, so a count taken right after the click would
        // be zero even if one were on its way.
        QTest::qWait(200);
        QCOMPARE(rigenera.count(), 0);
        QVERIFY(f.stato() == prima);
    }

    // Started from the events a running engine lets through, the section is refused.
    void refusedWhileTheEngineRuns()
    {
        Finestra f;
        // A valid single segment, so the refusal can come only from the engine being in use.
        f.seleziona(f.segmento(QLineF(0, 0, 0, 300)));
        const StatoCamera prima = f.stato();
        QSignalSpy rigenera(f.w.ui->toolButton_RefreshVR, &QToolButton::clicked);
        {
            // Marks the engine as busy until the closing brace. It is gone before the wait below,
            // so a section merely put off until the engine is free would show up as a refresh or a
            // moved camera.
            const UsoMotoreVR inUso;
            f.w.ui->toolButton_Section->click();
        }
        // The count is checked first because first() must not be called on an empty list.
        QCOMPARE(f.prompter.avvisi.size(), 1);
        QVERIFY2(f.prompter.avvisi.first().contains(QStringLiteral("vista vettoriale")),
                 qPrintable(f.prompter.avvisi.first()));
        QTest::qWait(200);
        QCOMPARE(rigenera.count(), 0);
        QVERIFY(f.stato() == prima);
    }

    // The selection is valid, so the command gets as far as the dialog; rejecting it must leave no
    // alert, no refresh and the same camera.
    void cancelChangesNothing()
    {
        Finestra f;
        f.seleziona(f.segmento(QLineF(0, 0, 0, 300)));
        const StatoCamera prima = f.stato();
        QSignalSpy rigenera(f.w.ui->toolButton_RefreshVR, &QToolButton::clicked);
        Risposta risposta(kAnnulla);
        f.w.ui->toolButton_Section->click();
        QVERIFY(risposta.mostrato);
        QTest::qWait(200);
        QCOMPARE(rigenera.count(), 0);
        QVERIFY(f.stato() == prima);
        QVERIFY(f.prompter.avvisi.isEmpty());
    }
};

TAVEM_TEST(TestSezioneVR)

} // namespace
} // namespace tst_sezionevr

#include "tst_sezionevr.moc"
