// The line-type editor: the type shown and its rows, editing rows, modifying, adding and
// deleting types on the editor's own copy, which reaches the main window only through
// OK or Save; every cell is read in the length unit the grid shows.
#include "Dialog/dialogtipilinea.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/formatter.h"
#include "core/globaliunit.h"
#include "styles/combotipolineadelegate.h"
#include "styles/tipolineacombo.h"
#include "styles/ctipolinea.h"
#include "styles/widgettipolinea.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/finestraprova.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace tst_tipilinea {
namespace {

using Finestra = tavemtest::FinestraProva<>;

// Patterns read from the grid go through a unit conversion: equal to a rounding.
bool uguali(const QVector<qreal>& a, const QVector<qreal>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (qAbs(a.at(i) - b.at(i)) > 1e-9)
            return false;
    }
    return true;
}

QByteArray testo(const QVector<qreal>& v)
{
    QStringList parti;
    for (qreal x : v)
        parti << QString::number(x);
    return parti.join(QLatin1Char(' ')).toUtf8();
}

#define CONFRONTA_VALORI(ottenuti, ...)                                                                       \
    do {                                                                                                      \
        const QVector<qreal> valori_ = (ottenuti);                                                           \
        QVERIFY2(uguali(valori_, __VA_ARGS__), testo(valori_).constData());                                  \
    } while (false)

// The window's table with two types of the test's own: 5 values at 4, 8 values at 5.
struct Banco {
    explicit Banco(MyFormatter::UnitOfMeasure unita = MyFormatter::kcentimetri)
    {
        MainWindow& w = f.w();
        w.FormatLunghezza().setUnitaDiMisura(unita);
        w.FormatLunghezza().setSeparatoreDecimaleUscita(QLatin1Char('.'));
        *w.m_listTipoLinea.at(4)->dashPattern() = {1, 2, 3, 4, 5};
        *w.m_listTipoLinea.at(5)->dashPattern() = {1, 2, 3, 4, 5, 6, 7, 8};
        w.aggiornaMenuTipiLinea();
        w.ui->tipilinea->setCurrentIndex(3);
        originali = w.m_listTipoLinea;
        dialogo = std::make_unique<DialogTipiLinea>(&w);
    }
    MainWindow& w() { return f.w(); }
    QTableWidget* griglia() const { return dialogo->findChild<QTableWidget*>(QStringLiteral("tableWidget")); }
    QComboBox* combo() const { return dialogo->findChild<QComboBox*>(QStringLiteral("comboTipoLinea")); }
    QLineEdit* nome() const { return dialogo->findChild<QLineEdit*>(QStringLiteral("nomeTipoLinea")); }
    void premi(const char* pulsante) const { dialogo->findChild<QPushButton*>(QLatin1String(pulsante))->click(); }
    void premi(QDialogButtonBox::StandardButton tasto) const
    {
        dialogo->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(tasto)->click();
    }
    QVector<qreal> inModifica() const { return *dialogo->tipoInModifica()->dashPattern(); }
    QString testo(int riga, int colonna) const { return griglia()->item(riga, colonna)->text(); }
    QString mostrato(qreal cm) { return w().FormatLunghezza().formatReal(cm, 1, 4); }
    // Types a value into a cell and leaves it, as the user does.
    void scrivi(int riga, int colonna, const QString& valore, int versoRiga = 0, int versoColonna = 0)
    {
        griglia()->setCurrentCell(riga, colonna);
        griglia()->item(riga, colonna)->setText(valore);
        griglia()->setCurrentCell(versoRiga, versoColonna);
    }

    Finestra f;
    QVector<CTipoLinea*> originali;
    std::unique_ptr<DialogTipiLinea> dialogo;
};

class TestTipiLinea : public QObject
{
    Q_OBJECT

private slots:
    // Opened on the window's current type 3: its name, its pairs one row each, its
    // pattern in the preview; the list is a copy, drawn by the line-type delegate.
    void opensOnTheCurrentTypeWithItsPairs()
    {
        Banco b;
        CTipoLinea* tre = b.originali.at(3);
        QCOMPARE(b.dialogo->windowTitle(), QStringLiteral("Tipi di linea"));
        QCOMPARE(b.combo()->currentIndex(), 3);
        QCOMPARE(b.combo()->count(), b.originali.size());
        QVERIFY(qobject_cast<comboTipoLineaDelegate*>(b.combo()->itemDelegate()));
        QCOMPARE(b.nome()->text(), tre->nome());
        QCOMPARE(b.griglia()->rowCount(), int(tre->dashPattern()->size()) / 2);
        QCOMPARE(b.testo(0, 0), b.mostrato(tre->dashPattern()->at(0)));
        QCOMPARE(b.testo(0, 1), b.mostrato(tre->dashPattern()->at(1)));
        QCOMPARE(b.inModifica(), *tre->dashPattern());
        auto* anteprima = b.dialogo->findChild<WidgetTipoLinea*>(QStringLiteral("disegnaLinea"));
        QVERIFY(anteprima);
        QCOMPARE(anteprima->tipoLinea(), b.dialogo->tipoInModifica());
        for (int i = 0; i < b.originali.size(); ++i) {
            QVERIFY(b.dialogo->tipiLocali().at(i) != b.originali.at(i));
            QCOMPARE(b.dialogo->tipiLocali().at(i)->nome(), b.originali.at(i)->nome());
        }

        // Five values make two rows; the fifth stays with the type until Modifica.
        b.combo()->setCurrentIndex(4);
        QCOMPARE(b.griglia()->rowCount(), 2);
        QCOMPARE(b.testo(1, 1), b.mostrato(4));
        QCOMPARE(b.dialogo->tipiLocali().at(4)->dashPattern()->size(), 5);
        b.premi("modifica");
        CONFRONTA_VALORI(*b.dialogo->tipiLocali().at(4)->dashPattern(), QVector<qreal>{1, 2, 3, 4});
    }

    // Leaving an edited cell puts its value in the working pattern; a value that does not
    // read is told, its cell taken back, and Modifica and + wait for it.
    void cellEditsReachTheWorkingPattern()
    {
        Banco b;
        b.combo()->setCurrentIndex(5);
        b.scrivi(1, 1, QStringLiteral("0.6"));
        QCOMPARE(b.inModifica().at(3), 0.6);
        QVERIFY(b.f.prompter.avvisi.isEmpty());

        b.scrivi(2, 0, QStringLiteral("abc"));
        QCOMPARE(b.f.prompter.avvisi.size(), 1);
        QCOMPARE(b.griglia()->currentRow(), 2);
        QCOMPARE(b.griglia()->currentColumn(), 0);
        const int tipi = int(b.dialogo->tipiLocali().size());
        b.premi("aggiungi");
        b.premi("modifica");
        QCOMPARE(b.dialogo->tipiLocali().size(), tipi);
        QCOMPARE(b.dialogo->tipiLocali().at(5)->dashPattern()->at(3), 4.0);
        // Mended, it counts again.
        b.scrivi(2, 0, QStringLiteral("0.7"));
        b.premi("modifica");
        CONFRONTA_VALORI(*b.dialogo->tipiLocali().at(5)->dashPattern(), QVector<qreal>{1, 2, 3, 0.6, 0.7, 6, 7, 8});
    }

    // A new row repeats the row above, or is (0.5, 0.5) in an empty grid; the working
    // pattern follows the rows, so a value past the last row does not shift the pairs.
    void newRowsRepeatTheRowAbove_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QVector<qreal>>("atteso");
        QTest::newRow("empty grid") << 0 << QVector<qreal>{0.5, 0.5};
        QTest::newRow("two rows") << 7 << QVector<qreal>{0.353, 0.212, 0.001, 0.212, 0.001, 0.212};
        QTest::newRow("odd pattern") << 4 << QVector<qreal>{1, 2, 3, 4, 3, 4};
    }
    void newRowsRepeatTheRowAbove()
    {
        QFETCH(int, tipo);
        QFETCH(QVector<qreal>, atteso);
        Banco b;
        b.combo()->setCurrentIndex(tipo);
        b.premi("aggiungiriga");
        const int ultima = b.griglia()->rowCount() - 1;
        QCOMPARE(ultima, int(atteso.size()) / 2 - 1);
        CONFRONTA_VALORI(b.inModifica(), atteso);
        QCOMPARE(b.testo(ultima, 0), b.mostrato(atteso.at(2 * ultima)));
        QCOMPARE(b.testo(ultima, 1), b.mostrato(atteso.at(2 * ultima + 1)));
    }

    void deletingRowsRemovesTheirPairs()
    {
        Banco b;
        b.combo()->setCurrentIndex(5);
        QCOMPARE(b.griglia()->rowCount(), 4);
        b.griglia()->setRangeSelected(QTableWidgetSelectionRange(1, 0, 2, 1), true);
        b.premi("cancellariga");
        QCOMPARE(b.griglia()->rowCount(), 2);
        CONFRONTA_VALORI(b.inModifica(), QVector<qreal>{1, 2, 7, 8});
        QCOMPARE(b.testo(1, 0), b.mostrato(7));
    }

    // The continuous line is neither changed nor deleted; an empty grid makes no type.
    void continuousLineAndEmptyGridsAreRefused()
    {
        Banco b;
        b.combo()->setCurrentIndex(0);
        b.premi("modifica");
        b.premi("aggiungi");
        b.premi("cancella");
        QCOMPARE(b.f.prompter.avvisi, (QStringList{QStringLiteral("La linea continua non è modificabile!"),
                                                    QStringLiteral("Un nuovo tipo di linea deve contenere almeno un "
                                                                   "tratteggio!")}));
        QCOMPARE(b.dialogo->tipiLocali().size(), b.originali.size());
        QVERIFY(b.dialogo->tipiLocali().at(0)->dashPattern()->isEmpty());

        b.f.prompter.avvisi.clear();
        b.combo()->setCurrentIndex(3);
        b.griglia()->selectAll();
        b.premi("cancellariga");
        b.premi("modifica");
        QCOMPARE(b.f.prompter.avvisi,
                 QStringList{QStringLiteral("Per la modifica è necessario aver definito almeno un tratteggio!")});
        QCOMPARE(*b.dialogo->tipiLocali().at(3)->dashPattern(), *b.originali.at(3)->dashPattern());
    }

    // Modifica renames and repatterns the type shown; + appends a new type and shows
    // it; deleting the last type shows the one before it.
    void typesAreModifiedAddedAndDeletedInTheCopy()
    {
        Banco b;
        b.nome()->setText(QStringLiteral("lungo"));
        b.scrivi(0, 0, QStringLiteral("2"));
        b.premi("modifica");
        CTipoLinea* tre = b.dialogo->tipiLocali().at(3);
        QCOMPARE(tre->nome(), QStringLiteral("lungo"));
        CONFRONTA_VALORI(*tre->dashPattern(), QVector<qreal>{2, 0.214});
        QCOMPARE(b.combo()->itemData(3, Qt::UserRole).value<void*>(), static_cast<void*>(tre));

        b.nome()->setText(QStringLiteral("nuovo"));
        b.premi("aggiungiriga");
        b.premi("aggiungi");
        const int nuovo = int(b.originali.size());
        QCOMPARE(b.dialogo->tipiLocali().size(), nuovo + 1);
        QCOMPARE(b.combo()->currentIndex(), nuovo);
        CTipoLinea* aggiunto = b.dialogo->tipiLocali().at(nuovo);
        QCOMPARE(aggiunto->nome(), QStringLiteral("nuovo"));
        CONFRONTA_VALORI(*aggiunto->dashPattern(), QVector<qreal>{2, 0.214, 2, 0.214});
        QCOMPARE(b.combo()->itemData(nuovo, Qt::UserRole).value<void*>(), static_cast<void*>(aggiunto));
        QCOMPARE(b.inModifica(), *aggiunto->dashPattern());

        b.premi("cancella");
        QCOMPARE(b.dialogo->tipiLocali().size(), nuovo);
        QCOMPARE(b.combo()->currentIndex(), nuovo - 1);
        QCOMPARE(b.nome()->text(), b.originali.at(nuovo - 1)->nome());
        QCOMPARE(b.inModifica(), *b.originali.at(nuovo - 1)->dashPattern());
        // Nothing reached the window.
        QCOMPARE(b.w().m_listTipoLinea, b.originali);
        QCOMPARE(b.originali.at(3)->nome(), QStringLiteral("tratteggio 2"));
    }

    // Cancel leaves the window's table; OK and Save make it fresh copies of the editor's
    // list, in its order, that outlive the editor.
    void onlyOkAndSaveReplaceTheWindowsTable_data()
    {
        QTest::addColumn<int>("tasto");
        QTest::addColumn<bool>("sostituisce");
        QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << false;
        QTest::newRow("OK") << int(QDialogButtonBox::Ok) << true;
        QTest::newRow("Save") << int(QDialogButtonBox::Save) << true;
        QTest::newRow("Restore Defaults") << int(QDialogButtonBox::RestoreDefaults) << false;
    }
    void onlyOkAndSaveReplaceTheWindowsTable()
    {
        QFETCH(int, tasto);
        QFETCH(bool, sostituisce);
        Banco b;
        const QVector<qreal> primo = *b.originali.at(1)->dashPattern();
        b.combo()->setCurrentIndex(2);
        b.premi("cancella");
        b.nome()->setText(QStringLiteral("aggiunto"));
        b.premi("aggiungi");
        QStringList nomi;
        for (CTipoLinea* t : b.dialogo->tipiLocali())
            nomi << t->nome();
        b.premi(QDialogButtonBox::StandardButton(tasto));
        QCOMPARE(b.dialogo->result(), sostituisce ? int(QDialog::Accepted) : int(QDialog::Rejected));
        b.dialogo.reset();
        const QVector<CTipoLinea*>& tabella = b.w().m_listTipoLinea;
        if (!sostituisce) {
            QCOMPARE(tabella, b.originali);
            QCOMPARE(tabella.at(2)->nome(), QStringLiteral("tratteggio 1"));
            return;
        }
        QStringList ottenuti;
        for (CTipoLinea* t : tabella) {
            QVERIFY(!b.originali.contains(t));
            QCOMPARE(t->parent(), &b.w());
            ottenuti << t->nome();
        }
        QCOMPARE(ottenuti, nomi);
        QCOMPARE(*tabella.at(1)->dashPattern(), primo);
        // The records dropped stay alive for whoever still holds them.
        QCOMPARE(b.originali.at(2)->nome(), QStringLiteral("tratteggio 1"));
    }

    // With millimetres shown, the cells read as millimetres everywhere: a type added or
    // modified is what the grid shows, not ten times longer.
    void cellsReadInTheLengthUnitShown()
    {
        Banco b(MyFormatter::kmillimetri);
        QCOMPARE(b.testo(0, 0), QStringLiteral("2.1400"));
        b.premi("aggiungi");
        CONFRONTA_VALORI(*b.dialogo->tipiLocali().last()->dashPattern(), QVector<qreal>{0.214, 0.214});

        b.scrivi(0, 1, QStringLiteral("5"));
        CONFRONTA_VALORI(b.inModifica(), QVector<qreal>{0.214, 0.5});
        b.premi("modifica");
        CONFRONTA_VALORI(*b.dialogo->tipiLocali().last()->dashPattern(), QVector<qreal>{0.214, 0.5});

        // An empty grid starts from half a centimetre, shown as 5 mm.
        b.combo()->setCurrentIndex(0);
        b.premi("aggiungiriga");
        QCOMPARE(b.testo(0, 0), QStringLiteral("5.0000"));
        b.premi("aggiungi");
        CONFRONTA_VALORI(*b.dialogo->tipiLocali().last()->dashPattern(), QVector<qreal>{0.5, 0.5});
    }

    // The Opzioni command opens the editor; accepted, the window's combo lists the new
    // table on the same row, cancelled, it keeps the old one.
    void commandOpensTheEditorAndRefillsTheCombo()
    {
        Finestra f;
        MainWindow& w = f.w();
        const int prima = int(w.m_listTipoLinea.size());
        {
            tavemtest::RispostaDialogo<DialogTipiLinea> risposta([](DialogTipiLinea* d) {
                d->findChild<QPushButton*>(QStringLiteral("aggiungi"))->click();
                d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
            });
            w.ui->tipilinea->setCurrentIndex(3);
            w.ui->actionTipi_di_linea->trigger();
            QCOMPARE(risposta.risposte, 1);
        }
        QCOMPARE(w.m_listTipoLinea.size(), prima + 1);
        QCOMPARE(w.ui->tipilinea->count(), prima + 1);
        QCOMPARE(w.ui->tipilinea->itemData(prima, Qt::UserRole).value<void*>(),
                 static_cast<void*>(w.m_listTipoLinea.at(prima)));
        // The combo still shows the type it showed.
        QCOMPARE(w.ui->tipilinea->currentIndex(), 3);
        {
            tavemtest::RispostaDialogo<DialogTipiLinea> risposta([](DialogTipiLinea* d) {
                d->findChild<QPushButton*>(QStringLiteral("aggiungi"))->click();
                d->reject();
            });
            w.ui->actionTipi_di_linea->trigger();
            QCOMPARE(risposta.risposte, 1);
        }
        QCOMPARE(w.m_listTipoLinea.size(), prima + 1);
        QVERIFY2(f.prompter.avvisi.isEmpty(), qPrintable(f.prompter.avvisi.join(QLatin1Char('|'))));
    }
};

TAVEM_TEST(TestTipiLinea)

#undef CONFRONTA_VALORI

} // namespace
} // namespace tst_tipilinea

#include "tst_tipilinea.moc"
