// Fitting segments to a reference line, swapping the sides of walls, and copying a
// floor into another.
#include "app/formmainwindow.h"
#include "editing/sub1_unit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipopixmaprec.h"
#include "tests/editing/finestratrasforma.h"
#include "tests/testrunner.h"

#include <QPushButton>
#include <QTest>
#include <QUndoStack>

namespace tst_trimmuri {
namespace {

// Where the opening stands along the wall's axis, in scene x (walls drawn along x).
std::pair<qreal, qreal> campata(const CTipoMurRec* m, const CTipoAperturaRec* a)
{
    const QLineF asse = m->getAxeScene();
    const qreal da = asse.pointAt(a->dist_abs_extr_1() / asse.length()).x();
    const qreal a_ = asse.pointAt((a->dist_abs_extr_1() + a->larghezza()) / asse.length()).x();
    return {std::round(std::min(da, a_) * 1e6) / 1e6, std::round(std::max(da, a_) * 1e6) / 1e6};
}

class TestTrimMuri : public QObject
{
    Q_OBJECT

private slots:
    // The end nearer to the line meets it: cut back or lengthened; equal distances move
    // the second end; a parallel segment stays. Two line changes a segment, one entry.
    void trimMovesTheNearerEnd_data()
    {
        QTest::addColumn<QLineF>("riferimento");
        QTest::addColumn<QLineF>("atteso");
        // A reference that meets nothing changes nothing and leaves no entry.
        QTest::addColumn<int>("voci");
        QTest::newRow("crossing, first end nearer") << QLineF(30, -50, 30, 50) << QLineF(30, 0, 100, 0) << 1;
        QTest::newRow("beyond, second end nearer") << QLineF(130, -50, 130, 50) << QLineF(0, 0, 130, 0) << 1;
        QTest::newRow("equally far") << QLineF(50, -50, 50, 50) << QLineF(0, 0, 50, 0) << 1;
        QTest::newRow("parallel") << QLineF(0, 20, 100, 20) << QLineF(0, 0, 100, 0) << 0;
        QTest::newRow("slanted") << QLineF(130, -50, 150, 50) << QLineF(0, 0, 140, 0) << 1;
    }
    void trimMovesTheNearerEnd()
    {
        QFETCH(QLineF, riferimento);
        QFETCH(QLineF, atteso);
        FinestraTrasforma win;
        CTipoSegRec* s = win.segmento(QLineF(0, 0, 100, 0));
        CTipoSolSpezRec* p = win.poligono(QPolygonF({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10)}));
        const QPolygonF poligono = verticiScena(p);
        subTrimSegmenti(riferimento, {s, p}, &win);
        QVERIFY(vicini(lineaScena(s).p1(), atteso.p1(), 1e-9));
        QVERIFY(vicini(lineaScena(s).p2(), atteso.p2(), 1e-9));
        QCOMPARE(verticiScena(p), poligono);
        QTEST(win.undoStack->count(), "voci");
        if (win.undoStack->count() == 0)
            return;
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Adeguamento segmenti"));
        win.undoStack->undo();
        QCOMPARE(lineaScena(s), QLineF(0, 0, 100, 0));
    }

    // From the tool: the selected segments meet the segment clicked.
    void trimToolFitsTheSelectionToTheClickedSegment()
    {
        FinestraTrasforma win;
        CTipoSegRec* s = win.segmento(QLineF(0, 0, 100, 0));
        win.segmento(QLineF(130, -50, 130, 50));
        win.selezionaElementi({s});
        win.ui->actionAdegua_segmenti_su_allineamento->trigger();
        win.premi(QPointF(130, 30));
        win.rilascia(QPointF(130, 30));
        QVERIFY(vicini(lineaScena(s).p2(), QPointF(130, 0), 1e-9));
        QCOMPARE(win.undoStack->count(), 1);
    }

    // A 500 cm wall with an opening 100 from its first end, 80 wide: after the swap the
    // opening is 320 from the new first end and stands where it stood; swapping again,
    // or undoing, gives the wall back.
    void swappingSidesKeepsTheOpenings()
    {
        FinestraTrasforma win;
        CTipoMurRec* m = win.muro(QLineF(0, 0, 500, 0));
        m->setSpessP(10, 20);
        m->refreshSelectionPolygon(-1);
        CTipoAperturaRec* a = m->addOpeningNew(100, 80, win.defaultOpening());
        m->updateOpening();
        const QLineF asse = m->getAxeScene();
        const QLineF fronte = m->getFrontScene();
        const QLineF retro = m->getBackScene();
        const auto posto = campata(m, a);
        win.selezionaElementi({m});

        win.findChild<QPushButton*>(QStringLiteral("pushButton_invertimuro"))->click();
        QVERIFY(vicini(m->getAxeScene().p1(), asse.p2()));
        QVERIFY(vicini(m->getAxeScene().p2(), asse.p1()));
        QVERIFY(vicini(m->getFrontScene().p1(), retro.p1()) && vicini(m->getFrontScene().p2(), retro.p2()));
        QVERIFY(vicini(m->getBackScene().p1(), fronte.p1()) && vicini(m->getBackScene().p2(), fronte.p2()));
        QCOMPARE(a->dist_abs_extr_1(), 320.0);
        QCOMPARE(campata(m, a), posto);
        QCOMPARE(win.undoStack->count(), 1);

        win.undoStack->undo();
        QVERIFY(vicini(m->getAxeScene().p1(), asse.p1()) && vicini(m->getAxeScene().p2(), asse.p2()));
        QVERIFY(vicini(m->getFrontScene().p1(), fronte.p1()) && vicini(m->getFrontScene().p2(), fronte.p2()));
        QCOMPARE(a->dist_abs_extr_1(), 100.0);
        QCOMPARE(campata(m, a), posto);
        win.undoStack->redo();
        switchWalls(&win);
        QVERIFY(vicini(m->getAxeScene().p1(), asse.p1()) && vicini(m->getAxeScene().p2(), asse.p2()));
        QVERIFY(vicini(m->getBackScene().p1(), retro.p1()) && vicini(m->getBackScene().p2(), retro.p2()));
        QCOMPARE(a->dist_abs_extr_1(), 100.0);
    }

    // Without a wall selected nothing changes and nothing is recorded.
    void swappingWithoutWallsDoesNothing()
    {
        FinestraTrasforma win;
        CTipoSegRec* s = win.segmento(QLineF(0, 0, 100, 0));
        win.selezionaElementi({s});
        switchWalls(&win);
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(lineaScena(s), QLineF(0, 0, 100, 0));
    }

    // Deleted elements and kinds without a copy stay behind; the copies keep their
    // attributes and add to what the target floor has; the source is untouched.
    void floorCopyTakesTheLiveElements()
    {
        FinestraTrasforma win;
        CTipoSegRec* vivo = win.segmento(QLineF(0, 0, 100, 50));
        vivo->setColorItem(Qt::red);
        CTipoSegRec* cancellato = win.segmento(QLineF(0, 0, 10, 0));
        cancellato->setDeleted(true);
        auto* immagine = new CTipoPixmapRec(QPixmap(4, 4), win.piano);
        immagine->setMyDocument(&win);
        auto* destinazione = new CTipoLucRec;
        destinazione->setMyDocument(&win);
        win.scena()->addItem(destinazione);
        win.segmento(QLineF(0, 300, 50, 300), destinazione);
        const int sorgente = int(win.piano->childItems().size());

        duplicateLayer(win.piano, destinazione);
        const QList<CTipoSegRec*> copiati = visibili<CTipoSegRec>(destinazione);
        QCOMPARE(copiati.size(), 2);
        QCOMPARE(lineaScena(copiati.last()), QLineF(0, 0, 100, 50));
        QCOMPARE(copiati.last()->pen().color(), QColor(Qt::red));
        QCOMPARE(copiati.last()->myDocument(), static_cast<MainWindow*>(&win));
        for (QGraphicsItem* figlio : destinazione->childItems())
            QVERIFY(!dynamic_cast<CTipoPixmapRec*>(figlio));
        QCOMPARE(int(win.piano->childItems().size()), sorgente);
        QCOMPARE(win.undoStack->count(), 0);
    }
};

TAVEM_TEST(TestTrimMuri)

} // namespace
} // namespace tst_trimmuri

#include "tst_trimmuri.moc"
