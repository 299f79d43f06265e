// Duplicate and process as a user runs them from the menu: copies moved by the offsets,
// each pass copying the last one's copies, the last pass selected; a process moving the
// selection by all its steps at once; each command one undo entry, nothing recorded when
// there is nothing to do.
#include "Dialog/dialogduplicaelementi.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/trasformazioneblocco.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "scene/scene.h"
#include "tests/editing/finestratrasforma.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QMetaObject>
#include <QScopedValueRollback>
#include <QTest>
#include <QTransform>
#include <QUndoStack>

#include <algorithm>
#include <tuple>

namespace tst_duplica {
namespace {

// The elements stand on the active floor, where the commands put their copies.
class FinestraDuplica : public FinestraTrasforma
{
public:
    FinestraDuplica() { pnAtt = int(mainHdl.indexOf(piano)); }
};

const QString kNienteSelezionato = QStringLiteral("Attenzione! Non ci sono elementi selezionati!");

bool primaLinea(const QLineF& a, const QLineF& b)
{
    return std::make_tuple(a.x1(), a.y1(), a.x2(), a.y2()) < std::make_tuple(b.x1(), b.y1(), b.x2(), b.y2());
}

// Lines compared as sets of segments, whichever end comes first, each rounded away from
// the noise of a turn.
QList<QLineF> ordinate(QList<QLineF> linee)
{
    for (QLineF& l : linee) {
        const auto r = [](qreal v) { return qRound(v * 1e6) / 1e6 + 0.0; };
        l = QLineF(r(l.x1()), r(l.y1()), r(l.x2()), r(l.y2()));
        if (primaLinea(QLineF(l.p2(), l.p1()), l))
            l = QLineF(l.p2(), l.p1());
    }
    std::sort(linee.begin(), linee.end(), primaLinea);
    return linee;
}

QList<QLineF> segmentiSelezionati(FinestraTrasforma& win)
{
    QList<QLineF> linee;
    for (QGraphicsItem* item : win.scena()->selectedItems()) {
        if (auto* s = dynamic_cast<CTipoSegRec*>(item))
            linee.append(lineaScena(s));
    }
    return linee;
}

QList<QLineF> segmentiDi(CTipoLucRec* piano)
{
    QList<QLineF> linee;
    for (CTipiElementi* e : piano->listItem()) {
        if (auto* s = dynamic_cast<CTipoSegRec*>(e); s && s->isVisible())
            linee.append(lineaScena(s));
    }
    return linee;
}

// Where the standing openings of `muro` start along it, in order.
QList<qreal> inizioAperture(CTipoMurRec* muro)
{
    QList<qreal> inizi;
    for (CTipoAperturaRec* a : muro->getListOpening()) {
        if (!a->deleted() && a->isVisible())
            inizi.append(a->dist_abs_extr_1());
    }
    std::sort(inizi.begin(), inizi.end());
    return inizi;
}

void seleziona(FinestraTrasforma& win, const QList<QGraphicsItem*>& items)
{
    QScopedValueRollback<bool> tutti(win.selezionaTutto, true);
    win.scena()->clearSelection();
    for (QGraphicsItem* item : items)
        item->setSelected(true);
    win.m_statoSelezione = win.verificaSelezione(false);
}

void impostaOffset(MainWindow& win, bool attivo, qreal x, qreal y, qreal angolo, int ripetizioni)
{
    win.gPOG.offsetAttivo = attivo;
    win.gPOG.dupOffXCm = x;
    win.gPOG.dupOffYCm = y;
    win.gPOG.dupOffZCm = 0;
    win.gPOG.dupOffAng = angolo;
    win.gPOF.dupOffParalleloCm = 0;
    win.gPOF.elaboraParallelo = false;
    win.gPOX.nRipetiOffset = short(ripetizioni);
    win.gPOX.origineLocale = false;
}

class TestDuplica : public QObject
{
    Q_OBJECT

private slots:
    void duplicateCopiesTheLastPass_data()
    {
        QTest::addColumn<bool>("attivo");
        QTest::addColumn<qreal>("x");
        QTest::addColumn<qreal>("y");
        QTest::addColumn<qreal>("angolo");
        QTest::addColumn<int>("ripetizioni");
        QTest::addColumn<QList<QLineF>>("copie");
        QTest::addColumn<QList<QLineF>>("selezionate");
        QTest::newRow("three passes of 100 along x")
            << true << 100.0 << 0.0 << 0.0 << 3
            << QList<QLineF>{{100, 0, 150, 0}, {200, 0, 250, 0}, {300, 0, 350, 0}}
            << QList<QLineF>{{300, 0, 350, 0}};
        QTest::newRow("offsets off: on top of the source")
            << false << 100.0 << 40.0 << 90.0 << 1 << QList<QLineF>{{0, 0, 50, 0}} << QList<QLineF>{{0, 0, 50, 0}};
        // The y typed grows upwards, the scene's downwards.
        QTest::newRow("y upwards") << true << 0.0 << 40.0 << 0.0 << 1 << QList<QLineF>{{0, -40, 50, -40}}
                                   << QList<QLineF>{{0, -40, 50, -40}};
        QTest::newRow("half turn about the origin, twice")
            << true << 0.0 << 0.0 << 180.0 << 2 << QList<QLineF>{{0, 0, -50, 0}, {0, 0, 50, 0}}
            << QList<QLineF>{{0, 0, 50, 0}};
    }

    void duplicateCopiesTheLastPass()
    {
        QFETCH(bool, attivo);
        QFETCH(qreal, x);
        QFETCH(qreal, y);
        QFETCH(qreal, angolo);
        QFETCH(int, ripetizioni);
        QFETCH(QList<QLineF>, copie);
        QFETCH(QList<QLineF>, selezionate);
        FinestraDuplica win;
        CTipoSegRec* sorgente = win.segmento(QLineF(0, 0, 50, 0));
        seleziona(win, {sorgente});
        impostaOffset(win, attivo, x, y, angolo, ripetizioni);

        win.ui->actionDuplica->trigger();
        QCOMPARE(win.prompter.avvisi, QStringList());
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Duplica"));
        QList<QLineF> attese = copie;
        attese.append(QLineF(0, 0, 50, 0));
        QCOMPARE(ordinate(segmentiDi(win.piano)), ordinate(attese));
        QCOMPARE(ordinate(segmentiSelezionati(win)), ordinate(selezionate));
        QCOMPARE(lineaScena(sorgente), QLineF(0, 0, 50, 0));
        // The offsets are read, never written.
        QCOMPARE(win.gPOG.dupOffXCm, x);
        QCOMPARE(int(win.gPOX.nRipetiOffset), ripetizioni);

        win.undoStack->undo();
        QCOMPARE(segmentiDi(win.piano), QList<QLineF>{QLineF(0, 0, 50, 0)});
        win.undoStack->redo();
        QCOMPARE(ordinate(segmentiDi(win.piano)), ordinate(attese));
    }

    // Process: the sources go, their copies stand moved by every step at once; one undo
    // brings the sources back.
    void processMovesByAllStepsInOneEntry()
    {
        FinestraDuplica win;
        CTipoSegRec* a = win.segmento(QLineF(0, 0, 50, 0));
        CTipoSegRec* b = win.segmento(QLineF(0, 100, 0, 150));
        seleziona(win, {a, b});
        impostaOffset(win, true, 50, 0, 0, 2);

        win.ui->actionElabora->trigger();
        QCOMPARE(win.prompter.avvisi, QStringList());
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Elabora"));
        const QList<QLineF> spostati{{100, 0, 150, 0}, {100, 100, 100, 150}};
        QCOMPARE(ordinate(segmentiDi(win.piano)), ordinate(spostati));
        QCOMPARE(ordinate(segmentiSelezionati(win)), ordinate(spostati));
        QVERIFY(a->deleted() && !a->isVisible());

        win.undoStack->undo();
        QCOMPARE(ordinate(segmentiDi(win.piano)), ordinate({{0, 0, 50, 0}, {0, 100, 0, 150}}));
        QVERIFY(!a->deleted() && a->isVisible());
    }

    // Two openings of one wall selected without it: each copy slides along the wall by its
    // own width and the widths copied before it; the copies are one undo entry.
    void openingsAloneSlideAlongTheirWall()
    {
        FinestraDuplica win;
        CTipoMurRec* muro = win.muro(QLineF(0, 0, 600, 0));
        CTipoAperturaRec* a = muro->addOpeningNew(50, 60, win.defaultOpening());
        CTipoAperturaRec* b = muro->addOpeningNew(300, 40, win.defaultOpening());
        QVERIFY(a && b);
        muro->updateOpening();
        seleziona(win, {a, b});
        impostaOffset(win, true, 0, 0, 0, 1);
        // The copies slide in the order the selection lists the openings.
        const QList<CTipiElementi*> ordine = win.selezioneDaDuplicare();
        QCOMPARE(ordine.size(), 2);
        const bool primaA = ordine.first() == a;
        QList<qreal> attese{50, 300, primaA ? 50 + 60.0 : 50 + 100.0, primaA ? 300 + 100.0 : 300 + 40.0};
        std::sort(attese.begin(), attese.end());

        win.ui->actionDuplica->trigger();
        QCOMPARE(win.prompter.avvisi, QStringList());
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Duplica"));
        QCOMPARE(inizioAperture(muro), attese);
        win.undoStack->undo();
        QCOMPARE(inizioAperture(muro), (QList<qreal>{50, 300}));
        win.undoStack->redo();
        QCOMPARE(inizioAperture(muro), attese);
    }

    // Nothing to do is told when nothing is selected, and leaves no undo entry; no pass to
    // make, or a process with the offsets off, does nothing and says nothing.
    void nothingToDoRecordsNothing_data()
    {
        QTest::addColumn<QString>("azione");
        QTest::addColumn<bool>("selezione");
        QTest::addColumn<bool>("attivo");
        QTest::addColumn<int>("ripetizioni");
        QTest::addColumn<QStringList>("avvisi");
        QTest::newRow("duplicate, nothing selected") << "actionDuplica" << false << true << 1
                                                     << QStringList{kNienteSelezionato};
        QTest::newRow("duplicate, no pass") << "actionDuplica" << true << true << 0 << QStringList();
        QTest::newRow("process, nothing selected") << "actionElabora" << false << true << 1
                                                   << QStringList{kNienteSelezionato};
        QTest::newRow("process, offsets off") << "actionElabora" << true << false << 1 << QStringList();
    }

    void nothingToDoRecordsNothing()
    {
        QFETCH(QString, azione);
        QFETCH(bool, selezione);
        QFETCH(bool, attivo);
        QFETCH(int, ripetizioni);
        QFETCH(QStringList, avvisi);
        FinestraDuplica win;
        CTipoSegRec* s = win.segmento(QLineF(0, 0, 50, 0));
        if (selezione)
            seleziona(win, {s});
        impostaOffset(win, attivo, 100, 0, 0, ripetizioni);
        // Called as the grouping calls it: the menu greys the entries out while nothing
        // is selected.
        auto* comando = win.findChild<QAction*>(azione);
        QVERIFY(comando);
        QVERIFY(QMetaObject::invokeMethod(comando, "triggered"));
        QCOMPARE(win.prompter.avvisi, avvisi);
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(segmentiDi(win.piano), QList<QLineF>{QLineF(0, 0, 50, 0)});
    }

    // The floor to copy onto is chosen in the target-floor dialog, which offers the floor
    // after the active one: OK copies (or moves) the selection there and makes it the
    // active floor; Cancel changes nothing.
    void otherFloorIsChosenInTheTargetDialog()
    {
        FinestraDuplica win;
        win.mainHdl = {win.piano};
        auto* destinazione = new CTipoLucRec;
        destinazione->setMyDocument(&win);
        win.getScene()->addItem(destinazione);
        win.mainHdl.append(destinazione);
        win.pnAtt = 0;
        CTipoSegRec* s = win.segmento(QLineF(0, 0, 50, 0));
        seleziona(win, {s});
        impostaOffset(win, true, 100, 0, 0, 1);

        {
            const tavemtest::RispostaDialogo<DialogDuplicaElementi> annulla([](DialogDuplicaElementi* d) { d->reject(); });
            win.ui->actionDuplica_su_altro_piano->trigger();
            QCOMPARE(annulla.risposte, 1);
        }
        QCOMPARE(win.undoStack->count(), 0);
        QCOMPARE(win.pnAtt, 0);

        int scelto = -1;
        const tavemtest::RispostaDialogo<DialogDuplicaElementi> ok([&](DialogDuplicaElementi* d) {
            scelto = d->pianoScelto();
            d->accept();
        });
        win.ui->actionDuplica_su_altro_piano->trigger();
        QCOMPARE(ok.risposte, 1);
        QCOMPARE(scelto, 1);
        QCOMPARE(win.pnAtt, 1);
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(segmentiDi(destinazione), QList<QLineF>{QLineF(100, 0, 150, 0)});
        QCOMPARE(segmentiDi(win.piano), QList<QLineF>{QLineF(0, 0, 50, 0)});
    }

    // An element leaving an imported drawing takes the drawing's turn and stretch, a
    // mirrored drawing's mirror included, but not its shift.
    void blockPlacementKeepsTurnStretchAndMirror_data()
    {
        QTest::addColumn<QTransform>("blocco");
        QTest::newRow("turned and stretched") << QTransform().translate(500, -20).rotate(30).scale(2, 3);
        QTest::newRow("quarter turn back") << QTransform().rotate(-90);
        QTest::newRow("mirrored in x") << QTransform().translate(7, 7).rotate(45).scale(-1.5, 1);
        QTest::newRow("mirrored in y") << QTransform().scale(1, -2);
    }

    void blockPlacementKeepsTurnStretchAndMirror()
    {
        QFETCH(QTransform, blocco);
        const QTransform t = trasformazioneBlocco(blocco);
        QCOMPARE(t.dx(), 0.0);
        QCOMPARE(t.dy(), 0.0);
        for (const QPointF& p : {QPointF(1, 0), QPointF(0, 1), QPointF(3, -4)}) {
            const QPointF atteso = blocco.map(p) - blocco.map(QPointF(0, 0));
            QVERIFY2(QLineF(t.map(p), atteso).length() < 1e-9,
                     qPrintable(QStringLiteral("%1,%2").arg(t.map(p).x()).arg(t.map(p).y())));
        }
    }
};

TAVEM_TEST(TestDuplica)

} // namespace
} // namespace tst_duplica

#include "tst_duplica.moc"
