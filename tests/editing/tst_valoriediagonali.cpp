// The value dialog in the drawing's length unit, the diagonal intersection dialog, and
// the refresh of the measure labels after a change of unit.
#include "Dialog/dialoginputvalue.h"
#include "app/formmainwindow.h"
#include "editing/aggiornaquote.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipoquoterec.h"
#include "scene/labelgraphics.h"
#include "scene/mypuntographicitem.h"
#include "tests/editing/finestratrasforma.h"
#include "tests/editing/selezioneprova.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QUndoStack>

namespace tst_valoriediagonali {
namespace {

QLineEdit* campo(QDialog* d, const char* nome)
{
    return d->findChild<QLineEdit*>(QString::fromLatin1(nome));
}

void premiOk(QDialog* d)
{
    d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

// The reference points of the overlay floor that are not deleted.
QList<QPointF> puntiRiferimento(FinestraTrasforma& win)
{
    QList<QPointF> punti;
    if (!win.overlayLayer)
        return punti;
    for (MyPuntoGraphicItem* p : visibili<MyPuntoGraphicItem>(win.overlayLayer))
        punti << p->scenePos();
    return punti;
}

struct Diagonali {
    QString primo;
    QString secondo;
    bool cancella = true;
};

// Runs the command on the selected base with the distances typed in.
void intersezione(FinestraTrasforma& win, const Diagonali& d)
{
    // The points go on the overlay floor, which a started window has.
    if (!win.overlayLayer)
        win.createOverlayLayer();
    QVERIFY(win.conDialogo(
        [&](QDialog* dialogo) {
            QCOMPARE(dialogo->windowTitle(), QStringLiteral("Intersezione Diagonali"));
            campo(dialogo, "lineEdit_estremo1")->setText(d.primo);
            campo(dialogo, "lineEdit_estremo2")->setText(d.secondo);
            dialogo->findChild<QCheckBox*>(QStringLiteral("checkBox"))->setChecked(d.cancella);
            premiOk(dialogo);
        },
        [&] { win.ui->actionIntersezione_diagonali->trigger(); }));
}

CTipoQuoteRec* quota(MainWindow& win, QGraphicsItem* padre)
{
    auto* q = new CTipoQuoteRec(padre);
    q->setMyDocument(&win);
    q->setPolygon(QPolygonF{QPointF(0, 0), QPointF(250, 0)});
    q->mz = QList<qreal>(2, 0);
    q->createSelectionPolygon();
    q->addLabels();
    return q;
}

QString testoEtichetta(const CTipoQuoteRec* q)
{
    return q->etichette().value(0) ? q->etichette().first()->toPlainText() : QString();
}

class TestValoriDiagonali : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The dialog shows the starting value in the drawing's unit and gives back
    // centimetres; an expression is evaluated; Cancel keeps the starting value.
    void valueDialogInTheLengthUnit()
    {
        FinestraTrasforma win;
        win.FormatLunghezza().setSeparatoreDecimaleUscita(QLatin1Char('.'));
        win.FormatLunghezza().setUnitaDiMisura(MyFormatter::kmetri);
        const QString mezzo = win.FormatLunghezza().formatReal(50);
        struct Caso {
            QString testo;
            bool ok;
            qreal atteso;
        };
        for (const Caso& c : {Caso{QStringLiteral("1.2"), true, 120}, Caso{QStringLiteral("2*0.3"), true, 60},
                              Caso{QString(), false, 50}}) {
            DialogInputValue dialogo(&win, QStringLiteral("Raggio Raccordo"), 50);
            QCOMPARE(campo(&dialogo, "lineEdit_value")->text(), mezzo);
            QCOMPARE(dialogo.findChild<QLabel*>(QStringLiteral("label_title"))->text(),
                     QStringLiteral("Raggio Raccordo"));
            QTimer::singleShot(0, [&] {
                if (c.ok) {
                    campo(&dialogo, "lineEdit_value")->setText(c.testo);
                    premiOk(&dialogo);
                } else {
                    dialogo.reject();
                }
            });
            const int esito = dialogo.exec();
            QCOMPARE(esito, c.ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
            QVERIFY(qFuzzyCompare(dialogo.getvalue(), c.atteso));
        }
        QVERIFY(mezzo.contains(QStringLiteral("0.5")));
    }

    // A text that does not read is refused on the spot: the dialog stays open on the
    // field, and the value is not taken until a good one is typed.
    void badValueKeepsTheDialogOpen()
    {
        FinestraTrasforma win;
        DialogInputValue dialogo(&win, QStringLiteral("Raggio Raccordo"), 50);
        bool apertoDopoErrore = false;
        QTimer::singleShot(0, [&] {
            campo(&dialogo, "lineEdit_value")->setText(QStringLiteral("dieci"));
            premiOk(&dialogo);
            apertoDopoErrore = dialogo.isVisible();
            campo(&dialogo, "lineEdit_value")->setText(QStringLiteral("70"));
            premiOk(&dialogo);
        });
        QCOMPARE(dialogo.exec(), int(QDialog::Accepted));
        QVERIFY(apertoDopoErrore);
        QCOMPARE(win.prompter.avvisi.size(), 1);
        QCOMPARE(dialogo.getvalue(), 70.0);
    }

    // A base of 400 cm with diagonals of 300 and 500: two points mirrored across the
    // base, each at the two distances; the base goes when the box is ticked.
    void diagonalsOnABase()
    {
        FinestraTrasforma win;
        CTipoSegRec* base = win.segmento(QLineF(0, 0, 400, 0));
        selezionaElementi(win, {base});
        intersezione(win, {QStringLiteral("300"), QStringLiteral("500")});
        QVERIFY2(win.prompter.avvisi.isEmpty(), qPrintable(win.prompter.avvisi.join('|')));
        const QList<QPointF> punti = puntiRiferimento(win);
        QCOMPARE(punti.size(), 2);
        for (QPointF p : punti) {
            QVERIFY(qAbs(QLineF(p, QPointF(0, 0)).length() - 300) < 1e-9);
            QVERIFY(qAbs(QLineF(p, QPointF(400, 0)).length() - 500) < 1e-9);
        }
        QVERIFY(qAbs(punti.at(0).y() + punti.at(1).y()) < 1e-9 && qAbs(punti.at(0).y()) > 1);
        QVERIFY(base->deleted());
        QCOMPARE(win.undoStack->count(), 3);

        // Not ticked, the base stays; undo takes the second point first.
        FinestraTrasforma altra;
        CTipoSegRec* resta = altra.segmento(QLineF(0, 0, 400, 0));
        selezionaElementi(altra, {resta});
        intersezione(altra, {QStringLiteral("300"), QStringLiteral("500"), false});
        QVERIFY(!resta->deleted());
        const QList<QPointF> due = puntiRiferimento(altra);
        QCOMPARE(due.size(), 2);
        altra.undoStack->undo();
        QCOMPARE(puntiRiferimento(altra), QList<QPointF>{due.first()});
    }

    // Entries that make no point: a distance that does not read is an input error even
    // when the other reads, a triangle that cannot close makes nothing silently; in
    // neither case does the base go.
    void diagonalsThatMakeNoPoint_data()
    {
        QTest::addColumn<QString>("primo");
        QTest::addColumn<QString>("secondo");
        QTest::addColumn<bool>("errore");
        QTest::newRow("first does not read") << "trecento" << "500" << true;
        QTest::newRow("second does not read") << "300" << "" << true;
        QTest::newRow("zero") << "0" << "500" << true;
        QTest::newRow("degenerate triangle") << "100" << "300" << false;
        QTest::newRow("too short") << "100" << "100" << false;
    }
    void diagonalsThatMakeNoPoint()
    {
        QFETCH(QString, primo);
        QFETCH(QString, secondo);
        QFETCH(bool, errore);
        FinestraTrasforma win;
        CTipoSegRec* base = win.segmento(QLineF(0, 0, 400, 0));
        selezionaElementi(win, {base});
        intersezione(win, {primo, secondo});
        QCOMPARE(win.prompter.avvisi.contains(QStringLiteral("Errore in introduzione dati")), errore);
        if (!errore)
            QVERIFY(win.prompter.avvisi.isEmpty());
        QVERIFY(puntiRiferimento(win).isEmpty());
        QVERIFY(!base->deleted());
        QCOMPARE(win.undoStack->count(), 0);
    }

    // The labels of the dimensions on live floors and inside groups follow the new unit;
    // a dimension under another kind of element, and the floors marked deleted, keep
    // theirs.
    void dimensionLabelsFollowTheUnit()
    {
        FinestraTrasforma win;
        auto* gruppo = new CTipoObjRec(win.piano, &win);
        CTipoQuoteRec* nelPiano = quota(win, win.piano);
        CTipoQuoteRec* nelGruppo = quota(win, gruppo);
        CTipoQuoteRec* nelPoligono = quota(win, win.poligono(QPolygonF{QPointF(0, 0), QPointF(10, 0), QPointF(0, 10)}));
        auto* cancellato = new CTipoLucRec;
        cancellato->setMyDocument(&win);
        win.scena()->addItem(cancellato);
        win.mainHdl.append(cancellato);
        CTipoQuoteRec* nelCancellato = quota(win, cancellato);
        cancellato->setDeletedFlag(true);
        const QString prima = testoEtichetta(nelPiano);
        QVERIFY(!prima.isEmpty());
        for (CTipoQuoteRec* q : {nelGruppo, nelPoligono, nelCancellato})
            QCOMPARE(testoEtichetta(q), prima);

        win.FormatLunghezza().setUnitaDiMisura(MyFormatter::kmetri);
        aggiornaQuote(&win);
        const QString dopo = testoEtichetta(nelPiano);
        QVERIFY2(dopo != prima, qPrintable(dopo));
        QCOMPARE(testoEtichetta(nelGruppo), dopo);
        QCOMPARE(testoEtichetta(nelPoligono), prima);
        QCOMPARE(testoEtichetta(nelCancellato), prima);
        QCOMPARE(win.undoStack->count(), 0);
    }
};

TAVEM_TEST(TestValoriDiagonali)

} // namespace
} // namespace tst_valoriediagonali

#include "tst_valoriediagonali.moc"
