// The arrows on the plan: a clicked selection moves by the arrow step, Up moving up on
// the screen, in one undo entry; with nothing selected the drawing stays as it is.
#include "scene/scene.h"
#include "tests/editing/finestratrasforma.h"
#include "tests/testrunner.h"

#include <QKeyEvent>
#include <QTest>
#include <QUndoStack>

namespace tst_frecce {
namespace {

void premiTasto(QGraphicsScene* scena, int tasto)
{
    QKeyEvent e(QEvent::KeyPress, tasto, Qt::NoModifier);
    QApplication::sendEvent(scena, &e);
}

class TestFrecce : public QObject
{
    Q_OBJECT

private slots:
    void arrowsMoveTheClickedSelection_data()
    {
        QTest::addColumn<int>("tasto");
        QTest::addColumn<QPointF>("spostamento");
        QTest::newRow("right") << int(Qt::Key_Right) << QPointF(1, 0);
        QTest::newRow("left") << int(Qt::Key_Left) << QPointF(-1, 0);
        QTest::newRow("up") << int(Qt::Key_Up) << QPointF(0, -1);
        QTest::newRow("down") << int(Qt::Key_Down) << QPointF(0, 1);
    }
    void arrowsMoveTheClickedSelection()
    {
        QFETCH(int, tasto);
        QFETCH(QPointF, spostamento);
        FinestraTrasforma win;
        win.gPOF.passoFreccia = 25;
        CTipoSegRec* s = win.segmento(QLineF(0, 0, 200, 0));
        const QLineF prima = lineaScena(s);

        // Nothing selected: nothing moves, no entry.
        premiTasto(win.scena(), tasto);
        QCOMPARE(win.undoStack->count(), 0);

        win.premi(QPointF(100, 0));
        win.rilascia(QPointF(100, 0));
        QVERIFY(s->isSelected());
        premiTasto(win.scena(), tasto);

        QCOMPARE(win.undoStack->count(), 1);
        // The moved element may be a copy standing in for the segment.
        const auto figli = win.piano->childItems();
        CTipoSegRec* mosso = nullptr;
        for (QGraphicsItem* f : figli)
            if (auto* seg = dynamic_cast<CTipoSegRec*>(f); seg && seg->isVisible())
                mosso = seg;
        QVERIFY(mosso);
        QVERIFY(vicini(lineaScena(mosso).p1(), prima.p1() + 25 * spostamento));
        QVERIFY(vicini(lineaScena(mosso).p2(), prima.p2() + 25 * spostamento));
        win.undoStack->undo();
        QVERIFY(vicini(lineaScena(s).p1(), prima.p1()));
    }
};

TAVEM_TEST(TestFrecce)

} // namespace
} // namespace tst_frecce

#include "tst_frecce.moc"
