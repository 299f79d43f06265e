// The sheet dialogs and the drawing-size dialog: edits kept in the dialog until OK,
// records changed in place, duplicates, and the sheet size typed or dragged in pages.
#include "print/dialogdimensionidisegno.h"
#include "print/dialogduplicatavola.h"
#include "print/dialogtavole.h"
#include "print/formprintlayoutwindow.h"
#include "styles/dimensionidisegnoframe.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/print/finestrastampaprova.h"
#include "tests/testrunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGraphicsRectItem>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace tavemtest;

namespace tst_dialoghitavole {
namespace {

// One sheet to build: its name and whether it starts out flagged as deleted.
struct Voce {
    QString nome;
    bool cancellata;
};

// A document whose sheets are [Pianta, Sezione (deleted), Prospetto], Prospetto holding
// the ground floor; the layout window open on Pianta.
PrintLayoutWindow* treTavole(FinestraStampa& fs)
{
    // The floor gets its 1000 cm square before it is placed, so the placement on Prospetto has
    // something to draw.
    fs.quadrato(fs.win.piano, 1000);
    // The deleted sheet sits in the middle on purpose: the combos skip it, so their second entry
    // stands for list index 2 and the two numberings can't be confused unnoticed.
    for (const Voce& v : {Voce{QStringLiteral("Pianta"), false}, Voce{QStringLiteral("Sezione"), true},
                          Voce{QStringLiteral("Prospetto"), false}}) {
        auto* t = new TipoLayout(&fs.win);
        t->nome = v.nome;
        t->deleted = v.cancellata;
        t->foglio = QRectF(0, 0, 30, 20);
        fs.win.layoutList << t;
    }
    // The placement refers to the document's own floor and holds a picture whose parent it is. The
    // position is in sheet pixels, so (700, -300) is 7 cm and 3 cm from the origin at 100 pixels
    // per centimetre. Position and scale 200 are compared again after duplication.
    auto* lp = new TipoLayoutPiano(&fs.win);
    lp->piano = fs.win.piano;
    auto* p = new PictureGraphicsItem(nullptr);
    p->setParent(lp);
    p->setLayoutPiano(lp);
    p->setScalaRiferimento(200);
    p->setPos(700, -300);
    lp->mypicture = p;
    fs.win.layoutList.last()->layoutPiano << lp;
    // Opened last, once the list is complete, because the window shows the sheets it finds there.
    return fs.apri();
}

// The sheets in list order, deleted ones included and marked, so one comparison checks names,
// flags and positions together.
QStringList stato(const MainWindow& w)
{
    QStringList s;
    for (const TipoLayout* t : w.layoutList)
        s << t->nome + (t->deleted ? QStringLiteral(" (deleted)") : QString());
    return s;
}

// Sends real press and release events to the button, so a disabled button does not react.
void clicca(QPushButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton);
}


// Each slot builds its own FinestraStampa, so no test depends on the order or the leftovers of
// another. The class is declared in a .cpp, hence the moc include that ends the file.
class TestDialoghiTavole : public QObject
{
    Q_OBJECT

private slots:
    // Two entries for three sheets; rename, delete and add change the records in place
    // on OK; Cancel changes nothing.
    void sheetsDialogAppliesOnOk()
    {
        FinestraStampa fs;
        PrintLayoutWindow* f = treTavole(fs);
        // Kept to check after OK that the renamed sheet is still the same object.
        TipoLayout* prospetto = fs.win.layoutList.at(2);
        {
            // The 1 is a position in the combo, not in the list: it selects Prospetto, while list
            // index 1 is the deleted Sezione.
            DialogTavole d(f, 1);
            QCOMPARE(d.comboBoxTavole->count(), 2);
            // The item data carries the list index: combo entry 1 maps to sheet 2.
            QCOMPARE(d.comboBoxTavole->itemData(1).toInt(), 2);
            QCOMPARE(d.lineEditNomeTavola->text(), QStringLiteral("Prospetto"));
            d.lineEditNomeTavola->setText(QStringLiteral("Prospetti"));
            clicca(d.pushButtonModificaTavola);
            d.reject();
        }
        QCOMPARE(stato(fs.win), (QStringList{"Pianta", "Sezione (deleted)", "Prospetto"}));

        DialogTavole d(f, 1);
        d.lineEditNomeTavola->setText(QStringLiteral("Prospetti"));
        clicca(d.pushButtonModificaTavola);
        d.comboBoxTavole->setCurrentIndex(0);
        clicca(d.pushButtonCancellaTavola);
        d.lineEditNomeTavola->setText(QStringLiteral("Dettagli"));
        clicca(d.pushButtonNuovaTavola);
        // The entry just added has no record in the document before OK, so it has no list index to
        // return.
        QCOMPARE(d.indiceTavola(), -1);
        d.buttonBox->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // Deleting Pianta only sets its flag. The record keeps its place, so the indexes of the
        // sheets after it don't shift, and the new sheet goes to the end.
        QCOMPARE(stato(fs.win),
                 (QStringList{"Pianta (deleted)", "Sezione (deleted)", "Prospetti", "Dettagli"}));
        QCOMPARE(fs.win.layoutList.at(2), prospetto);
        QCOMPARE(prospetto->layoutPiano.size(), 1);
        // A new sheet starts as one printable page, 19 x 27.7 cm, rather than taking the 30 x 20
        // of the others.
        QCOMPARE(fs.win.layoutList.at(3)->foglio, QRectF(0, 0, kPaginaW, kPaginaH));
    }

    // "Duplica tavola" copies the chosen sheet's placements and shows the copy; an empty
    // name, or an entry made in the dialog, is refused with a message.
    void duplicateFromTheDialog()
    {
        FinestraStampa fs;
        PrintLayoutWindow* f = treTavole(fs);
        DialogTavole vuoto(f, 1);
        vuoto.lineEditNomeTavola->clear();
        clicca(vuoto.pushButton_duplicaTavola);
        // Taking the message out empties the list, so the size of 1 checked below counts only the
        // second refusal.
        QCOMPARE(fs.prompter.avvisi.takeLast(), QStringLiteral("Non è stato inserito il nome della nuova tavola"));
        vuoto.lineEditNomeTavola->setText(QStringLiteral("Nuova"));
        clicca(vuoto.pushButtonNuovaTavola);
        clicca(vuoto.pushButton_duplicaTavola);
        QCOMPARE(fs.prompter.avvisi.size(), 1);
        QVERIFY(!vuoto.tavolaDuplicata);
        QCOMPARE(fs.win.layoutList.size(), 3);

        {
            // The answer has to be in place before the command runs, since the command opens the
            // dialog itself and the lambda then acts on it.
            const RispostaDialogo<DialogTavole> risposta([](DialogTavole* d) {
                d->comboBoxTavole->setCurrentIndex(1);
                d->lineEditNomeTavola->setText(QStringLiteral("Prospetto 2"));
                d->pushButton_duplicaTavola->click();
            });
            // Despite its name this slot opens the sheets dialog, as the count of answers
            // confirms.
            f->on_pushButtonAggiungiPiano_2_clicked();
            QCOMPARE(risposta.risposte, 1);
        }
        QCOMPARE(fs.win.layoutList.size(), 4);
        // The copy is appended after the three existing sheets and becomes the current one, hence
        // index 3.
        QCOMPARE(fs.win.layoutCorrente, 3);
        const TipoLayout* copia = fs.win.layoutList.at(3);
        QCOMPARE(copia->nome, QStringLiteral("Prospetto 2"));
        QCOMPARE(copia->foglio, QRectF(0, 0, 30, 20));
        QCOMPARE(copia->layoutPiano.size(), 1);
        const PictureGraphicsItem* p = copia->layoutPiano.first()->mypicture;
        // The copy needs a picture of its own: with a shared one, moving the floor on one sheet
        // would move it on the other.
        QVERIFY(p != fs.win.layoutList.at(2)->layoutPiano.first()->mypicture);
        QCOMPARE(p->pos(), QPointF(700, -300));
        QCOMPARE(p->scalaRiferimento(), 200.0);
        // Only the copy's picture may be in the scene. The const_cast just matches the list's
        // element type for the comparison.
        QCOMPARE(f->scene()->pictures(), QList<PictureGraphicsItem*>{const_cast<PictureGraphicsItem*>(p)});
        QCOMPARE(f->form()->comboBox_Tavole->currentText(), QStringLiteral("Prospetto 2"));
        QCOMPARE(f->foglioItem()->rect().width(), 30 * kPixelCmProva);

        // The window's own command refuses an empty name.
        const RispostaDialogo<DialogDuplicaTavola> risposta([](DialogDuplicaTavola* d) { d->accept(); });
        f->on_actionDuplica_tavola_triggered();
        QCOMPARE(fs.prompter.avvisi.takeLast(), QStringLiteral("Non è statp inserito il nome della tavola"));
        QCOMPARE(fs.win.layoutList.size(), 4);
    }

    // Switching sheets through the combo, with a deleted sheet before the chosen one.
    void sheetSwitchUsesListIndexes()
    {
        FinestraStampa fs;
        PrintLayoutWindow* f = treTavole(fs);
        QComboBox* tavole = f->form()->comboBox_Tavole;
        QCOMPARE(tavole->count(), 2);
        tavole->setCurrentIndex(1);
        // Combo entry 1 must resolve to list index 2; used directly as a list index it would open
        // the deleted Sezione.
        QCOMPARE(fs.win.layoutCorrente, 2);
        QCOMPARE(f->scene()->pictures().size(), 1);
        QCOMPARE(f->form()->comboBox_pianiimpaginati->itemText(0), QStringLiteral("Piano terra"));
        tavole->setCurrentIndex(0);
        QCOMPARE(fs.win.layoutCorrente, 0);
        // Pianta has no placements, so the picture shown for Prospetto must have left the scene.
        QVERIFY(f->scene()->pictures().isEmpty());
    }

    // Typed sizes count pages without snapping; a drag snaps to whole pages; OK redraws
    // the sheet and its lines, Cancel keeps the size.
    void drawingSize()
    {
        FinestraStampa fs;
        PrintLayoutWindow* f = fs.apri();
        {
            DialogDimensioniDisegno d(f, f);
            d.initDialog(&fs.win);
            QVERIFY(d.comboBox_paper_list->count() > 0);
            QCOMPARE(d.numeroPagineLabel->text().trimmed(), QStringLiteral("1"));
            d.lineEditLarghezza->setText(QStringLiteral("25"));
            // setText does not emit editingFinished, so the slot is called by hand after each
            // typed value.
            d.on_lineEditLarghezza_editingFinished();
            d.lineEditAltezza->setText(QStringLiteral("25"));
            d.on_lineEditAltezza_editingFinished();
            // 25 cm exceeds the 19 cm page width and takes two pages across, while 25 cm of height
            // fits within 27.7: 2 x 1 pages.
            QCOMPARE(d.numeroPagineLabel->text().trimmed(), QStringLiteral("2"));
            // A drag of 19.04 cm still counts as one page and 19.06 as two, giving 38 cm. The
            // tolerance past a page edge therefore lies between 0.04 and 0.06 cm.
            d.setRettangoloDisegno(QPointF(kPaginaW + 0.04, 1));
            QCOMPARE(d.rettangoloDisegno().width(), kPaginaW);
            d.setRettangoloDisegno(QPointF(kPaginaW + 0.06, 1));
            QCOMPARE(d.rettangoloDisegno().width(), 2 * kPaginaW);
            QCOMPARE(d.numeroPagineLabel->text().trimmed(), QStringLiteral("2"));
        }
        // The dialog went out of scope without OK, so its 38 cm never reached the sheet.
        QCOMPARE(fs.tavola()->foglio.width(), kPaginaW);

        {
            const RispostaDialogo<DialogDimensioniDisegno> risposta([](DialogDimensioniDisegno* d) {
                d->lineEditLarghezza->setText(QStringLiteral("25"));
                d->on_lineEditLarghezza_editingFinished();
                d->reject();
            });
            f->on_actionDimensione_disegno_triggered();
        }
        QCOMPARE(fs.tavola()->foglio.width(), kPaginaW);

        // Page lines are switched off before the resize, to check that the lines present after the
        // redraw still respect that choice.
        f->on_checkBox_mostrapagine_clicked(false);
        const RispostaDialogo<DialogDimensioniDisegno> risposta([](DialogDimensioniDisegno* d) {
            d->lineEditLarghezza->setText(QStringLiteral("25"));
            d->on_lineEditLarghezza_editingFinished();
            // This option belongs to the main window, not to the sheet, and is written by the same
            // OK.
            d->checkBox_VectorialPrint->setChecked(false);
            d->buttonBox->button(QDialogButtonBox::Ok)->click();
        });
        f->on_actionDimensione_disegno_triggered();
        QCOMPARE(fs.tavola()->foglio.width(), 25.0);
        QCOMPARE(f->foglioItem()->rect().width(), 25 * kPixelCmProva);
        QVERIFY(!fs.win.m_vectorialPrinting);
        const auto linee = f->foglioItem()->childItems();
        QCOMPARE(linee.size(), 3);
        for (QGraphicsItem* l : linee)
            QVERIFY(!l->isVisible());
    }

    // A size out of bounds is refused by the formatter and OK writes nothing.
    void drawingSizeRefusesBadValues()
    {
        FinestraStampa fs;
        PrintLayoutWindow* f = fs.apri();
        DialogDimensioniDisegno d(f, f);
        d.initDialog(&fs.win);
        d.lineEditAltezza->setText(QStringLiteral("2000"));
        d.on_lineEditAltezza_editingFinished();
        QVERIFY(!d.inputOK());
        QCOMPARE(fs.prompter.avvisi.size(), 1);
        // OK is handled even though the input was refused, and the sheet must keep the height of
        // one page, 27.7 cm.
        d.on_buttonBox_accepted();
        QCOMPARE(fs.tavola()->foglio.height(), kPaginaH);
    }
};

TAVEM_TEST(TestDialoghiTavole)

} // namespace
} // namespace tst_dialoghitavole

#include "tst_dialoghitavole.moc"
