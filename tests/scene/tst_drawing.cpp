// Drawing segments, walls and openings with the mouse: what each release leaves in the
// drawing and on the undo stack.
#include "core/ctipolucrec.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "tests/scene/disegnoprova.h"
#include "tests/testrunner.h"

#include <QPainterPath>
#include <QTest>
#include <QUndoStack>

#include <cmath>

namespace tst_drawing {
namespace {

// Tolerance in scene units, applied to each axis on its own, so computed coordinates need not
// match bit for bit.
constexpr qreal kVicino = 1e-6;

bool vicini(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < kVicino && std::abs(a.y() - b.y()) < kVicino;
}

// Collects the direct children of the plan that are of type T and still show. An item can remain a
// child after being flagged deleted or hidden, so an empty result does not mean that the plan has
// no children.
template <class T>
QList<T*> visibili(CTipoLucRec* piano)
{
    QList<T*> lista;
    for (QGraphicsItem* figlio : piano->childItems()) {
        auto* e = dynamic_cast<T*>(figlio);
        // The cast gives null for children of other types, so it has to be tested before the item
        // is used.
        if (e && !e->deleted() && e->isVisible())
            lista.append(e);
    }
    return lista;
}

// A wall already in the drawing, recorded as the program records one.
CTipoMurRec* muroEsistente(FinestraDisegno& win, QLineF asse)
{
    // Tests that start from this wall count undo entries afterwards and expect only those of the
    // mouse gesture, so nothing here may add one to the stack.
    auto* m = new CTipoMurRec(win.piano, &win);
    m->setLine(asse);
    m->refreshSelectionPolygon(-1);
    m->setSelectableMovable();
    return m;
}

// Each test builds its own FinestraDisegno, so no drawing, tool mode or undo stack carries over
// from one test or data row to the next.
class TestDrawing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void segmento_data()
    {
        // The mode travels as an int and is cast back in the test. Column names and types must
        // match the QFETCH lines there.
        QTest::addColumn<int>("modo");
        QTest::addColumn<QPointF>("rilascio");
        QTest::addColumn<QPointF>("fine");
        QTest::newRow("free") << int(modoSegmentoLibero) << QPointF(100, 30) << QPointF(100, 30);
        // The orthogonal mode keeps the larger displacement: (100, 30) ends at (100, 0), while
        // (20, 90) in the next row ends at (0, 90).
        QTest::newRow("orthogonal, horizontal") << int(modoSegOrtog) << QPointF(100, 30) << QPointF(100, 0);
        QTest::newRow("orthogonal, vertical") << int(modoSegOrtog) << QPointF(20, 90) << QPointF(0, 90);
    }
    void segmento()
    {
        QFETCH(int, modo);
        QFETCH(QPointF, rilascio);
        QFETCH(QPointF, fine);
        FinestraDisegno win;
        win.modoOperativo = tipoModoOperativo(modo);
        win.scena()->setMode(kDrawLine);
        win.trascina(QPointF(0, 0), rilascio);
        const auto segmenti = visibili<CTipoSegRec>(win.piano);
        // QCOMPARE leaves the test on failure, so first() below is never called on an empty list.
        QCOMPARE(segmenti.size(), 1);
        // The line is stored in item coordinates; mapping both ends to the scene makes the check
        // independent of where the item is positioned.
        const QLineF linea(segmenti.first()->mapToScene(segmenti.first()->line().p1()),
                           segmenti.first()->mapToScene(segmenti.first()->line().p2()));
        QVERIFY(vicini(linea.p1(), QPointF(0, 0)));
        QVERIFY2(vicini(linea.p2(), fine), qPrintable(QStringLiteral("%1 %2").arg(linea.p2().x()).arg(linea.p2().y())));
        QCOMPARE(win.undoStack->count(), 1);
        QVERIFY(!win.scena()->m_faseInserimento);
        // The scene's origin moves to the constrained end, not to the mouse: after a release at
        // (100, 30) in orthogonal mode it is (100, 0).
        QCOMPARE(win.scena()->origPoint(), fine);
        win.undoStack->undo();
        QVERIFY(visibili<CTipoSegRec>(win.piano).isEmpty());
    }

    // A click without a drag leaves nothing, neither in the drawing nor to undo, and
    // does not leave the tool waiting for an insertion that will never end.
    void clicSenzaTrascinamento()
    {
        FinestraDisegno win;
        win.scena()->setMode(kDrawLine);
        win.premi(QPointF(10, 10));
        // For a segment the press alone already records an entry, so the release has to take it
        // back.
        QCOMPARE(win.undoStack->count(), 1);
        win.rilascia(QPointF(10, 10));
        QVERIFY(!win.undoStack->canUndo());
        // An entry that was merely undone would also make canUndo() false but would still be
        // counted, ready for redo. A count of zero shows it is gone.
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(visibili<CTipoSegRec>(win.piano).isEmpty());
        // Stricter than the line above, since this also counts hidden or deleted children.
        QCOMPARE(win.piano->childItems().size(), 0);
        QVERIFY(!win.scena()->segToDraw);
        QVERIFY(!win.scena()->m_faseInserimento);
    }

    void muroOrtogonale()
    {
        FinestraDisegno win;
        win.modoOperativo = modoSegOrtog;
        win.scena()->setMode(kDrawWall);
        win.premi(QPointF(0, 0));
        QVERIFY(win.undoStack->count() == 0); // a wall is recorded only when complete
        win.muovi(QPointF(300, 4));
        win.rilascia(QPointF(300, 4));
        const auto muri = visibili<CTipoMurRec>(win.piano);
        QCOMPARE(muri.size(), 1);
        const QLineF asse = muri.first()->getAxeScene();
        QVERIFY(vicini(asse.p1(), QPointF(0, 0)));
        QVERIFY(vicini(asse.p2(), QPointF(300, 0)));
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->text(0), QStringLiteral("Inserimento Muro"));
        QVERIFY(!win.scena()->murToDraw);
        QVERIFY(!win.scena()->m_faseInserimento);

        win.undoStack->undo();
        QVERIFY(visibili<CTipoMurRec>(win.piano).isEmpty());
        win.undoStack->redo();
        QCOMPARE(visibili<CTipoMurRec>(win.piano).size(), 1);
        QVERIFY(vicini(visibili<CTipoMurRec>(win.piano).first()->getAxeScene().p2(), QPointF(300, 0)));
    }

    void muroTroppoCorto()
    {
        FinestraDisegno win;
        win.scena()->setMode(kDrawWall);
        // The release differs from the press by 0.2 units, so this is a real but tiny drag, and it
        // must be dropped like a plain click.
        win.trascina(QPointF(5, 5), QPointF(5.2, 5));
        QVERIFY(visibili<CTipoMurRec>(win.piano).isEmpty());
        QCOMPARE(win.undoStack->count(), 0);
        QVERIFY(!win.scena()->murToDraw);
        QVERIFY(!win.scena()->m_faseInserimento);
    }

    // A wall whose end lands on another wall's face attaches to that wall's axis, and the
    // join it makes is part of the same undo entry.
    void muroSulFiancoDiUnAltro()
    {
        FinestraDisegno win;
        win.gPOG.aggancioAsse = true;
        win.gPOG.aggancioVertici = true;
        CTipoMurRec* esistente = muroEsistente(win, QLineF(300, -200, 300, 200));
        // The release point is on the near face, short of the axis by spessP(0), so the new end
        // has to be moved to reach x = 300.
        const qreal faccia = 300 - esistente->spessP(0);
        win.scena()->setMode(kDrawWall);
        win.trascina(QPointF(0, 0), QPointF(faccia, 0));
        QCOMPARE(win.undoStack->count(), 1);
        bool sullAsse = false;
        for (CTipoMurRec* m : visibili<CTipoMurRec>(win.piano)) {
            const QLineF a = m->getAxeScene();
            // The new wall is recognised by its start, not by its place in the list. Its end is
            // checked in x only, with a looser tolerance.
            if (vicini(a.p1(), QPointF(0, 0)) && std::abs(a.p2().x() - 300) < 1e-3)
                sullAsse = true;
        }
        QVERIFY(sullAsse);
        win.undoStack->undo();
        const auto rimasti = visibili<CTipoMurRec>(win.piano);
        QCOMPARE(rimasti.size(), 1);
        // The older wall must get its exact axis back, which shows that the undo also reverses
        // what the join did to it.
        QCOMPARE(rimasti.first()->getAxeScene(), QLineF(300, -200, 300, 200));
    }

    void porta_data()
    {
        QTest::addColumn<QPointF>("da");
        QTest::addColumn<QPointF>("a");
        // Both rows cover x from 100 to 180, in opposite directions, and must give the same door:
        // 100 from the wall's start and 80 wide.
        QTest::newRow("along the wall") << QPointF(100, 0) << QPointF(180, 0);
        QTest::newRow("against the wall") << QPointF(180, 0) << QPointF(100, 0);
    }
    // A door dropped on a wall is hosted by it, runs the wall's way from its start and
    // cuts the wall's outline.
    void porta()
    {
        QFETCH(QPointF, da);
        QFETCH(QPointF, a);
        FinestraDisegno win;
        win.gPOX.tipoTracciamentoPorFin = kPFconMouse;
        CTipoMurRec* muro = muroEsistente(win, QLineF(0, 0, 300, 0));
        win.scena()->setMode(kDrawOpening);
        win.trascina(da, a);
        const QVector<CTipoAperturaRec*> aperture = muro->getListOpening();
        QCOMPARE(aperture.size(), 1);
        CTipoAperturaRec* porta = aperture.first();
        QCOMPARE(porta->parentWall(), muro);
        QVERIFY(std::abs(porta->dist_abs_extr_1() - 100) < 1e-6);
        QVERIFY(std::abs(porta->larghezza() - 80) < 1e-6);
        // In the second row the drag starts at x = 180, yet the door's axis must still begin at
        // 100.
        QVERIFY(vicini(porta->getAxeScene().p1(), QPointF(100, 0)));
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->text(0), QStringLiteral("Inserimento Apertura"));
        QPainterPath taglio;
        QList<QLineF> fronte;
        QList<QLineF> retro;
        QList<CColorLineF> linee;
        QList<QPolygonF> poligoni;
        // The call fills all five arguments, but only the outline path is examined.
        muro->contornoConAperture(taglio, fronte, retro, linee, poligoni);
        // x = 140 is the middle of the door and must be cut out. x = 50 lies between the wall's
        // start and the door, and proves that the outline is not simply empty.
        QVERIFY(!taglio.contains(QPointF(140, 0)));
        QVERIFY(taglio.contains(QPointF(50, 0)));
    }

    // Pressing where no wall is makes nothing.
    void portaFuoriDalMuro()
    {
        FinestraDisegno win;
        CTipoMurRec* muro = muroEsistente(win, QLineF(0, 0, 300, 0));
        win.scena()->setMode(kDrawOpening);
        // Same x range as the door test, but 100 units off the wall's axis, so only the distance
        // from the wall makes the difference.
        win.trascina(QPointF(100, 100), QPointF(180, 100));
        QVERIFY(muro->getListOpening().isEmpty());
        QCOMPARE(win.undoStack->count(), 0);
    }
};

TAVEM_TEST(TestDrawing)

} // namespace
} // namespace tst_drawing

#include "tst_drawing.moc"
