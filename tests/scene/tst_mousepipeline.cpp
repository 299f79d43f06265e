// The scene's mouse pipeline: the snapped press through the real view, the keyboard and
// clock read through their replaceable points, the move macro of a selection drag and
// the wall copies a selection press takes.
#include "core/ctipolucrec.h"
#include "core/orologio.h"
#include "core/prompter.h"
#include "core/tastiera.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "tests/scene/cuciture.h"
#include "tests/scene/disegnoprova.h"
#include "tests/testrunner.h"

#include <QTest>
#include <QUndoStack>

#include <cmath>

namespace tst_mousepipeline {
namespace {

// Takes the place of the installed prompter for as long as it lives, so an alert lands in a list
// the test can compare. The destructor installs null, not whatever was there before, so two of
// these must not overlap.
struct PrompterMuto : Prompter {
    PrompterMuto() { Prompter::install(this); }
    ~PrompterMuto() override { Prompter::install(nullptr); }
    void alert(const QString& testo) override { avvisi.append(testo); }
    QStringList avvisi;
};

// Looks at the plan's direct children only; each test adds 0 or 1 to the count.
int muriNascosti(CTipoLucRec* piano)
{
    int n = 0;
    for (QGraphicsItem* figlio : piano->childItems())
        n += figlio->type() == tipoItem(TYPE_WALL) && !figlio->isVisible();
    return n;
}

class TestMousePipeline : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A press a few units off a segment's end must start the new line exactly on that end: (2, 3)
    // becomes (0, 0).
    void pressioneAgganciataDallaVista()
    {
        FinestraDisegno win;
        QVERIFY(win.esposta);
        win.gPOG.aggancioVertici = true;
        auto* seg = new CTipoSegRec(win.piano, &win);
        seg->setLine(QLineF(0, 0, 100, 0));
        win.scena()->setMode(kDrawLine);
        const QPoint qui = win.vista->mapFromScene(QPointF(2, 3));
        // The view works in whole pixels, so the point is mapped back first: if it didn't return
        // as (2, 3), the snap check below would start from another point.
        QCOMPARE(win.vista->mapToScene(qui), QPointF(2, 3));
        QTest::mousePress(win.vista->viewport(), Qt::LeftButton, Qt::NoModifier, qui);
        QCOMPARE(win.scena()->origPoint(), QPointF(0, 0));
        // Read while the button is still down, since the release ends the insertion.
        QVERIFY(win.vista->viewport()->cursor() == win.scena()->m_AggEstremitaCur);
        QTest::mouseRelease(win.vista->viewport(), Qt::LeftButton, Qt::NoModifier, qui);
        QVERIFY(!win.scena()->m_faseInserimento);
    }

    // Shift is read through the keyboard seam, not from the event: it keeps the free
    // segment horizontal.
    void shiftDallaTastiera()
    {
        FinestraDisegno win;
        TastiTenuti shift(Qt::ShiftModifier);
        win.scena()->setMode(kDrawLine);
        win.trascina(QPointF(0, 0), QPointF(100, 30));
        // After the drag the origin holds the segment's end, not its start: released at (100, 30),
        // it keeps x and loses the 30 of height.
        QCOMPARE(win.scena()->origPoint(), QPointF(100, 0));
    }

    // With the active plan hidden, a drag gives one alert and leaves neither an undo entry nor a
    // new child.
    void disegnoSuPianoNascosto()
    {
        FinestraDisegno win;
        PrompterMuto muto;
        win.piano->setVisible(false);
        win.scena()->setMode(kDrawLine);
        win.trascina(QPointF(0, 0), QPointF(100, 0));
        QCOMPARE(muto.avvisi, QStringList{QStringLiteral("Occorre prima rendere visibile il piano attivo per poter disegnare!")});
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(win.piano->childItems().isEmpty());
    }

    void selezioneMuro_data()
    {
        QTest::addColumn<QPointF>("rilascio");
        // Serves twice: the expected number of undo entries and, when not zero, the sign that the
        // wall was really dragged.
        QTest::addColumn<int>("voci");
        QTest::addColumn<QPointF>("inizioDopo");
        // Pressed at (100, 0) and released at (120, 50), the wall shifts by (20, 50), and so does
        // its start at (0, 0).
        QTest::newRow("dragged") << QPointF(120, 50) << 1 << QPointF(20, 50);
        QTest::newRow("clicked") << QPointF(100, 0) << 0 << QPointF(0, 0);
    }
    // A drag of a selected wall is one move entry; a click is none; either way the
    // hidden copies taken at the press are gone after the release.
    void selezioneMuro()
    {
        QFETCH(QPointF, rilascio);
        QFETCH(int, voci);
        QFETCH(QPointF, inizioDopo);
        FinestraDisegno win;
        OrologioFermo orologioProva;
        win.modoDisegno = false;
        win.scena()->setModoDisegno(false);
        win.scena()->setMode(kSelectObject);
        auto* muro = new CTipoMurRec(win.piano, &win);
        muro->setLine(QLineF(0, 0, 300, 0));
        muro->refreshSelectionPolygon(-1);
        muro->setSelectableMovable();
        muro->setSelected(true);

        win.premi(QPointF(100, 0));
        QCOMPARE(muriNascosti(win.piano), 1);
        // The test's clock is moved on by hand; without this the move would fall within the guard
        // time and start a rubber band.
        orologioProva.ms += kDopoGuardiaMs;
        // The clicked row releases where it pressed, so it sends no move at all.
        if (rilascio != win.premuto)
            win.muovi(rilascio);
        win.rilascia(rilascio);

        QCOMPARE(muriNascosti(win.piano), 0);
        QCOMPARE(win.undoStack->count(), voci);
        if (voci)
            QCOMPARE(win.undoStack->text(0), QStringLiteral("Muovi elementi"));
        QCOMPARE(win.scena()->m_list_originWallSelection.size(), 0);
        // Asked once more to end the move, the scene must answer false, after a drag and after a
        // click alike.
        QVERIFY(!win.scena()->undoEndMuoviElementi());
        // The wall is searched for among the visible, undeleted children instead of being read
        // through the pointer held from before the drag.
        CTipoMurRec* dopo = nullptr;
        for (QGraphicsItem* figlio : win.piano->childItems()) {
            auto* m = dynamic_cast<CTipoMurRec*>(figlio);
            if (m && m->isVisible() && !m->deleted())
                dopo = m;
        }
        QVERIFY(dopo);
        QCOMPARE(dopo->getAxeScene().p1(), inizioDopo);
        if (voci) {
            win.undoStack->undo();
            // After the undo the wall created at the start is itself back at (0, 0).
            QCOMPARE(muro->getAxeScene().p1(), QPointF(0, 0));
        }
    }

    // Within the guard time a selection move only starts the rubber band.
    void movimentoTroppoPresto()
    {
        FinestraDisegno win;
        OrologioFermo orologioProva;
        win.modoDisegno = false;
        win.scena()->setModoDisegno(false);
        win.scena()->setMode(kSelectObject);
        auto* seg = new CTipoSegRec(win.piano, &win);
        seg->setLine(QLineF(0, 0, 100, 0));
        seg->setSelectableMovable();
        seg->setSelected(true);
        win.premi(QPointF(50, 0));
        // The clock has not advanced since the press, so this move counts as too early, however
        // far it goes.
        win.muovi(QPointF(80, 40));
        QVERIFY(win.scena()->faseTracRect());
        QCOMPARE(seg->pos(), QPointF(0, 0));
        win.rilascia(QPointF(80, 40));
        QCOMPARE(win.undoStack->count(), 0);
    }
};

TAVEM_TEST(TestMousePipeline)

} // namespace
} // namespace tst_mousepipeline

#include "tst_mousepipeline.moc"
