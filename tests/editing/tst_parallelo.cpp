// Shift with an arrow offsets the selection parallel to itself by the arrow step: Left
// and Right along each element, Up and Down across it, whatever way it was drawn; walls
// are joined again where they come to stand, and one undo restores everything. The
// offset settings and the expand/shrink dialogs feed the window and the selection.
#include "Dialog/dialogimpostazioneoffset.h"
#include "app/formmainwindow.h"
#include "editing/sub1_unit.h"
#include "tests/editing/finestratrasforma.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QUndoStack>

namespace tst_parallelo {
namespace {

// The expected lines in the data rows are written out for a step of 10; a change here needs those
// rows changed too.
constexpr qreal kPasso = 10;

// sendEvent returns only when the scene has handled the key, so callers can check the plan at
// once.
void shiftFreccia(QGraphicsScene* scena, int tasto)
{
    QKeyEvent e(QEvent::KeyPress, tasto, Qt::ShiftModifier);
    QApplication::sendEvent(scena, &e);
}

// Ends ordered by x, then y: the direction a line was drawn in does not count.
QLineF senzaVerso(QLineF l)
{
    // Pairs compare x first and y only when the x are equal: (100, 0)–(0, 0) becomes (0, 0)–(100,
    // 0), and a vertical line starts at its smaller y.
    if (std::make_pair(l.x1(), l.y1()) > std::make_pair(l.x2(), l.y2()))
        l = QLineF(l.p2(), l.p1());
    return l;
}

// The list keeps the order in which visibili gives the elements. It is not sorted, so the expected
// lists must follow that order.
QList<QLineF> segmentiVisti(CTipoLucRec* piano)
{
    QList<QLineF> linee;
    for (CTipoSegRec* s : visibili<CTipoSegRec>(piano))
        linee.append(senzaVerso(lineaScena(s)));
    return linee;
}

// Every shown wall's axis and faces, ends ordered, sorted.
QList<QList<QLineF>> piantaMuri(CTipoLucRec* piano)
{
    QList<QList<QLineF>> muri;
    for (CTipoMurRec* m : visibili<CTipoMurRec>(piano)) {
        QList<QLineF> linee;
        // Rounding to a millionth removes the small differences that joining and offsetting leave
        // in the coordinates: 299.9999999997 becomes 300. Without it two equal plans could compare
        // as different.
        for (const QLineF& l : {m->getAxeScene(), m->getFrontScene(), m->getBackScene()})
            linee.append(QLineF(std::round(l.x1() * 1e6) / 1e6, std::round(l.y1() * 1e6) / 1e6,
                                std::round(l.x2() * 1e6) / 1e6, std::round(l.y2() * 1e6) / 1e6));
        muri.append(linee);
    }
    // Sorting makes the result independent of the order of the plan's children. The key is the
    // axis with its ends ordered, so a wall's place in the list does not depend on how it was
    // drawn; the stored lines keep their own direction.
    std::sort(muri.begin(), muri.end(), [](const QList<QLineF>& a, const QList<QLineF>& b) {
        const QLineF x = senzaVerso(a.first());
        const QLineF y = senzaVerso(b.first());
        return std::make_tuple(x.x1(), x.y1(), x.x2(), x.y2()) < std::make_tuple(y.x1(), y.y1(), y.x2(), y.y2());
    });
    return muri;
}

class TestParallelo : public QObject
{
    Q_OBJECT

private slots:
    void shiftArrowOffsetsTheSegment_data()
    {
        QTest::addColumn<QLineF>("disegnato");
        QTest::addColumn<int>("tasto");
        QTest::addColumn<QLineF>("atteso");
        QTest::newRow("up, across") << QLineF(0, 0, 100, 0) << int(Qt::Key_Up) << QLineF(0, -10, 100, -10);
        QTest::newRow("down, across") << QLineF(0, 0, 100, 0) << int(Qt::Key_Down) << QLineF(0, 10, 100, 10);
        // Same expected line as the first row, though the segment runs the other way: the offset
        // side comes from the screen, where Up is smaller y, and not from the order of the ends.
        QTest::newRow("up, drawn backwards") << QLineF(100, 0, 0, 0) << int(Qt::Key_Up) << QLineF(0, -10, 100, -10);
        QTest::newRow("right, along") << QLineF(0, 0, 100, 0) << int(Qt::Key_Right) << QLineF(10, 0, 110, 0);
        QTest::newRow("right, drawn backwards")
            << QLineF(100, 0, 0, 0) << int(Qt::Key_Right) << QLineF(10, 0, 110, 0);
        QTest::newRow("left, along") << QLineF(0, 0, 100, 0) << int(Qt::Key_Left) << QLineF(-10, 0, 90, 0);
    }
    void shiftArrowOffsetsTheSegment()
    {
        QFETCH(QLineF, disegnato);
        QFETCH(int, tasto);
        QFETCH(QLineF, atteso);
        FinestraTrasforma win;
        win.gPOF.passoFreccia = kPasso;
        CTipoSegRec* s = win.segmento(disegnato);
        // A locked segment is selected with the other one and must stay at y = 200, both after the
        // key and after the undo.
        CTipoSegRec* bloccato = win.segmento(QLineF(0, 200, 100, 200));
        bloccato->setBloccato(true);
        win.selezionaElementi({s, bloccato});

        shiftFreccia(win.scena(), tasto);
        // The locked segment now comes first because the offset line is a new element, later among
        // the children. After the undo the order is that of creation again.
        QCOMPARE(segmentiVisti(win.piano), (QList<QLineF>{QLineF(0, 200, 100, 200), atteso}));
        // The original is only marked as deleted, so the pointer can still be read, and undo shows
        // the element again.
        QVERIFY(s->deleted());
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Duplicazione parallelo"));
        win.undoStack->undo();
        QCOMPARE(segmentiVisti(win.piano), (QList<QLineF>{senzaVerso(disegnato), QLineF(0, 200, 100, 200)}));
    }

    // Undo suspended: the element itself is offset and nothing is recorded.
    void suspendedUndoOffsetsInPlace()
    {
        FinestraTrasforma win;
        CTipoSolSpezRec* p = win.poligono(QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)}));
        const QPolygonF prima = verticiScena(p);
        win.setSospendiUndoRedo(true);
        // Called directly, with the polygon passed in the list, so neither a key nor a selection
        // is involved. The suspension is switched on just before and off just after, around this
        // one call.
        elaBoraParalleloSelezioneCm({p}, kPasso, false);
        win.setSospendiUndoRedo(false);
        QVERIFY(!p->deleted());
        QVERIFY(verticiScena(p) != prima);
        QCOMPARE(win.undoStack->count(), 0);
    }

    // A wall of a corner offset sideways: it leaves its old corner and the other wall is
    // released; one undo brings both back as they were.
    void wallLeavesItsCornerAndComesBackInOneUndo()
    {
        FinestraTrasforma win;
        win.gPOF.passoFreccia = kPasso;
        CTipoMurRec* orizzontale = win.muro(QLineF(0, 0, 300, 0));
        CTipoMurRec* verticale = win.muro(QLineF(300, 0, 300, 200));
        // The macro gathers whatever the join records into one entry, so the index read below is a
        // clear starting point for counting the offset.
        win.undoStack->beginMacro(QStringLiteral("angolo"));
        CTipoMurRec::fondiMuroNelPiano(verticale);
        win.undoStack->endMacro();
        const int dopoAngolo = win.undoStack->index();
        const QList<QList<QLineF>> prima = piantaMuri(win.piano);
        // The horizontal wall is looked up again among the shown ones, so the test does not depend
        // on the join having kept the same object.
        for (CTipoMurRec* m : visibili<CTipoMurRec>(win.piano)) {
            if (m->getAxeScene().dy() == 0)
                orizzontale = m;
        }
        win.selezionaElementi({orizzontale});

        shiftFreccia(win.scena(), Qt::Key_Up);
        // Moving the wall, releasing the other and joining again must add exactly one entry, or
        // the single undo below could not restore the plan.
        QCOMPARE(win.undoStack->index(), dopoAngolo + 1);
        bool spostato = false;
        for (CTipoMurRec* m : visibili<CTipoMurRec>(win.piano)) {
            const QLineF asse = m->getAxeScene();
            // Up moves the axis from y = 0 to y = -10. The fuzzy comparison is relative, which
            // works because the expected value is not zero.
            spostato = spostato || (asse.dy() == 0 && qFuzzyCompare(asse.y1(), -kPasso));
        }
        QVERIFY(spostato);
        QVERIFY(piantaMuri(win.piano) != prima);

        win.undoStack->undo();
        QCOMPARE(piantaMuri(win.piano), prima);
    }

    // With the parallel mode on the dialog opens on its tab; 40000 repetitions are
    // refused; accepted values reach the window.
    void offsetSettingsDialog()
    {
        FinestraTrasforma win;
        win.gPOF.elaboraParallelo = true;
        win.gPOF.dupOffParalleloCm = 25;
        bool suParallelo = false;
        bool rifiutato = false;
        // The first function works on the dialog that the second one opens. It stores its findings
        // in flags checked afterwards, because a failing QVERIFY inside it would leave only that
        // function, with the dialog still open.
        win.conDialogo(
            [&](QDialog* d) {
                auto* schede = d->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
                auto* parallela = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_tras_parallela"));
                suParallelo = schede->currentWidget()->objectName() == QStringLiteral("tab_2")
                    && d->focusWidget() == parallela && parallela->text() == win.FormatLunghezza().formatReal(25);
                d->findChild<QLineEdit*>(QStringLiteral("lineEdit_N_rip"))->setText(QStringLiteral("40000"));
                QPushButton* ok = d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
                ok->click();
                // A dialog still visible after OK means the value was refused. The same dialog is
                // then corrected and accepted, so the one message counted below belongs to this
                // refusal.
                rifiutato = d->isVisible();
                d->findChild<QLineEdit*>(QStringLiteral("lineEdit_N_rip"))->setText(QStringLiteral("3"));
                d->findChild<QLineEdit*>(QStringLiteral("lineEdit_tras_X"))->setText(QStringLiteral("12"));
                parallela->setText(QStringLiteral("7"));
                ok->click();
            },
            [&] { win.ui->actionImpostazioni_Offset->trigger(); });
        QVERIFY(suParallelo);
        QVERIFY(rifiutato);
        QCOMPARE(win.prompter.avvisi.size(), 1);
        // Compared as a short: 40000 would be past the 32767 that a 16-bit short can hold.
        QCOMPARE(win.gPOX.nRipetiOffset, short(3));
        QCOMPARE(win.gPOG.dupOffXCm, 12.0);
        QCOMPARE(win.gPOF.dupOffParalleloCm, 7.0);
        QVERIFY(win.gPOF.elaboraParallelo);
    }

    // One value for a segment (the y field hidden); negative shrinks; undo restores.
    void expandShrinkTheSelection()
    {
        FinestraTrasforma win;
        CTipoSegRec* s = win.segmento(QLineF(0, 0, 100, 0));
        win.selezionaElementi({s});
        bool unSoloCampo = false;
        win.conDialogo(
            [&](QDialog* d) {
                // isHidden tells whether the field itself was hidden, whereas isVisible would also
                // be false for a field whose parent is not shown.
                unSoloCampo = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_espandi_riduci_valY"))->isHidden();
                d->findChild<QLineEdit*>(QStringLiteral("lineEdit_espandi_riduci"))->setText(QStringLiteral("-20"));
                d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            },
            [&] { win.ui->actionEsapndi_Riduci->trigger(); });
        QVERIFY(unSoloCampo);
        QCOMPARE(win.gPOF.valEspRidGen, -20.0);
        // The value is the change of the whole length, not of each end: 100 - 20 = 80. The same
        // segment is read before and after, so it is changed in place, not replaced as with the
        // arrows.
        QVERIFY(std::abs(lineaScena(s).length() - 80) < 1e-9);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Espandi-Riduci"));
        win.undoStack->undo();
        QVERIFY(std::abs(lineaScena(s).length() - 100) < 1e-9);
    }
};

TAVEM_TEST(TestParallelo)

} // namespace
} // namespace tst_parallelo

#include "tst_parallelo.moc"
