// The parametric stretch: across a vertical axis what lies on the left moves left, the
// rest right, and what crosses the axis is stretched; driven from the stretch tool with
// its dialog, undone in one step.
#include "Dialog/dialogstiramentoparametrico.h"
#include "app/formmainwindow.h"
#include "core/orologio.h"
#include "editing/sub1_unit.h"
#include "elements/ctipoobjrec.h"
#include "tests/editing/finestratrasforma.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

namespace tst_stiramento {
namespace {

// Past the time a selection-mode move waits before it counts.
constexpr qint64 kOltreGuardiaMs = 500;

// A plan whose clock moves only when a drag needs it to.
class PiantaStiramento : public FinestraTrasforma
{
public:
    PiantaStiramento()
    {
        orologio::imposta([this] { return QDateTime::fromMSecsSinceEpoch(ms); });
        // The floor of the test is the one the tool stretches.
        pnAtt = int(mainHdl.indexOf(piano));
    }
    ~PiantaStiramento() override { orologio::ripristina(); }

    // The stretch axis from `da` to `a`, the dialog filled by `compila`; true when it came.
    bool traccia(QPointF da, QPointF a, const std::function<void(QDialog*)>& compila)
    {
        premi(da);
        ms += kOltreGuardiaMs;
        muovi(a);
        return conDialogo(compila, [&] { rilascia(a); });
    }

    qint64 ms = 1'000'000;
};

void scriviCampo(QDialog* d, const char* nome, const QString& testo)
{
    auto* campo = d->findChild<QLineEdit*>(QString::fromLatin1(nome));
    campo->setFocus();
    campo->selectAll();
    QTest::keyClicks(campo, testo);
}

// The shown segments' scene lines, with their ends ordered by x.
QList<QLineF> lineeOrdinate(CTipoLucRec* piano)
{
    QList<QLineF> linee;
    for (CTipoSegRec* s : visibili<CTipoSegRec>(piano)) {
        QLineF l = lineaScena(s);
        if (l.x1() > l.x2())
            l = QLineF(l.p2(), l.p1());
        linee.append(l);
    }
    std::sort(linee.begin(), linee.end(), [](const QLineF& a, const QLineF& b) { return a.x1() < b.x1(); });
    return linee;
}

class TestStiramento : public QObject
{
    Q_OBJECT

private slots:
    // The tool's axis at x = 100, 50 on the left and 30 on the right: a segment across
    // the axis grows at both ends, one on its right moves whole; one undo takes it back.
    void toolStretchesTheFloorAcrossTheAxis()
    {
        PiantaStiramento win;
        win.segmento(QLineF(0, 0, 200, 0));
        win.segmento(QLineF(150, 50, 200, 50));
        CTipoSegRec* cancellato = win.segmento(QLineF(0, 80, 10, 80));
        cancellato->setDeleted(true);
        cancellato->hide();
        const QList<QLineF> prima = lineeOrdinate(win.piano);

        win.ui->actionStira_Piano_Attivo->trigger();
        QString titolo;
        const bool visto = win.traccia(QPointF(100, -100), QPointF(100, 200), [&](QDialog* d) {
            titolo = d->windowTitle();
            scriviCampo(d, "lineEdit_stiramento_sinistra", QStringLiteral("50"));
            scriviCampo(d, "lineEdit_stiramento_destra", QStringLiteral("30"));
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        QVERIFY(visto);
        QCOMPARE(titolo, QStringLiteral("Parametri Stiramento piano attivo"));
        QCOMPARE(lineeOrdinate(win.piano), (QList<QLineF>{QLineF(-50, 0, 230, 0), QLineF(180, 50, 230, 50)}));
        QVERIFY(cancellato->deleted() && !cancellato->isVisible());
        QCOMPARE(win.undoStack->count(), 1);
        QCOMPARE(win.undoStack->undoText(), QStringLiteral("Stira oggetto"));
        QCOMPARE(win.scena()->sceneMode, kSelectObject);

        win.undoStack->undo();
        QCOMPARE(lineeOrdinate(win.piano), prima);
    }

    // Every floor with "Intero Disegno" > "Stira", in one entry; the next stretch of the
    // active floor is the active floor's alone again.
    void wholeDrawingStretchesEveryFloor()
    {
        PiantaStiramento win;
        auto* secondo = new CTipoLucRec;
        secondo->setMyDocument(&win);
        win.scena()->addItem(secondo);
        win.mainHdl.append(secondo);
        win.segmento(QLineF(0, 0, 200, 0));
        win.segmento(QLineF(0, 0, 200, 0), secondo);
        auto stira = [&](QAction* azione, const QString& destra) {
            azione->trigger();
            win.traccia(QPointF(100, -100), QPointF(100, 200), [&](QDialog* d) {
                scriviCampo(d, "lineEdit_stiramento_sinistra", QStringLiteral("0"));
                scriviCampo(d, "lineEdit_stiramento_destra", destra);
                d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            });
        };
        stira(win.ui->actionStira, QStringLiteral("10"));
        QCOMPARE(lineeOrdinate(win.piano), QList<QLineF>{QLineF(0, 0, 210, 0)});
        QCOMPARE(lineeOrdinate(secondo), QList<QLineF>{QLineF(0, 0, 210, 0)});
        QCOMPARE(win.undoStack->count(), 1);
        stira(win.ui->actionStira_Piano_Attivo, QStringLiteral("10"));
        QCOMPARE(lineeOrdinate(win.piano), QList<QLineF>{QLineF(0, 0, 220, 0)});
        QCOMPARE(lineeOrdinate(secondo), QList<QLineF>{QLineF(0, 0, 210, 0)});
    }

    // A horizontal axis at y = 100, 20 above and 10 below: a point on the axis goes down
    // by 10, one just above it up by 20; objects stay unless asked for.
    void horizontalAxisAndObjects()
    {
        FinestraTrasforma win;
        win.segmento(QLineF(0, 99, 0, 100));
        auto* oggetto = new CTipoObjRec(win.piano, &win);
        oggetto->setPos(0, 300);
        eseguistretch(QLineF(-50, 100, 50, 100), win.piano, 20, 10, false, false, false, false);
        QCOMPARE(lineeOrdinate(win.piano), QList<QLineF>{QLineF(0, 79, 0, 110)});
        QVERIFY(!oggetto->deleted() && oggetto->isVisible());
        QCOMPARE(oggetto->pos(), QPointF(0, 300));
    }

    void symmetricCopiesTheAmount()
    {
        FinestraTrasforma win;
        DialogStiramentoParametrico dialogo(&win, true, 2);
        QCOMPARE(dialogo.windowTitle(), QStringLiteral("Parametri Stiramento Piano"));
        dialogo.findChild<QCheckBox*>(QStringLiteral("checkBox_simmetrico"))->setChecked(true);
        dialogo.findChild<QLineEdit*>(QStringLiteral("lineEdit_stiramento_sinistra"))->setText(QStringLiteral("120"));
        QCOMPARE(dialogo.findChild<QLineEdit*>(QStringLiteral("lineEdit_stiramento_destra"))->text(),
                 QStringLiteral("120"));
        QCOMPARE(dialogo.valStretchdxdown(), 120.0);
    }
};

TAVEM_TEST(TestStiramento)

} // namespace
} // namespace tst_stiramento

#include "tst_stiramento.moc"
