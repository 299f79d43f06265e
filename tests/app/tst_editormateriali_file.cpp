// The materials editor's files: Save writes the user's table, an export writes the rows
// selected and an import reads them back as new rows, damaged files are refused, and
// Restore Defaults reads the first default table found, each record on its own.
#include "Dialog/dialogparametrimateriali.h"
#include "app/fileimpostazioni.h"
#include "app/mainwindow.h"
#include "core/cartellaprogramma.h"
#include "core/cmatglasslosp.h"
#include "core/ctipomateriale.h"
#include "core/ctipotexture.h"
#include "tests/app/bancomateriali.h"
#include "tests/testrunner.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace tst_editormateriali_file {
namespace {

using tavemtest::BancoMateriali;
using D = DialogParametriMateriali;

// Without a matching translation, translate() gives back its source text, "italian/". The result
// ends in a slash, so callers append a file name to it directly.
QString lingua()
{
    return QCoreApplication::translate("MainWindow", "italian/");
}

// `nome` may hold a subfolder, as the names built with lingua() do.
QString fileUtente(const QString& nome)
{
    return fileImpostazioni::cartellaUtente() + QLatin1Char('/') + nome;
}

// The tests pick these by position: 0 is the current table in the language folder, 1 the older one
// beside it, 2 the older one directly in the user folder. Restore Defaults prefers them in this
// order.
const QStringList kFileDefault = {lingua() + QStringLiteral(MATERIALS_SAVE), lingua() + QStringLiteral(OLD_MATERIALS_SAVE),
                                  QStringLiteral(OLD_MATERIALS_SAVE)};

// QFile::remove just returns false for a missing file, so this can run whatever a test has left.
// It does not delete a directory.
void togliFileDefault()
{
    for (const QString& nome : kFileDefault)
        QFile::remove(fileUtente(nome));
}

// The count and the names of a material file read at stream version 19.
struct Letto {
    // Stays -1 when the file cannot be opened, which tells that case from a count of 0.
    qint32 conteggio = -1;
    QStringList nomi;
    QList<TipoMatOsp> tipi;
};
// The caller says how many records to read, because the stored count has two meanings: a table
// holds its rows plus one, an export holds exactly its rows.
Letto leggi(MainWindow& win, const QString& percorso, int record)
{
    Letto letto;
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return letto;
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_5_15);
    in >> letto.conteggio;
    for (int i = 0; i < record; ++i) {
        // A fresh object for each record, so no field can come from the record read before.
        CTipoMateriale m(&win);
        in >> m;
        letto.nomi << m.nomeMateriale;
        letto.tipi << m.matOsp;
    }
    return letto;
}

// A table file of `nomi`, each material of `tipo`, written by `win`.
void scriviMateriali(MainWindow& win, const QString& percorso, const QStringList& nomi, bool tabella,
                     TipoMatOsp tipo = OBJ)
{
    // A QVERIFY that fails here records the failure but returns from this helper only; the calling
    // test goes on.
    QVERIFY(fileImpostazioni::scrivi(percorso, [&](QDataStream& out) {
        // A table counts one more than its records: one name gives 2 with `tabella` and 1 without.
        out << qint32(nomi.size() + (tabella ? 1 : 0));
        for (const QString& nome : nomi) {
            CTipoMateriale m(&win);
            m.nomeMateriale = nome;
            m.matOsp = tipo;
            // The parameter record is made for the same kind as matOsp, so the two agree when the
            // material is written.
            m.matOSP = CTipoMaterialeOspRay::NewMaterialeOSP(tipo);
            out << m;
        }
    }));
}

// The tests share the default files in the user folder and the program folder setting, so both are
// reset around each run. Qt Test runs init() and cleanup() for each test function and, where a
// _data slot supplies rows, for each row.
class TestEditorMaterialiFile : public QObject
{
    Q_OBJECT

private slots:
    void init() { togliFileDefault(); }
    void cleanup()
    {
        togliFileDefault();
        // restoreFollowsTheSearchOrder points the program folder at a temporary directory that is
        // deleted when the test returns, so that setting must not outlive it.
        cartellaProgramma::imposta(QString());
    }

    // Save applies the table and writes the user's file: the count n + 1, then the rows.
    void saveWritesTheUserTable()
    {
        BancoMateriali b;
        b.apri();
        b.tabella()->item(0, D::kColNome)->setText(QStringLiteral("Primo"));
        b.premi(QDialogButtonBox::Save);
        QCOMPARE(b.prompter.avvisi, QStringList{QStringLiteral("Materiali default archiviati con successo!")});
        // Ok was never pressed: Save alone has brought the edited name into the window.
        QCOMPARE(b.nomiFinestra(), (QStringList{"Primo", "B", "C"}));
        const Letto letto = leggi(b.win, fileUtente(kFileDefault.at(0)), 3);
        QCOMPARE(letto.conteggio, 4);
        QCOMPARE(letto.nomi, (QStringList{"Primo", "B", "C"}));
    }

    // A failed Save is told; the table is applied all the same.
    void saveFailureIsTold()
    {
        BancoMateriali b;
        b.apri();
        // A directory standing at the file's own path keeps Save from writing a file there.
        QVERIFY(QDir().mkpath(fileUtente(kFileDefault.at(0))));
        b.tabella()->item(0, D::kColNome)->setText(QStringLiteral("Primo"));
        b.premi(QDialogButtonBox::Save);
        // Removed before the comparisons, because a failed QCOMPARE returns at once and
        // togliFileDefault() cannot remove a directory.
        QDir(fileUtente(kFileDefault.at(0))).removeRecursively();
        QCOMPARE(b.prompter.avvisi, QStringList{QStringLiteral("Errore archiviazione materiali!")});
        QCOMPARE(b.nomiFinestra(), (QStringList{"Primo", "B", "C"}));
    }

    // Five rows selected: the file begins with 5, the rows from the bottom of the
    // selection up; a name without suffix gets ".mats".
    void exportWritesTheSelectedRows()
    {
        QTemporaryDir cartella;
        BancoMateriali b({"A", "B", "C", "D", "E", "F"});
        b.apri();
        b.prompter.salva = cartella.filePath(QStringLiteral("lotto"));
        // Rows 0 to 4 across every column; F, in row 5, stays out of the selection and must not
        // appear in the file.
        b.tabella()->setRangeSelected(QTableWidgetSelectionRange(0, 0, 4, D::kNumColonne - 1), true);
        b.premi("pushButton_esporta");
        QCOMPARE(b.prompter.titoli, QStringList{QStringLiteral("Esporta formato materiali")});
        const Letto letto = leggi(b.win, cartella.filePath(QStringLiteral("lotto.mats")), 5);
        QCOMPARE(letto.conteggio, 5);
        QCOMPARE(letto.nomi, (QStringList{"E", "D", "C", "B", "A"}));
        QVERIFY(b.prompter.avvisi.isEmpty());
    }

    // Two cases that write nothing: no selection gives a message, while the selected row of a
    // one-material table opens no file prompt, so `titoli` stays empty.
    void exportNeedsRows()
    {
        BancoMateriali b;
        b.apri();
        b.premi("pushButton_esporta");
        QCOMPARE(b.prompter.avvisi, QStringList{QStringLiteral("Non ci sono materiali selezionati!")});
        BancoMateriali uno({"A"});
        uno.apri();
        uno.tabella()->selectRow(0);
        uno.premi("pushButton_esporta");
        QVERIFY(uno.prompter.titoli.isEmpty());
    }

    // A file that cannot be written is told, and the file that was there stays.
    void exportFailureIsTold()
    {
        QTemporaryDir cartella;
        // An ordinary file used below as if it were a folder, so no file can be created under it.
        const QString bloccante = cartella.filePath(QStringLiteral("file"));
        QFile f(bloccante);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        BancoMateriali b;
        b.apri();
        b.prompter.salva = bloccante + QStringLiteral("/x.mats");
        b.tabella()->selectRow(0);
        b.premi("pushButton_esporta");
        QCOMPARE(b.prompter.avvisi.size(), 1);
        QVERIFY2(b.prompter.avvisi.constFirst().contains(QStringLiteral("x.mats")), qPrintable(b.prompter.avvisi.constFirst()));
    }

    // Export then import: the same records come back as new rows with numbered names,
    // the texture and the kind record their own.
    void exportThenImport()
    {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("scambio.mats"));
        BancoMateriali b;
        // Entry 0 of the window's list has no row in the table, so row r shows entry r + 1: C is
        // entry 3 and row 2.
        CTipoMateriale* c = b.win.materiale.at(3);
        c->coloreMatRGB = QColor(10, 20, 30);
        c->coloreTrasparenzaRGB = QColor(255, 255, 255);
        c->textureDiffuse = tavemtest::nuovaTexture(80, 40);
        c->textureAttiva = true;
        auto* vetro = new CMatGlasslOsp;
        vetro->eta = 0.8f;
        c->matOsp = GLASS;
        c->matOSP = vetro;
        b.apri();
        b.prompter.salva = percorso;
        // Rows 1 and 2 are B and C. Export writes from the bottom up, so the import adds C2 as row
        // 3 and B2 as row 4.
        b.tabella()->setRangeSelected(QTableWidgetSelectionRange(1, 0, 2, D::kNumColonne - 1), true);
        b.premi("pushButton_esporta");
        QVERIFY(QFile::exists(percorso));

        b.prompter.apri = percorso;
        b.premi("pushButton_importa");
        QCOMPARE(b.prompter.filtri.value(0), QStringLiteral("Importa materiali (*.mats)"));
        QCOMPARE(b.nomiRighe(), (QStringList{"A", "B", "C", "C2", "B2"}));
        QTableWidget* t = b.tabella();
        // Until the table is accepted, an imported row has no material in the window.
        QCOMPARE(b.dialogo->materialeDellaRiga(3), nullptr);
        QCOMPARE(t->item(3, D::kColMateriale)->background().color(), QColor(10, 20, 30));
        CtipoTexture* texture = b.dialogo->textureDellaRiga(3);
        // A different pointer shows that the texture was rebuilt from the file and is not shared
        // with C.
        QVERIFY(texture && texture != c->textureDiffuse);
        QCOMPARE(texture->larghezza, 80.0);
        QVERIFY(b.casella(3)->isChecked());
        QCOMPARE(t->item(3, D::kColTipo)->type(), int(GLASS));
        QCOMPARE(b.comboTipo(3)->currentText(), QStringLiteral("Vetro"));
        auto* vetroLetto = qobject_cast<CMatGlasslOsp*>(b.dialogo->parametriDellaRiga(3));
        QVERIFY(vetroLetto && vetroLetto != vetro);
        QCOMPARE(vetroLetto->eta, 0.8f);

        // The imported row keeps the material made for it at the first acceptance.
        QVERIFY(b.dialogo->accettaTabella());
        // Row 3 is entry 4. Ok accepts the table a second time and must find this same object
        // there, not make another.
        CTipoMateriale* creato = b.win.materiale.at(4);
        b.premi(QDialogButtonBox::Ok);
        QCOMPARE(b.win.materiale.at(4), creato);
        QCOMPARE(b.nomiFinestra(), (QStringList{"A", "B", "C", "C2", "B2"}));
        // The material uses the very texture and parameter objects the row held, not copies of
        // them.
        QCOMPARE(b.win.materiale.at(4)->textureDiffuse, texture);
        QCOMPARE(b.win.materiale.at(4)->matOSP, vetroLetto);
    }

    // A damaged or foreign file adds no row and says so.
    void damagedImportIsRefused_data()
    {
        QTest::addColumn<QByteArray>("dati");
        QByteArray grande;
        {
            QDataStream out(&grande, QIODevice::WriteOnly);
            // Eight bytes in all, yet the count promises 100000 records. A qint32 has the same
            // four bytes at any stream version, so none is set here.
            out << qint32(100000) << qint32(102);
        }
        QByteArray troncato;
        {
            QDataStream out(&troncato, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_5_15);
            // The count promises two records, but the data ends inside the first.
            out << qint32(2) << qint32(102) << QColor(Qt::red) << QColor(Qt::red) << QColor(Qt::red)
                << QStringLiteral("mezzo") << 1.0 << 1.0;
        }
        QTest::newRow("count past the bytes") << grande;
        QTest::newRow("record cut short") << troncato;
        // Read as a big-endian qint32, the first four letters, "ques", give a count of 1903519091.
        QTest::newRow("text") << QByteArray("questo non e' un file di materiali, proprio no");
        QTest::newRow("empty") << QByteArray();
    }
    void damagedImportIsRefused()
    {
        QFETCH(QByteArray, dati);
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("rotto.mats"));
        QFile f(percorso);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(dati);
        f.close();
        BancoMateriali b;
        b.apri();
        b.prompter.apri = percorso;
        b.premi("pushButton_importa");
        QCOMPARE(b.nomiRighe(), (QStringList{"A", "B", "C"}));
        QCOMPARE(b.prompter.avvisi.size(), 1);
        QVERIFY2(b.prompter.avvisi.constFirst().contains(QStringLiteral("rotto.mats")), qPrintable(b.prompter.avvisi.constFirst()));
        // Refusing the import leaves the damaged file in place.
        QVERIFY(QFile::exists(percorso));
    }

    // Restore Defaults takes the first table found; an older table brings the
    // advanced materials beside the program with it.
    void restoreFollowsTheSearchOrder_data()
    {
        QTest::addColumn<QStringList>("presenti");
        QTest::addColumn<QStringList>("attesi");
        QTest::newRow("user table") << QStringList{kFileDefault.at(0), kFileDefault.at(1)} << QStringList{"utente3"};
        QTest::newRow("older table in the language folder")
            << QStringList{kFileDefault.at(1), kFileDefault.at(2)} << QStringList{"utente2", "avanzato"};
        QTest::newRow("older table in the user folder") << QStringList{kFileDefault.at(2)}
                                                        << QStringList{"radice2", "avanzato"};
        QTest::newRow("none: the program's table") << QStringList{} << QStringList{"programma"};
    }
    void restoreFollowsTheSearchOrder()
    {
        QFETCH(QStringList, presenti);
        QFETCH(QStringList, attesi);
        QTemporaryDir programma;
        cartellaProgramma::imposta(programma.path());
        BancoMateriali b;
        // Each file holds one material named after its place, so the names in the table tell which
        // file was read.
        const QHash<QString, QString> nomi = {{kFileDefault.at(0), "utente3"},
                                              {kFileDefault.at(1), "utente2"},
                                              {kFileDefault.at(2), "radice2"}};
        for (const QString& file : presenti)
            scriviMateriali(b.win, fileUtente(file), {nomi.value(file)}, true);
        scriviMateriali(b.win, programma.filePath(lingua() + QStringLiteral(MATERIALS_SAVE)), {"programma"}, true);
        // The program's table and the advanced materials exist in every row, so "avanzato"
        // appearing only with the older tables is a choice of the search, not a missing file. This
        // file carries a plain count, without the extra one.
        scriviMateriali(b.win, programma.filePath(lingua() + QStringLiteral(ADVANCED_MATERIALS)), {"avanzato"}, false);
        b.apri();
        b.premi(QDialogButtonBox::RestoreDefaults);
        QCOMPARE(b.nomiFinestra(), attesi);
        QCOMPARE(b.nomiRighe(), attesi);
        QCOMPARE(b.win.materialeAttuale, b.win.materiale.at(1));
    }

    // Records of the previous version carry no kind: each is read on its own, so none
    // takes the kind of the record before.
    void restoreOfPreviousVersionGivesBase()
    {
        BancoMateriali b;
        const QString percorso = fileUtente(kFileDefault.at(0));
        QVERIFY(fileImpostazioni::scrivi(percorso, [&](QDataStream& out) {
            // Three records follow, plus the one that a table's count adds.
            out << qint32(4);
            CTipoMateriale vetro(&b.win);
            vetro.matOsp = GLASS;
            vetro.matOSP = new CMatGlasslOsp;
            out << vetro;
            // Set only after the glass record is out, so the file mixes both layouts. The two old
            // records come right after a glass one, where a kind carried over would show as GLASS.
            b.win.salvaVersione25 = true;
            CTipoMateriale vecchio(&b.win);
            vecchio.nomeMateriale = QStringLiteral("vecchio");
            out << vecchio << vecchio;
            b.win.salvaVersione25 = false;
        }));
        b.apri();
        b.premi(QDialogButtonBox::RestoreDefaults);
        QCOMPARE(b.win.materiale.size(), 4);
        QCOMPARE(b.win.materiale.at(1)->matOsp, GLASS);
        QCOMPARE(b.win.materiale.at(2)->matOsp, OBJ);
        QCOMPARE(b.win.materiale.at(3)->matOsp, OBJ);
    }

    // A defaults table without a material gives the neutral one as entry 1.
    void emptyDefaultsGiveTheNeutralMaterial()
    {
        BancoMateriali b;
        // No names with `tabella` true writes a count of 1 and no records.
        scriviMateriali(b.win, fileUtente(kFileDefault.at(0)), {}, true);
        b.apri();
        b.premi(QDialogButtonBox::RestoreDefaults);
        // Entry 0 and the neutral material; only the second has a row in the table.
        QCOMPARE(b.win.materiale.size(), 2);
        QVERIFY(b.win.materiale.at(1));
        QCOMPARE(b.tabella()->rowCount(), 1);
    }
};

TAVEM_TEST(TestEditorMaterialiFile)

} // namespace
} // namespace tst_editormateriali_file

#include "tst_editormateriali_file.moc"
