// The fills table: the grid of fills per table, the choice OK makes current, the
// ".fills" export of a selection and the buttons that open the table.
#include "app/mainwindow.h"
#include "building/dialogselezioneparametrica.h"
#include "building/dialogstrati.h"
#include "building/dialogtabellariempimenti.h"
#include "core/ctipolucrec.h"
#include "elements/ctiporetrec.h"
#include "scene/scene.h"
#include "styles/ctipofill.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipotassellofill.h"
#include "styles/fillbutton.h"
#include "styles/treewidgetdelegate.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/prompterprova.h"
#include "tests/testrunner.h"

#include <QCheckBox>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUndoStack>

namespace tst_tabellariempimenti {
namespace {

using tavemtest::RispostaDialogo;

class Prompter : public tavemtest::PrompterProva
{
public:
    QString saveFileName(const QString&, const QString&, const QString&) override { return file; }
    QString file;
};

class Finestra : public MainWindow
{
public:
    // Brings the fill lists to sizes the tests can count on, whatever the window started with:
    // exactly six gradients, at least two hatches and at least one tassello.
    Finestra()
    {
        piano = new CTipoLucRec;
        piano->setMyDocument(this);
        getScene()->addItem(piano);
        mainHdl.append(piano);
        pnAtt = int(mainHdl.size()) - 1;
        // Six gradients: one full row of five and one more.
        while (gradienteFill.size() > 6)
            delete gradienteFill.takeLast();
        // The name takes the list size before the append, so its number equals the fill's index:
        // with five gradients there, the new one is "Sfumato 5" at index 5.
        while (gradienteFill.size() < 6) {
            auto* g = new CTipoGradienteFill(this);
            g->setNomeFill(QStringLiteral("Sfumato %1").arg(gradienteFill.size()));
            gradienteFill.append(g);
        }
        // Two are needed so that the export test can select them in reverse order.
        while (hatchFill.size() < 2)
            hatchFill.append(new CTipoHatchRecFill(this));
        while (tasselloFill.size() < 1)
            tasselloFill.append(new CTipoTasselloFill(this));
    }
    ~Finestra() override { setWindowModified(false); }
    CTipoLucRec* piano = nullptr;
};

// Looks among the texts of column 0 for the exact name and gives null when there is none.
QTreeWidgetItem* titolo(QTreeWidget* albero, const QString& nome)
{
    const auto trovati = albero->findItems(nome, Qt::MatchExactly, 0);
    return trovati.isEmpty() ? nullptr : trovati.first();
}

// Turns a fill's index within its table into a cell below the heading. Column 0 is left to the
// headings, so fills start at column 1: with five per row, index 5 is row 1, column 1, and index 2
// is row 0, column 3. The group must exist, since without a valid heading the index would point at
// a top-level row.
QModelIndex cella(QTreeWidget* albero, const QString& gruppo, int indice)
{
    const QModelIndex testa = albero->model()->index(albero->indexOfTopLevelItem(titolo(albero, gruppo)), 0);
    const int colonne = DialogTabellaRIempimenti::kColonneFill;
    return albero->model()->index(indice / colonne, indice % colonne + 1, testa);
}

// Goes through the dialog's own OK button and not accept(), so whatever is connected to the button
// runs as it does for a user.
void premiOk(QDialog& d)
{
    d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

class TestTabellaRiempimenti : public QObject
{
    Q_OBJECT

private slots:
    void ogniTabellaInRigheDiCinque()
    {
        tavemtest::PrompterProva prompter;
        Finestra win;
        DialogTabellaRIempimenti d(&win, nullptr);
        QTreeWidget* albero = d.albero();
        // Seven headings: "Vuoto", which has nothing below it, and one for each of the six tables.
        QCOMPARE(albero->topLevelItemCount(), 7);
        QCOMPARE(albero->topLevelItem(0)->text(0), QStringLiteral("Vuoto"));
        QCOMPARE(albero->topLevelItem(0)->childCount(), 0);
        QTreeWidgetItem* gradienti = titolo(albero, QStringLiteral("Gradienti"));
        QVERIFY(gradienti->isExpanded());
        // Six gradients take two rows. The second holds only index 5, in column 1, and its column
        // 2 stays empty.
        QCOMPARE(gradienti->childCount(), 2);
        QCOMPARE(gradienti->child(1)->text(1), QStringLiteral("Sfumato 5"));
        QVERIFY(gradienti->child(1)->text(2).isEmpty());
        // A cell carries its table and its index in data roles. The index runs on through the
        // whole table: the first cell of the second row has 5, not 0.
        QCOMPARE(gradienti->child(1)->data(1, TreeWidgetDelegate::kRuoloGruppo).toInt(), int(TreeWidgetDelegate::kGradienti));
        QCOMPARE(gradienti->child(1)->data(1, TreeWidgetDelegate::kRuoloIndice).toInt(), 5);
        // The dialog was opened without an element, so no choice is marked at the start.
        QVERIFY(!albero->currentItem());
        // Every table, its fills in order.
        const QList<QPair<QString, int>> tabelle = {
            {QStringLiteral("Monocolore"), int(win.bitmapFill.size())},
            {QStringLiteral("Immagini"), int(win.bitmapImage.size())},
            {QStringLiteral("Tratteggi"), int(win.diagonaleFill.size())},
            {QStringLiteral("Scalabili"), int(win.hatchFill.size())},
            {QStringLiteral("Tasselli"), int(win.tasselloFill.size())}};
        // Adding 4 before dividing by 5 rounds up: 0 fills give no row, 5 give one and 6 give two.
        for (const auto& t : tabelle)
            QCOMPARE(titolo(albero, t.first)->childCount(), (t.second + 4) / 5);
    }

    // The blocks share one window and must stay in this order, because each checks the current
    // fill against what the one before it left. Each dialog is closed and destroyed before the
    // next is built.
    void okRendeCorrenteLaCella()
    {
        tavemtest::PrompterProva prompter;
        Finestra win;
        auto* r = new CTipoRetRec(QRectF(0, 0, 100, 100), win.piano);
        r->setMyDocument(&win);
        r->setIndexFill(0, tassello);
        {
            // The element's fill is shown as the choice; OK keeps it.
            DialogTabellaRIempimenti d(&win, r);
            QCOMPARE(d.albero()->currentIndex(), cella(d.albero(), QStringLiteral("Tasselli"), 0));
            premiOk(d);
            QCOMPARE(win.myfillAttuale, static_cast<CTipoFill*>(win.tasselloFill.at(0)));
        }
        {
            DialogTabellaRIempimenti d(&win, nullptr);
            // Index 5 lies in the second row, so a choice that looked at the column alone would
            // end up with gradient 0.
            d.albero()->setCurrentIndex(cella(d.albero(), QStringLiteral("Gradienti"), 5));
            premiOk(d);
            QCOMPARE(win.myfillAttuale, static_cast<CTipoFill*>(win.gradienteFill.at(5)));
            QCOMPARE(win.m_fillAttualeIndex, 5);
        }
        {
            // A heading holds no fill: nothing changes.
            DialogTabellaRIempimenti d(&win, nullptr);
            // The index still has to be 5, as left by the gradient chosen in the block before.
            d.albero()->setCurrentItem(titolo(d.albero(), QStringLiteral("Tasselli")), 0);
            premiOk(d);
            QCOMPARE(win.m_fillAttualeIndex, 5);
        }
        {
            DialogTabellaRIempimenti d(&win, nullptr);
            // "Vuoto" is a top-level item like the headings, but it is a real choice: no fill.
            // Index 0 alone could also mean the first fill of a table, so the null pointer is what
            // tells them apart.
            d.albero()->setCurrentItem(d.albero()->topLevelItem(0), 0);
            premiOk(d);
            QVERIFY(!win.myfillAttuale);
            QCOMPARE(win.m_fillAttualeIndex, 0);
        }
    }

    void esportaLaSelezioneNellOrdineDelFile()
    {
        QTemporaryDir cartella;
        Prompter prompter;
        // Given without the extension, which the export has to add.
        prompter.file = cartella.filePath(QStringLiteral("scelti"));
        Finestra win;
        prompter.avvisi.clear(); // what the start of the window had to say
        DialogTabellaRIempimenti d(&win, nullptr);
        QTreeWidget* albero = d.albero();
        // Picked in an order that differs from the file's: the tassello comes first here but is
        // written after the hatches. Within a table the order of picking is kept, so hatch 1 is
        // expected before hatch 0.
        for (const QModelIndex& i : {cella(albero, QStringLiteral("Tasselli"), 0),
                                     cella(albero, QStringLiteral("Scalabili"), 1),
                                     cella(albero, QStringLiteral("Scalabili"), 0)})
            albero->selectionModel()->select(i, QItemSelectionModel::Select);
        d.findChild<QPushButton*>(QStringLiteral("pushButton"))->click();

        QByteArray atteso;
        QDataStream out(&atteso, QIODevice::WriteOnly);
        // The version has to be fixed before the first write, since the bytes are compared one for
        // one with the file.
        out.setVersion(QDataStream::Qt_5_15);
        // After the leading 123 come six counts, each followed at once by that many fills: 0, 0, 2
        // with the two hatches, 0, 1 with the tassello, and 0. A table with nothing selected still
        // writes its zero, which keeps the later ones in place.
        out << qint32(123) << qint32(0) << qint32(0) << qint32(2);
        win.hatchFill.at(1)->serialize(out);
        win.hatchFill.at(0)->serialize(out);
        out << qint32(0) << qint32(1);
        win.tasselloFill.at(0)->serialize(out);
        out << qint32(0);
        QFile file(prompter.file + QStringLiteral(".fills"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), atteso);
        // The cells that went into the file are marked.
        QVERIFY(cella(albero, QStringLiteral("Tasselli"), 0).data().toString().endsWith(QLatin1Char('*')));
        QVERIFY(prompter.avvisi.isEmpty());
    }

    void esportazioneFallitaLoDice()
    {
        QTemporaryDir cartella;
        Prompter prompter;
        // The folder "manca" is never created, so the file cannot be opened for writing. The
        // extension is already there, which makes this the exact path to look for afterwards.
        prompter.file = cartella.filePath(QStringLiteral("manca/scelti.fills"));
        Finestra win;
        prompter.avvisi.clear();
        DialogTabellaRIempimenti d(&win, nullptr);
        // With a fill selected there is something to export, so the notice comes from the path and
        // not from an empty selection.
        d.albero()->selectionModel()->select(cella(d.albero(), QStringLiteral("Tasselli"), 0),
                                             QItemSelectionModel::Select);
        d.findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
        QCOMPARE(prompter.avvisi.size(), 1);
        QVERIFY(prompter.avvisi.at(0).startsWith(QStringLiteral("Impossibile scrivere il file")));
        QVERIFY(!QFile::exists(prompter.file));
    }

    // The area fill button opens the table on the selected element and fills the selection
    // with the choice, one undo step.
    void ilPulsanteRiempimentiApplicaLaScelta()
    {
        tavemtest::PrompterProva prompter;
        Finestra win;
        auto* r = new CTipoRetRec(QRectF(0, 0, 100, 100), win.piano);
        r->setMyDocument(&win);
        r->setSelectableMovable();
        // Selected before the button is used, since the choice is applied to the selection.
        r->setSelected(true);
        // Taken just before the action, so that steps already on the stack do not matter and only
        // the difference counts.
        const int voci = win.undoStack->count();
        // The answer has to be in place before the button's slot is called: the table is opened,
        // answered and closed within that call, and the checks follow directly after it.
        RispostaDialogo<DialogTabellaRIempimenti> risposta([](DialogTabellaRIempimenti* d) {
            d->albero()->setCurrentIndex(cella(d->albero(), QStringLiteral("Gradienti"), 2));
            premiOk(*d);
        });
        win.on_fillAree_clicked();
        QCOMPARE(risposta.risposte, 1);
        // Kind and index have to change together, because index 2 alone would mean a different
        // fill in each table.
        QCOMPARE(r->tipoFill(), int(gradiente));
        QCOMPARE(r->indexFill(), 2);
        QCOMPARE(win.undoStack->count(), voci + 1);
    }

    // A layer's fill swatch chooses through the table and shows the choice.
    void ilCampioneDelloStratoSceglieDallaTabella()
    {
        tavemtest::PrompterProva prompter;
        Finestra win;
        DialogStrati d(&win);
        d.initTable();
        // A row with no layer behind it, added at the end, which is why the swatch is looked up in
        // the last row.
        DialogStrati::aggiungiRiga(d.tabella(), &win, nullptr, false);
        auto* retino = qobject_cast<FillButton*>(d.tabella()->cellWidget(d.tabella()->rowCount() - 1,
                                                                         DialogStrati::kColRetino));
        QVERIFY(retino);
        RispostaDialogo<DialogTabellaRIempimenti> risposta([](DialogTabellaRIempimenti* t) {
            t->albero()->setCurrentIndex(cella(t->albero(), QStringLiteral("Tasselli"), 0));
            premiOk(*t);
        });
        // Press and release are sent one after the other, as a user's click would do. Between them
        // the table must have been answered once, so the two events together open it a single
        // time.
        QTest::mousePress(retino, Qt::LeftButton);
        QTest::mouseRelease(retino, Qt::LeftButton);
        QCOMPARE(risposta.risposte, 1);
        // The swatch must hold the very fill object from the window's list, not just one that
        // looks the same.
        QCOMPARE(retino->fill(), static_cast<CTipoFill*>(win.tasselloFill.at(0)));
    }

    void laSelezioneParametricaApreLaTabella()
    {
        tavemtest::PrompterProva prompter;
        Finestra win;
        prompter.avvisi.clear();
        DialogSelezioneParametrica d(&win);
        RispostaDialogo<DialogTabellaRIempimenti> risposta([](DialogTabellaRIempimenti* t) {
            t->albero()->setCurrentIndex(cella(t->albero(), QStringLiteral("Gradienti"), 1));
            premiOk(*t);
        });
        // The criterion is switched on first, because that is what enables the swatch pressed
        // next.
        d.findChild<QCheckBox*>(QStringLiteral("checkBox_riempimento"))->click();
        d.findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
        QCOMPARE(risposta.risposte, 1);
        // Here the table is closed with OK, so the fill becomes current through the table itself:
        // gradient 1, the cell in row 0, column 2.
        QCOMPARE(win.myfillAttuale, static_cast<CTipoFill*>(win.gradienteFill.at(1)));
        QVERIFY(prompter.avvisi.isEmpty());
    }
};

TAVEM_TEST(TestTabellaRiempimenti)

} // namespace
} // namespace tst_tabellariempimenti

#include "tst_tabellariempimenti.moc"
