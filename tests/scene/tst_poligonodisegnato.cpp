// Drawing by vertices with the mouse and the keys: what the polygon, slab, dimension and
// mesh tools leave in the drawing and on the undo stack, and how Escape steps back.
#include "core/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposolspezrec.h"
#include "tests/scene/disegnoprova.h"
#include "tests/testrunner.h"

#include <QKeyEvent>
#include <QTest>
#include <QUndoStack>

namespace tst_poligonodisegnato {
namespace {

// Drives the scene's drawing tools with mouse and key events, then reads back the mode, the shape
// still in progress, the current floor's children and the undo stack. A test picks a mode on a
// fresh window, places vertices through clicca, ends or backs out through tasto, and looks at the
// outcome with visibili. That helper takes direct children of the floor only and skips those
// marked deleted or hidden, so an element that is withdrawn but still attached to the floor is not
// counted.
template <class T>
QList<T*> visibili(CTipoLucRec* piano)
{
    QList<T*> lista;
    for (QGraphicsItem* figlio : piano->childItems()) {
        auto* e = dynamic_cast<T*>(figlio);
        if (e && !e->deleted() && e->isVisible() && true)
            lista.append(e);
    }
    return lista;
}

// Sends the press alone, without a release or modifiers. sendEvent returns once the scene has
// handled the event, so the caller can check the result on the next line.
void tasto(FinestraDisegno& win, int tasto)
{
    QKeyEvent e(QEvent::KeyPress, tasto, Qt::NoModifier);
    QApplication::sendEvent(win.scena(), &e);
}

// Clicks at each point (press, release), moving there first.
void clicca(FinestraDisegno& win, const QList<QPointF>& punti)
{
    for (const QPointF& p : punti) {
        win.muovi(p);
        win.premi(p);
        win.rilascia(p);
    }
}

// Each test makes its own window, which is why the undo counts and list sizes are compared with
// absolute numbers.
class TestPoligonoDisegnato : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Ending by double click must not add a vertex: three clicks and a double click on the last
    // point still give three vertices and a single undo entry.
    void poligonoConDoppioClic()
    {
        FinestraDisegno win;
        win.scena()->setMode(kDrawPolygon);
        clicca(win, {{0, 0}, {100, 0}, {100, 100}});
        QVERIFY(win.scena()->polyToDraw);
        // Qt reports a double click as press, release, double click, release. The last click of
        // clicca was the first half, so only the second half is sent here.
        QGraphicsSceneMouseEvent doppio(QEvent::GraphicsSceneMouseDoubleClick);
        doppio.setScenePos(QPointF(100, 100));
        doppio.setButton(Qt::LeftButton);
        QApplication::sendEvent(win.scena(), &doppio);
        win.rilascia(QPointF(100, 100));
        QVERIFY(!win.scena()->polyToDraw);
        const auto poligoni = visibili<CTipoSolSpezRec>(win.currentLayer());
        QCOMPARE(poligoni.size(), 1);
        QCOMPARE(poligoni.first()->getScenePolygon(), QPolygonF({{0, 0}, {100, 0}, {100, 100}}));
        // mz has to stay in step with the outline, one entry per vertex.
        QCOMPARE(poligoni.first()->mz.size(), 3);
        QCOMPARE(win.undoStack->count(), 1);
        win.undoStack->undo();
        QVERIFY(visibili<CTipoSolSpezRec>(win.currentLayer()).isEmpty());
    }

    // Two vertices of a slab stand for a vertical face: open, without top and bottom.
    void solaioDiDueVertici()
    {
        FinestraDisegno win;
        win.defaultPolygon()->setTipo3D(solaio);
        win.scena()->setMode(kDrawSlab);
        clicca(win, {{0, 0}, {200, 0}});
        // Moves the cursor away from the last click before ending: Return must keep the two
        // clicked vertices and not take (250, 50) as a third.
        win.muovi(QPointF(250, 50));
        tasto(win, Qt::Key_Return);
        const auto poligoni = visibili<CTipoSolSpezRec>(win.currentLayer());
        QCOMPARE(poligoni.size(), 1);
        CTipoSolSpezRec* faccia = poligoni.first();
        QCOMPARE(faccia->getNumeroVertici(), 2);
        QVERIFY(!faccia->chiuso());
        // Parts 0 and 2 are the top and bottom, part 1 the side: only the side may show.
        QVERIFY(!faccia->parteVisibile(0));
        QVERIFY(faccia->parteVisibile(1));
        QVERIFY(!faccia->parteVisibile(2));
    }

    // The column primo is the end expected first in the stored outline, whichever way the line was
    // drawn: the smaller x, or the larger y when both x are equal. Both vertical rows therefore
    // expect (0, 300).
    void quotaDaDestraASinistra_data()
    {
        QTest::addColumn<QPointF>("a");
        QTest::addColumn<QPointF>("b");
        QTest::addColumn<QPointF>("primo");
        QTest::newRow("right to left") << QPointF(300, 0) << QPointF(0, 0) << QPointF(0, 0);
        QTest::newRow("left to right") << QPointF(0, 0) << QPointF(300, 0) << QPointF(0, 0);
        QTest::newRow("vertical, downwards") << QPointF(0, 0) << QPointF(0, 300) << QPointF(0, 300);
        QTest::newRow("vertical, upwards") << QPointF(0, 300) << QPointF(0, 0) << QPointF(0, 300);
    }
    // A dimension is stored left to right (top to bottom when vertical); Return ends it
    // into its positioning, where the release places it and the tool comes back.
    void quotaDaDestraASinistra()
    {
        QFETCH(QPointF, a);
        QFETCH(QPointF, b);
        QFETCH(QPointF, primo);
        FinestraDisegno win;
        win.scena()->setMode(kDrawDimension);
        clicca(win, {a, b});
        tasto(win, Qt::Key_Return);
        QCOMPARE(win.scena()->sceneMode, kPosDimension);
        // Kept in a local because the scene clears dimensionToDraw when the dimension is placed,
        // while the checks at the end still need the object.
        CTipoQuoteRec* quota = win.scena()->dimensionToDraw;
        QVERIFY(quota);
        QCOMPARE(quota->mapToScene(quota->polygon().first()), primo);
        // The undo entry already exists at this stage, before the dimension has been placed.
        QCOMPARE(win.undoStack->count(), 1);
        // An offset of 40 on both axes takes the cursor off the line in every row: sideways from a
        // vertical dimension, and above or below a level one.
        win.muovi(QPointF(primo.x() + 40, primo.y() + 40));
        win.premi(QPointF(primo.x() + 40, primo.y() + 40));
        win.rilascia(QPointF(primo.x() + 40, primo.y() + 40));
        QCOMPARE(win.scena()->sceneMode, kDrawDimension);
        QVERIFY(!win.scena()->dimensionToDraw);
        QVERIFY(quota->isVisible());
        QVERIFY(quota->flags() & QGraphicsItem::ItemIsSelectable);
    }

    // Escape in the positioning takes the dimension's entry back before freeing it:
    // undo must not reach it afterwards.
    void escapeSullaQuotaInPosizione()
    {
        FinestraDisegno win;
        win.scena()->setMode(kDrawDimension);
        clicca(win, {{0, 0}, {300, 0}});
        tasto(win, Qt::Key_Return);
        QCOMPARE(win.undoStack->count(), 1);
        tasto(win, Qt::Key_Escape);
        QCOMPARE(win.scena()->sceneMode, kDrawDimension);
        QVERIFY(!win.scena()->dimensionToDraw);
        // count() includes commands that have been undone but are still on the stack, so 0 means
        // the entry is gone, not just undone.
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(visibili<CTipoQuoteRec>(win.currentLayer()).isEmpty());
    }

    // The fourth click ends the mesh by itself, with no Return or double click, and leaves no
    // visible polygon beside it.
    void meshAlQuartoClic()
    {
        FinestraDisegno win;
        win.scena()->setMode(kDrawMesh);
        clicca(win, {{0, 0}, {100, 0}, {100, 100}, {0, 100}});
        QVERIFY(!win.scena()->polyToDraw);
        QCOMPARE(visibili<CTipoMeshRec>(win.currentLayer()).size(), 1);
        QVERIFY(visibili<CTipoSolSpezRec>(win.currentLayer()).isEmpty());
        QCOMPARE(win.undoStack->count(), 1);
    }

    // Escape works in stages: it shortens the outline one point at a time, then drops the shape
    // but keeps the tool, and only with nothing in progress goes back to the previous mode.
    void escapeTornaIndietro()
    {
        FinestraDisegno win;
        // Set before the polygon mode is entered, so that the last Escape has a known mode to
        // return to.
        win.scena()->previousMode = kDrawLine;
        win.scena()->setMode(kDrawPolygon);
        clicca(win, {{0, 0}, {100, 0}, {100, 100}});
        win.muovi(QPointF(0, 100));
        // Three clicked vertices plus the one that follows the cursor make 4. The next two presses
        // bring this to 3 and then 2, and the third removes the shape.
        QCOMPARE(win.scena()->polyToDraw->polygon().size(), 4);
        tasto(win, Qt::Key_Escape);
        QCOMPARE(win.scena()->polyToDraw->polygon().size(), 3);
        tasto(win, Qt::Key_Escape);
        QCOMPARE(win.scena()->polyToDraw->polygon().size(), 2);
        tasto(win, Qt::Key_Escape);
        QVERIFY(!win.scena()->polyToDraw);
        QVERIFY(!win.scena()->m_faseInserimento);
        QCOMPARE(win.scena()->sceneMode, kDrawPolygon);
        // Counts the raw children instead of using visibili, so a leftover that is hidden or
        // marked deleted would fail here too.
        QCOMPARE(win.currentLayer()->childItems().size(), 0);
        tasto(win, Qt::Key_Escape);
        QCOMPARE(win.scena()->sceneMode, kDrawLine);
        QCOMPARE(win.undoStack->count(), 0);
    }
};

TAVEM_TEST(TestPoligonoDisegnato)

} // namespace
} // namespace tst_poligonodisegnato

#include "tst_poligonodisegnato.moc"
