// The segment compaction: what fuses and what stays apart, the cells agreeing with the
// scan of every pair, and the command on the drawing: its dialog, its counts, its one
// undo entry, and Escape, which stops it with the drawing untouched.
#include "Dialog/dialoginsparamcompattazione.h"
#include "app/formmainwindow.h"
#include "editing/compattazione.h"
#include "editing/sub1_unit.h"
#include "tests/editing/finestratrasforma.h"
#include "tests/editing/lineecompattazione.h"
#include "tests/testrunner.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

namespace tst_compattazione {
namespace {

// The lines left after a compaction, each with its ends in a fixed order, sorted.
QList<QLineF> rimaste(const QList<QLineFEx>& linee, const QList<bool>& cancellate)
{
    QList<QLineF> esito;
    for (int i = 0; i < linee.size(); ++i) {
        // The two lists run in parallel: the flag at i tells whether record i was dropped, so
        // cancellate needs at least as many entries as linee.
        if (cancellate.at(i))
            continue;
        QLineF l = linee.at(i).linea();
        // Ends compare by x, then by y: (200,0)-(100,0) becomes (100,0)-(200,0), and a vertical
        // line starts at its smaller y. A fused line may come out drawn either way and still
        // match.
        if (std::make_pair(l.x1(), l.y1()) > std::make_pair(l.x2(), l.y2()))
            l = QLineF(l.p2(), l.p1());
        // Rounding to six decimals comes before the sort, which compares exactly. Otherwise an x
        // of 1e-13 would sort after an x of 0 and pair up the wrong lines.
        esito.append(QLineF(std::round(l.x1() * 1e6) / 1e6, std::round(l.y1() * 1e6) / 1e6,
                            std::round(l.x2() * 1e6) / 1e6, std::round(l.y2() * 1e6) / 1e6));
    }
    std::sort(esito.begin(), esito.end(), [](const QLineF& a, const QLineF& b) {
        return std::make_tuple(a.x1(), a.y1(), a.x2(), a.y2()) < std::make_tuple(b.x1(), b.y1(), b.x2(), b.y2());
    });
    return esito;
}

QLineF ruotata(qreal lunghezza, qreal gradi, QPointF da)
{
    // setAngle keeps the start and the length and turns counter-clockwise on screen, so y
    // decreases: 100 long at 1.5 degrees from (100, 0) ends near (199.97, -2.62).
    QLineF l(da, da + QPointF(lunghezza, 0));
    l.setAngle(gradi);
    return l;
}

// The shown segments' lines, each with its ends ordered by x.
QList<QLineF> visibiliInScena(CTipoLucRec* piano)
{
    QList<QLineF> linee;
    for (CTipoSegRec* s : visibili<CTipoSegRec>(piano)) {
        const QLineF l = lineaScena(s);
        // A vertical line keeps its drawn direction, and the list stays in the order visibili
        // gives. Callers here compare either its size or a single line, so neither matters to
        // them.
        linee.append(l.x1() <= l.x2() ? l : QLineF(l.p2(), l.p1()));
    }
    return linee;
}

// The first two tests run compattaLinee on bare records, with no window. The others go through the
// window, by its action, its button slot or a direct call of EseguiCompattazioneSegmenti, and look
// at the segments shown and the undo stack.
class TestCompattazione : public QObject
{
    Q_OBJECT

private slots:
    void fusesWhatTheOptionsAllow_data()
    {
        QTest::addColumn<QList<QLineF>>("segmenti");
        QTest::addColumn<bool>("punti");
        QTest::addColumn<bool>("sovrapposti");
        QTest::addColumn<bool>("contigui");
        QTest::addColumn<qreal>("angolo");
        QTest::addColumn<QList<QLineF>>("attese");
        // Both lie on y = x and share the stretch from (50,50) to (100,100). Their facing ends are
        // about 70.7 cm apart, far too much for the end-to-end join, so the second row leaves them
        // as they are.
        const QList<QLineF> diagonali{QLineF(0, 0, 100, 100), QLineF(50, 50, 150, 150)};
        QTest::newRow("overlapping collinear fuse end to end")
            << diagonali << false << true << false << 1.0 << QList<QLineF>{QLineF(0, 0, 150, 150)};
        QTest::newRow("overlap needs its phase") << diagonali << false << false << true << 1.0 << diagonali;
        // Given out of order, with one pair of ends overlapping by 0.5 and the other leaving a gap
        // of 0.5. A single line from 0 to 300 takes two joins, so a fused piece must be able to
        // fuse again.
        QTest::newRow("a chain of pieces 0.5 cm apart")
            << QList<QLineF>{QLineF(200.5, 0, 300, 0), QLineF(0, 0, 100, 0), QLineF(99.5, 0, 200, 0)} << false
            << false << true << 1.0 << QList<QLineF>{QLineF(0, 0, 300, 0)};
        QTest::newRow("1.5 degrees at a tolerance of 1 stay apart")
            << QList<QLineF>{QLineF(0, 0, 100, 0), ruotata(100, 1.5, QPointF(100, 0))} << false << false << true
            << 1.0 << QList<QLineF>{QLineF(0, 0, 100, 0), ruotata(100, 1.5, QPointF(100, 0))};
        // The joined line runs between the two outer ends, so the slight corner at (100, 0)
        // disappears.
        QTest::newRow("1.5 degrees at a tolerance of 2 join")
            << QList<QLineF>{QLineF(0, 0, 100, 0), ruotata(100, 1.5, QPointF(100, 0))} << false << false << true
            << 2.0 << QList<QLineF>{QLineF(QPointF(0, 0), ruotata(100, 1.5, QPointF(100, 0)).p2())};
        // The directions differ by 180 degrees, yet the pieces share an axis: the angle test must
        // not depend on which way a segment was drawn.
        QTest::newRow("drawn against each other, end to end")
            << QList<QLineF>{QLineF(0, 0, 100, 0), QLineF(200, 0, 100, 0)} << false << false << true << 1.0
            << QList<QLineF>{QLineF(0, 0, 200, 0)};
        // The bound is strict: 101 - 100 = 1 is not less than 1, so the pieces stay apart.
        QTest::newRow("ends 1 cm apart are not closer than 1")
            << QList<QLineF>{QLineF(0, 0, 100, 0), QLineF(101, 0, 200, 0)} << false << false << true << 1.0
            << QList<QLineF>{QLineF(0, 0, 100, 0), QLineF(101, 0, 200, 0)};
        // Dropped first, the point cannot take part in a join.
        QTest::newRow("a point among segments")
            << QList<QLineF>{QLineF(100, 0, 100, 0), QLineF(0, 0, 100, 0), QLineF(300, 0, 400, 0)} << true << true
            << true << 1.0 << QList<QLineF>{QLineF(0, 0, 100, 0), QLineF(300, 0, 400, 0)};
    }
    void fusesWhatTheOptionsAllow()
    {
        QFETCH(QList<QLineF>, segmenti);
        QFETCH(bool, punti);
        QFETCH(bool, sovrapposti);
        QFETCH(bool, contigui);
        QFETCH(qreal, angolo);
        QFETCH(QList<QLineF>, attese);
        for (const auto scansione : {ScansioneCompattazione::Indicizzata, ScansioneCompattazione::Coppie}) {
            ParametriCompattazione parametri;
            parametri.anchePunti = punti;
            parametri.ancheSovrapposti = sovrapposti;
            parametri.ricongiungi = contigui;
            parametri.angCoass = angolo;
            // compattaLinee works on the list it is given, so each scan starts from freshly built
            // records.
            QList<QLineFEx> linee = recordCompattazione(segmenti);
            QList<bool> cancellate;
            QVERIFY(compattazione::compattaLinee(linee, cancellate, parametri, {}, scansione));
            // The expected lines pass through rimaste too, with a list of flags that are all
            // false, so both sides get the same end order, rounding and sorting.
            QCOMPARE(rimaste(linee, cancellate), rimaste(recordCompattazione(attese), QList<bool>(attese.size())));
        }
    }

    // The cells must reach every pair the tests can fuse, in the pair scan's order: the
    // same records come out, with the same flags.
    void cellsAgreeWithEveryPair_data()
    {
        QTest::addColumn<quint32>("seme");
        QTest::addColumn<qreal>("distanza");
        QTest::addColumn<qreal>("angolo");
        QTest::newRow("defaults") << 1u << 1.0 << 1.0;
        QTest::newRow("wide tolerances") << 2u << 40.0 << 8.0;
        QTest::newRow("no distance") << 3u << 0.0 << 1.0;
    }
    void cellsAgreeWithEveryPair()
    {
        QFETCH(quint32, seme);
        QFETCH(qreal, distanza);
        QFETCH(qreal, angolo);
        const DisegnoCompattazione d = disegnoCompattazione(12, 20, 400, seme);
        ParametriCompattazione parametri;
        parametri.anchePunti = parametri.ancheSovrapposti = parametri.ricongiungi = true;
        parametri.precCm = distanza;
        parametri.angCoass = angolo;
        QList<QLineFEx> celle = recordCompattazione(d.segmenti);
        // The copy is taken before either run, because the first one changes celle; both scans
        // must start from the same records.
        QList<QLineFEx> coppie = celle;
        QList<bool> cancellateCelle;
        QList<bool> cancellateCoppie;
        compattazione::compattaLinee(celle, cancellateCelle, parametri, {}, ScansioneCompattazione::Indicizzata);
        compattazione::compattaLinee(coppie, cancellateCoppie, parametri, {}, ScansioneCompattazione::Coppie);
        // Fused lines are appended to the records. Without this growth nothing would have fused,
        // and the two scans would agree without having been tested.
        QVERIFY(celle.size() > d.segmenti.size());
        QCOMPARE(celle.size(), coppie.size());
        // Flags and lines are compared position by position, without sorting, so fusing the same
        // pairs in another order would fail as well.
        QCOMPARE(cancellateCelle, cancellateCoppie);
        for (int i = 0; i < celle.size(); ++i)
            QCOMPARE(celle.at(i).linea(), coppie.at(i).linea());
    }

    // Through the command: the new segment takes the first segment's pen, is selected,
    // the counts are told, and undo and redo swap the drawings in one entry.
    void commandCompactsTheFloorInOneEntry()
    {
        FinestraTrasforma win;
        win.pnAtt = int(win.mainHdl.indexOf(win.piano));
        CTipoSegRec* primo = win.segmento(QLineF(0, 0, 100, 100));
        CTipoSegRec* secondo = win.segmento(QLineF(50, 50, 150, 150));
        CTipoSegRec* altrove = win.segmento(QLineF(0, 300, 100, 300));
        // Two different colours, so that the pen check further down can tell which of the two
        // segments the new one copied.
        primo->setColorItem(Qt::red);
        secondo->setColorItem(Qt::blue);
        const bool visto = win.conDialogo(
            [](QDialog* d) {
                // The box is cleared before the confirming click because a red and a blue segment
                // are meant to fuse here.
                d->findChild<QCheckBox*>(QStringLiteral("checkBox_solo_omogenei"))->setChecked(false);
                d->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
            },
            [&] { win.ui->actionCompattai_coassiali_segment->trigger(); });
        QVERIFY(visto);
        QVERIFY(!win.selezionaTutto);
        // Three segments become two: one fewer out of three is 33.3333 %.
        QCOMPARE(win.prompter.avvisi,
                 QStringList{QStringLiteral("N° Segmenti iniziali:3\n\nN° Segmenti finali:2\n\nCompressione:33.3333 %")});
        const QList<CTipoSegRec*> dopo = visibili<CTipoSegRec>(win.piano);
        QCOMPARE(dopo.size(), 2);
        QVERIFY(dopo.contains(altrove));
        // Two segments are shown and altrove is one of them, so the other index holds the new one.
        CTipoSegRec* nuovo = dopo.at(dopo.at(0) == altrove ? 1 : 0);
        QVERIFY(nuovo != primo && nuovo != secondo);
        QCOMPARE(lineaScena(nuovo), QLineF(0, 0, 150, 150));
        QCOMPARE(nuovo->pen().color(), QColor(Qt::red));
        QVERIFY(nuovo->isSelected());
        // The replaced segments are flagged as deleted but still exist, which is what lets undo
        // show them again and keeps these pointers usable.
        QVERIFY(primo->deleted() && secondo->deleted());

        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Compatta segmenti coassiali"));
        win.undoStack->undo();
        QCOMPARE(visibili<CTipoSegRec>(win.piano).size(), 3);
        QVERIFY(!primo->deleted() && primo->isVisible() && nuovo->deleted());
        win.undoStack->redo();
        QCOMPARE(visibiliInScena(win.piano).size(), 2);
        QVERIFY(primo->deleted() && !nuovo->deleted() && nuovo->isVisible());
    }

    // A distance or angle the parser refuses keeps the dialog open and compacts nothing.
    void refusedParameterKeepsTheDialog_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("testo");
        QTest::newRow("negative distance") << QStringLiteral("lineEdit_max_dist_estremi") << QStringLiteral("-1");
        QTest::newRow("angle not a number") << QStringLiteral("lineEdit_angolo_tolleranza") << QStringLiteral("x");
    }
    void refusedParameterKeepsTheDialog()
    {
        QFETCH(QString, campo);
        QFETCH(QString, testo);
        FinestraTrasforma win;
        win.pnAtt = int(win.mainHdl.indexOf(win.piano));
        win.segmento(QLineF(0, 0, 100, 0));
        // The gap of 0.5 is one the other tests join at a distance of 1, so two segments still
        // shown at the end mean that no compaction ran.
        win.segmento(QLineF(100.5, 0, 200, 0));
        bool aperto = false;
        win.conDialogo(
            [&](QDialog* d) {
                d->findChild<QLineEdit*>(campo)->setText(testo);
                d->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
                // Visibility is read inside the callback, right after the click. Since aperto
                // starts as false, a dialog that never appears fails the test too.
                aperto = d->isVisible();
            },
            [&] { win.on_toolButton_compatta_segmenti_clicked(); });
        QVERIFY(aperto);
        QCOMPARE(win.prompter.avvisi.size(), 1);
        QCOMPARE(visibili<CTipoSegRec>(win.piano).size(), 2);
        QCOMPARE(win.undoStack->count(), 0);
    }

    // Escape seen at the first step: Yes stops with the drawing as it was and no entry;
    // No goes on. The flag is cleared whatever the answer.
    void escapeStopsOnlyWhenConfirmed_data()
    {
        QTest::addColumn<bool>("risposta");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void escapeStopsOnlyWhenConfirmed()
    {
        QFETCH(bool, risposta);
        FinestraTrasforma win;
        QList<QLineFEx> linee;
        for (const QLineF& l : {QLineF(0, 0, 100, 0), QLineF(99.5, 0, 200, 0), QLineF(200.5, 0, 300, 0)})
            linee.append(win.segmento(l)->getLineaExScene());
        win.prompter.risposta = risposta;
        // The flag is raised before the call, so the compaction finds it set as soon as it looks.
        // The prompter's answer has to be in place by then.
        win.setIsEscapePressed(true);
        EseguiCompattazioneSegmenti(qApp, &win, linee, false, true, true, true, 1, 1, true, true);
        // Exactly one question, also after No: clearing the flag keeps the later steps from asking
        // again.
        QCOMPARE(win.prompter.domande, QStringList{QStringLiteral("Vuoi interrompere il processo di compattazione?")});
        QVERIFY(!win.isEscapePressed());
        if (risposta) {
            QCOMPARE(visibiliInScena(win.piano).size(), 3);
            QCOMPARE(win.undoStack->count(), 0);
        } else {
            // Ends at 100 and 99.5, then at 200 and 200.5, are each 0.5 apart, so going on leaves
            // one line from 0 to 300.
            QCOMPARE(visibiliInScena(win.piano), QList<QLineF>{QLineF(0, 0, 300, 0)});
            QCOMPARE(win.undoStack->count(), 1);
        }
    }

    // Undo suspended (the bucket fill's call): compacted, nothing recorded.
    void suspendedUndoCompactsWithoutEntry()
    {
        FinestraTrasforma win;
        QList<QLineFEx> linee;
        for (const QLineF& l : {QLineF(0, 0, 100, 0), QLineF(100, 0, 200, 0)})
            linee.append(win.segmento(l)->getLineaExScene());
        // Suspended just around the call. The drawing must still change, so the test checks the
        // fused line as well as the empty stack.
        win.setSospendiUndoRedo(true);
        EseguiCompattazioneSegmenti(qApp, &win, linee, true, true, false, false, 1, 1, true, false);
        win.setSospendiUndoRedo(false);
        QCOMPARE(visibiliInScena(win.piano), QList<QLineF>{QLineF(0, 0, 200, 0)});
        QCOMPARE(win.undoStack->count(), 0);
    }
};

TAVEM_TEST(TestCompattazione)

} // namespace
} // namespace tst_compattazione

#include "tst_compattazione.moc"
