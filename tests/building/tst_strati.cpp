// The layer table: exported rows as records in the order chosen (golden bytes), imported
// back in that order, a damaged file adding nothing, a thickness that does not parse
// stopping Apply and Export with nothing changed, and Save writing the default file.
#include "app/fileimpostazioni.h"
#include "app/mainwindow.h"
#include "building/dialogstrati.h"
#include "core/ctipomateriale.h"
#include "core/ctipostrato.h"
#include "styles/materialicombobox.h"
#include "tests/prompterprova.h"
#include "tests/testrunner.h"

#include <QBrush>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace tst_strati {
namespace {

// Answers the file dialogs with paths set by the test. salva must be set before Export is pressed
// and apri before Import, as both are empty at first.
class PrompterFile : public tavemtest::PrompterProva
{
public:
    QString saveFileName(const QString&, const QString&, const QString&) override { return salva; }
    QString openFileName(const QString&, const QString&, const QString&) override { return apri; }
    QString salva;
    QString apri;
};

class Finestra : public MainWindow
{
public:
    // Five layers whose values follow from their number, so that a row or record can be
    // recognised. Odd ones have the brick material, category 1 and volume; even ones have no
    // material, category 0 and surface. Thickness is twice the number, and layer 3 alone is
    // structural. Strato 3, for example, is 6 thick, computed by volume, in category "Murature".
    Finestra()
    {
        // Layers loaded at the start are taken out of the list, so that the table has exactly five
        // rows.
        strato.clear();
        // A layer's categoria is an index into this list: 0 is "assente" and 1 "Murature".
        listaCategorie = {QStringLiteral("assente"), QStringLiteral("Murature")};
        listaInsieme = {QStringLiteral("assente")};
        auto* m = new CTipoMateriale(this);
        m->nomeMateriale = QStringLiteral("Mattone");
        materiale.append(m);
        for (int i = 1; i <= 5; ++i) {
            auto* s = new CtipoStrato(this, this);
            s->nomeStrato = QStringLiteral("Strato %1").arg(i);
            s->codiceStrato = QStringLiteral("C%1").arg(i);
            s->spessore = i * 2;
            s->materiale = i % 2 ? m : nullptr;
            s->categoria = short(i % 2);
            s->computazione = i % 2 ? CtipoStrato::kComputaVolume : CtipoStrato::kComputaSuperficie;
            s->strutturale = i == 3;
            strato.append(s);
        }
        // This comes last, after the setup, so that a window found modified later was modified by
        // the dialog.
        setWindowModified(false);
    }
    ~Finestra() override { setWindowModified(false); }
};

// The bytes one layer should take up in a file. The stream version is fixed here and not taken
// from the program's constant, so that a change of the constant shows up as a difference instead
// of moving both sides together.
QByteArray record(CtipoStrato* s)
{
    QByteArray byte;
    QDataStream out(&byte, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Version(19));
    s->serialize(out);
    return byte;
}

// Rows are counted from 0 and both ends are included. The old selection is cleared first, since
// setRangeSelected only adds to it, and whole rows are covered, from the first column to the last.
void seleziona(QTableWidget* t, int da, int a)
{
    t->clearSelection();
    t->setRangeSelected(QTableWidgetSelectionRange(da, 0, a, DialogStrati::kNumColonne - 1), true);
}

void premi(QDialog& d, const char* nome)
{
    d.findChild<QPushButton*>(QLatin1String(nome))->click();
}

} // namespace

class TestStrati : public QObject
{
    Q_OBJECT

private slots:
    // QStandardPaths then gives test locations in place of the user's own. It has to be set before
    // any test runs, since one of them writes and removes a default file.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Rows 2 to 4 exported write records 4, 3, 2; imported back they come in that order.
    void exportImportOrder()
    {
        PrompterFile prompter;
        Finestra f;
        prompter.avvisi.clear();
        QTemporaryDir cartella;
        DialogStrati d(&f);
        d.initTable();
        QCOMPARE(d.tabella()->rowCount(), 5);
        // Table rows 1 to 3 are Strato 2, 3 and 4.
        seleziona(d.tabella(), 1, 3);
        // The name is given without an extension; the export must add ".stra", and the file is
        // looked for under that full name.
        prompter.salva = cartella.filePath(QStringLiteral("scelti"));
        premi(d, "pushButton_esporta");
        QFile file(cartella.filePath(QStringLiteral("scelti.stra")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file begins with the number of records as four bytes, high byte first, here 3. The
        // records follow without separators, from the lowest selected row up to the highest.
        const QByteArray atteso = QByteArray::fromHex("00000003") + record(f.strato.at(3)) + record(f.strato.at(2))
                                  + record(f.strato.at(1));
        QCOMPARE(file.readAll(), atteso);
        // record() writes with version 19, so the program's constant must have the same value for
        // the golden bytes to stay valid.
        QCOMPARE(int(_DataStream_), 19);

        prompter.apri = file.fileName();
        premi(d, "pushButton_importa");
        QCOMPARE(d.tabella()->rowCount(), 8);
        // Row 5 gets Strato 4, row 6 Strato 3 and row 7 Strato 2. None of them has a layer behind
        // it yet: an import fills the table only, and the layers are made when the table is
        // accepted.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(d.tabella()->item(5 + i, 0)->text(), QStringLiteral("Strato %1").arg(4 - i));
            QCOMPARE(DialogStrati::stratoDellaRiga(d.tabella(), 5 + i), nullptr);
        }
        QVERIFY(prompter.avvisi.isEmpty());

        // Applied, the imported rows become new layers after the old ones.
        QVERIFY(d.accettaTabella());
        QCOMPARE(f.strato.size(), 8);
        // Index 6 is the middle one of the three imported rows. Thickness 6 and volume are the
        // values the constructor gave to layer 3, so the fields survive the way through file,
        // table and layer.
        QCOMPARE(f.strato.at(6)->nomeStrato, QStringLiteral("Strato 3"));
        QCOMPARE(f.strato.at(6)->spessore, 6.0);
        QCOMPARE(f.strato.at(6)->computazione, int(CtipoStrato::kComputaVolume));
        QVERIFY(f.isWindowModified());
    }

    // A truncated or foreign file adds no row, material, category or set, and says so.
    void damagedImportAddsNothing_data()
    {
        QTest::addColumn<int>("caso");
        QTest::newRow("truncated") << 0;
        QTest::newRow("count beyond the bytes") << 1;
        QTest::newRow("foreign") << 2;
    }
    void damagedImportAddsNothing()
    {
        QFETCH(int, caso);
        PrompterFile prompter;
        Finestra f;
        prompter.avvisi.clear();
        QTemporaryDir cartella;
        // A layer whose category the window does not know: reading it whole would add it.
        auto* estraneo = new CtipoStrato(&f, &f);
        // The category is known just long enough for the record to be written with it. Index 2 is
        // the place it gets after the two existing entries, and it is removed again before the
        // dialog is built.
        f.listaCategorie.append(QStringLiteral("Ignota"));
        estraneo->categoria = 2;
        const QByteArray uno = record(estraneo);
        f.listaCategorie.removeLast();
        // Case 0 announces two records and has one whole and one lacking its last 40 bytes, so the
        // good first record must not be kept either. Case 1 announces 1000 (hex 3e8) with the
        // bytes of one. Case 2 is text, whose first four characters would give a huge count.
        const QByteArray byte = caso == 0   ? QByteArray::fromHex("00000002") + uno + uno.left(uno.size() - 40)
                                : caso == 1 ? QByteArray::fromHex("000003e8") + uno
                                            : QByteArray("<html>not layers</html>");
        prompter.apri = cartella.filePath(QStringLiteral("rotto.stra"));
        QFile file(prompter.apri);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(byte);
        // Closing flushes the bytes to disk before the dialog opens the same file.
        file.close();
        // Copies taken before the import. The materials are compared as pointers, so replacing one
        // by an equal one would fail too.
        const auto categorie = f.listaCategorie;
        const auto materiali = f.materiale;
        DialogStrati d(&f);
        d.initTable();
        premi(d, "pushButton_importa");
        QCOMPARE(d.tabella()->rowCount(), 5);
        QCOMPARE(f.listaCategorie, categorie);
        QCOMPARE(f.materiale, materiali);
        QVERIFY2(prompter.avvisi.size() == 1, qPrintable(prompter.avvisi.join(QLatin1Char('|'))));
    }

    // A thickness that does not parse: Apply fails and Export writes nothing, both with
    // every layer as it was.
    void badThicknessChangesNothing()
    {
        PrompterFile prompter;
        Finestra f;
        prompter.avvisi.clear();
        QTemporaryDir cartella;
        DialogStrati d(&f);
        d.initTable();
        // A valid change sits in the row before the bad one. If rows were stored one by one as
        // they are read, this name would already be in the layer when the thickness fails.
        d.tabella()->item(1, DialogStrati::kColNome)->setText(QStringLiteral("cambiato"));
        d.tabella()->item(2, DialogStrati::kColSpessore)->setText(QStringLiteral("abc"));
        QVERIFY(!d.accettaTabella());
        QCOMPARE(f.strato.at(1)->nomeStrato, QStringLiteral("Strato 2"));
        // The selection takes in the changed row and the bad one, so the export meets the same
        // failure as Apply.
        seleziona(d.tabella(), 1, 2);
        prompter.salva = cartella.filePath(QStringLiteral("x.stra"));
        premi(d, "pushButton_esporta");
        QVERIFY(!QFile::exists(prompter.salva));
        QCOMPARE(f.strato.at(1)->nomeStrato, QStringLiteral("Strato 2"));
        QVERIFY(!f.isWindowModified());
    }

    // The material cell is a swatch of the layer's material, coloured as the material.
    void materialCellIsSwatch()
    {
        PrompterFile prompter;
        Finestra f;
        prompter.avvisi.clear();
        // Layer 0 is Strato 1, an odd one, which has the material; an even one has none. The
        // colour is set before initTable, which builds the cells.
        CTipoMateriale* mattone = f.strato.at(0)->materiale;
        mattone->coloreMatRGB = QColor(180, 60, 20);
        // Entry 0 is the base entry, which the cell offers as "nessuno".
        if (f.materiale.indexOf(mattone) == 0)
            f.materiale.prepend(new CTipoMateriale(&f));
        DialogStrati d(&f);
        d.initTable();
        auto* cella = qobject_cast<MaterialiComboBox*>(d.tabella()->cellWidget(0, DialogStrati::kColMateriale));
        QVERIFY(cella);
        // Combo entries and the window's materials run in step, so the position in one is the
        // position in the other.
        QCOMPARE(cella->currentIndex(), int(f.materiale.indexOf(mattone)));
        QCOMPARE(cella->itemData(cella->currentIndex(), Qt::DecorationRole).value<QBrush>().color(),
                 mattone->coloreMatRGB);
    }

    // Save applies the table and writes the default layer file.
    void saveWritesDefaults()
    {
        PrompterFile prompter;
        Finestra f;
        prompter.avvisi.clear();
        const QString percorso = fileImpostazioni::percorsoUtente(f.LINGUAGGIO_SAVE + QStringLiteral(STRATI_SAVE));
        // A file left from an earlier run would satisfy the existence check below without Save
        // writing anything.
        QFile::remove(percorso);
        DialogStrati d(&f);
        d.initTable();
        // The row disappears from the table only. The list must shrink from 5 to 4 layers through
        // Save, which shows that the table is applied as well as written.
        d.tabella()->removeRow(0);
        d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Save)->click();
        QCOMPARE(f.strato.size(), 4);
        QVERIFY(QFile::exists(percorso));
        QVERIFY2(prompter.avvisi == QStringList{QStringLiteral("Strati default archiviati con successo!")},
                 qPrintable(prompter.avvisi.join(QLatin1Char('|'))));
        // The default file is removed so that it does not reach a later run.
        QFile::remove(percorso);
    }
};

TAVEM_TEST(TestStrati)

} // namespace tst_strati

#include "tst_strati.moc"
