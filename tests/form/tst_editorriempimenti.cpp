// The fill editor's frame: the command that opens it on the last tab, the pages filled
// from the tables, the defaults file saved and restored, and "*.fills" files imported.
#include "Dialog/dialogriempimenti.h"
#include "app/fileimpostazioni.h"
#include "app/mainwindow.h"
#include "core/cartellaprogramma.h"
#include "core/globaliunit.h"
#include "elements/ctipoobjrec.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipotassellofill.h"
#include "tests/exchange/rispostadialogo.h"
#include "tests/finestraprova.h"
#include "tests/testrunner.h"
#include "tests/testsupport.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGraphicsTextItem>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace tst_editorriempimenti {
namespace {

// Answers the import's file chooser with the path the test sets.
class PrompterRiempimenti : public tavemtest::PrompterProva
{
public:
    QString openFileName(const QString& caption, const QString&, const QString& filter) override
    {
        richieste << caption + QStringLiteral(" | ") + filter;
        return daAprire;
    }
    QStringList richieste;
    QString daAprire;
};

using Finestra = tavemtest::FinestraProva<PrompterRiempimenti>;

QString nelleImpostazioni(const QString& nome)
{
    return fileImpostazioni::percorsoUtente(nome);
}
const QString kNelLinguaggio = QStringLiteral("italian/" FILLS_SAVE);
const QString kSemplice = QStringLiteral(FILLS_SAVE);

void scriviFile(const QString& percorso, const QByteArray& bytes, int anno = 2024)
{
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    QFile file(percorso);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime(QDate(anno, 6, 1), QTime(12, 0)), QFileDevice::FileModificationTime));
}

QByteArray leggiFile(const QString& percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

template <typename T>
void scriviGruppo(QDataStream& s, const QVector<T*>& tabella)
{
    s << qint32(tabella.size());
    for (T* fill : tabella)
        fill->serialize(s);
}

CTipoFillBitmap* bitmap(MainWindow& w, const QString& nome)
{
    auto* fill = new CTipoFillBitmap(&w);
    fill->setNomeFill(nome);
    fill->setFillBrush(QBrush(Qt::black, Qt::Dense3Pattern));
    return fill;
}

CTipoHatchRecFill* tratteggio(MainWindow& w, const QString& nome)
{
    auto* fill = new CTipoHatchRecFill(&w);
    fill->setNomeFill(nome);
    fill->angle = 30;
    fill->numTotLine = 1;
    fill->arrDash = {CTipoHatchRecFill::tipoDiagScalFill()};
    return fill;
}

// The defaults file of a series: `bitmap` names, no image, diagonal, tile or gradient,
// then the hatch group when `tratteggi` has names.
QByteArray fileDefault(MainWindow& w, qint32 serie, const QStringList& nomiBitmap, const QStringList& tratteggi)
{
    QVector<CTipoFillBitmap*> bitmapScritti;
    for (const QString& nome : nomiBitmap)
        bitmapScritti << bitmap(w, nome);
    QVector<CTipoHatchRecFill*> tratteggiScritti;
    for (const QString& nome : tratteggi)
        tratteggiScritti << tratteggio(w, nome);
    const QByteArray bytes = tavemtest::writeBytes([&](QDataStream& s) {
        if (serie > 0)
            s << serie;
        scriviGruppo(s, bitmapScritti);
        for (int vuoto = 0; vuoto < 4; ++vuoto)
            s << qint32(0);
        if (!tratteggiScritti.isEmpty())
            scriviGruppo(s, tratteggiScritti);
    });
    qDeleteAll(bitmapScritti);
    qDeleteAll(tratteggiScritti);
    return bytes;
}

// An exchange file: its first number, then `quanti` bitmaps named "B<n>", one hatch in
// the third group and the rest empty.
QByteArray fileScambio(MainWindow& w, qint32 primo, int quanti, bool conSerie)
{
    QVector<CTipoFillBitmap*> bitmapScritti;
    for (int i = 0; i < quanti; ++i)
        bitmapScritti << bitmap(w, QStringLiteral("B%1").arg(i));
    QVector<CTipoHatchRecFill*> tratteggiScritti = {tratteggio(w, QStringLiteral("Importato"))};
    const QByteArray bytes = tavemtest::writeBytes([&](QDataStream& s) {
        s << primo;
        if (conSerie)
            s << qint32(bitmapScritti.size());
        for (CTipoFillBitmap* fill : bitmapScritti)
            fill->serialize(s);
        s << qint32(0);
        scriviGruppo(s, tratteggiScritti);
        for (int vuoto = 0; vuoto < 3; ++vuoto)
            s << qint32(0);
    });
    qDeleteAll(bitmapScritti);
    qDeleteAll(tratteggiScritti);
    return bytes;
}

template <typename T>
QStringList nomi(const QVector<T*>& tabella)
{
    QStringList elenco;
    for (T* fill : tabella)
        elenco << (fill ? fill->nomeFill() : QStringLiteral("<null>"));
    return elenco;
}

QAbstractButton* bottone(DialogRiempimenti& d, QDialogButtonBox::StandardButton quale)
{
    return d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(quale);
}

void rimuoviFileRiempimenti()
{
    for (const QString& percorso :
         {nelleImpostazioni(kNelLinguaggio), nelleImpostazioni(kSemplice), cartellaProgramma::file(kNelLinguaggio)}) {
        QFile::remove(percorso);
        QDir(percorso).removeRecursively();
    }
}

class TestEditorRiempimenti : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { rimuoviFileRiempimenti(); }
    void cleanup() { rimuoviFileRiempimenti(); }

    // The command opens the editor on "BitMap" the first time in a run, then on the tab
    // that was current when it was last closed; every list holds its table.
    void commandOpensOnTheLastTab()
    {
        Finestra f;
        MainWindow& w = f.w();
        QVERIFY(!w.bitmapFill.isEmpty());
        QVERIFY(!w.hatchFill.isEmpty());
        QList<int> schede;
        QStringList liste;
        const tavemtest::RispostaDialogo<DialogRiempimenti> risposta([&](DialogRiempimenti* d) {
            auto* schedario = d->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
            schede << schedario->currentIndex();
            for (const char* nome : {"comboBitMap", "comboImmagini", "comboDiagonale", "comboHatch",
                                     "comboBoxTassello", "comboGradienti"})
                liste << QStringLiteral("%1=%2").arg(QLatin1String(nome)).arg(
                    d->findChild<QComboBox*>(QLatin1String(nome))->count());
            schedario->setCurrentIndex(3);
            d->reject();
        });
        QCOMPARE(DialogRiempimenti::ultimoPannello(), 0);
        QAction* comando = w.findChild<QAction*>(QStringLiteral("actionRiempimenti"));
        comando->trigger();
        QTRY_COMPARE(risposta.risposte, 1);
        QCOMPARE(schede, QList<int>{0});
        QCOMPARE(liste, (QStringList{QStringLiteral("comboBitMap=%1").arg(w.bitmapFill.size()),
                                     QStringLiteral("comboImmagini=%1").arg(w.bitmapImage.size()),
                                     QStringLiteral("comboDiagonale=%1").arg(w.diagonaleFill.size()),
                                     QStringLiteral("comboHatch=%1").arg(w.hatchFill.size()),
                                     QStringLiteral("comboBoxTassello=%1").arg(w.tasselloFill.size()),
                                     QStringLiteral("comboGradienti=%1").arg(w.gradienteFill.size())}));
        QCOMPARE(DialogRiempimenti::ultimoPannello(), 3);
        QCOMPARE(f.prompter.avvisi, QStringList());
    }

    // Save writes the series and the six groups in the language folder and closes;
    // the start-up reader reads it into equal tables, and a second save is the same
    // file byte for byte.
    void saveWritesWhatStartupReads()
    {
        Finestra f;
        MainWindow& w = f.w();
        w.bitmapFill.append(bitmap(w, QStringLiteral("Aggiunto")));
        DialogRiempimenti d(&w);
        d.show();
        bottone(d, QDialogButtonBox::Save)->click();
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));

        const QByteArray scritto = leggiFile(nelleImpostazioni(kNelLinguaggio));
        const QByteArray atteso = tavemtest::writeBytes([&](QDataStream& s) {
            s << qint32(serieDocumento);
            scriviGruppo(s, w.bitmapFill);
            scriviGruppo(s, w.bitmapImage);
            scriviGruppo(s, w.diagonaleFill);
            scriviGruppo(s, w.tasselloFill);
            scriviGruppo(s, w.gradienteFill);
            scriviGruppo(s, w.hatchFill);
        });
        QCOMPARE(scritto, atteso);
        QVERIFY(!QFile::exists(nelleImpostazioni(kSemplice)));

        Finestra seconda;
        QCOMPARE(nomi(seconda.w().bitmapFill), nomi(w.bitmapFill));
        QCOMPARE(nomi(seconda.w().hatchFill), nomi(w.hatchFill));
        DialogRiempimenti d2(&seconda.w());
        QVERIFY(d2.salvaParametriDefault());
        QCOMPARE(leggiFile(nelleImpostazioni(kNelLinguaggio)), scritto);
    }

    // A save that cannot write keeps the editor open, says why and leaves no file.
    void failedSaveKeepsTheEditorOpen()
    {
        Finestra f;
        MainWindow& w = f.w();
        // A folder where the file should be: nothing can replace it.
        QVERIFY(QDir().mkpath(nelleImpostazioni(kNelLinguaggio)));
        DialogRiempimenti d(&w);
        d.show();
        bottone(d, QDialogButtonBox::Save)->click();
        QVERIFY(d.isVisible());
        QCOMPARE(f.prompter.avvisi.size(), 1);
        QVERIFY2(f.prompter.avvisi.first().contains(QStringLiteral("Non posso scrivere")),
                 qPrintable(f.prompter.avvisi.first()));
        QVERIFY(QFileInfo(nelleImpostazioni(kNelLinguaggio)).isDir());
        // OK still closes.
        bottone(d, QDialogButtonBox::Ok)->click();
        QVERIFY(!d.isVisible());
    }

    // Restore Defaults stays open and reads the first file of three places: the
    // language folder, the settings folder, the program's language folder.
    void restoreTakesThePathsInOrder()
    {
        Finestra f;
        MainWindow& w = f.w();
        const int serie = w.fileVersion();
        DialogRiempimenti d(&w);
        d.show();
        auto* lista = d.findChild<QComboBox*>(QStringLiteral("comboBitMap"));
        const struct {
            QString percorso;
            QString nome;
        } posti[] = {
            {cartellaProgramma::file(kNelLinguaggio), QStringLiteral("Programma")},
            {nelleImpostazioni(kSemplice), QStringLiteral("Semplice")},
            {nelleImpostazioni(kNelLinguaggio), QStringLiteral("Lingua")},
        };
        // Each file added is found before those already there.
        for (const auto& posto : posti) {
            scriviFile(posto.percorso, fileDefault(w, serieDocumento, {posto.nome}, {}));
            bottone(d, QDialogButtonBox::RestoreDefaults)->click();
            QVERIFY(d.isVisible());
            QCOMPARE(nomi(w.bitmapFill), QStringList{posto.nome});
            QCOMPARE(lista->count(), 1);
            QCOMPARE(lista->itemText(0), posto.nome);
        }
        // The series read does not outlive the file.
        QCOMPARE(w.fileVersion(), serie);
        QCOMPARE(f.prompter.avvisi, QStringList());
    }

    // The series decides the hatch group: 107 keeps the table, 108 replaces it; a file
    // of 2021 has no series and reads as 110.
    void restoreFollowsTheSeries_data()
    {
        QTest::addColumn<int>("serie");
        QTest::addColumn<int>("anno");
        QTest::addColumn<bool>("tratteggiSostituiti");
        QTest::newRow("107 keeps the hatch table") << 107 << 2024 << false;
        QTest::newRow("108 replaces it") << 108 << 2024 << true;
        QTest::newRow("2021 without series reads as 110") << 0 << 2021 << true;
    }
    void restoreFollowsTheSeries()
    {
        QFETCH(int, serie);
        QFETCH(int, anno);
        QFETCH(bool, tratteggiSostituiti);
        Finestra f;
        MainWindow& w = f.w();
        const QStringList tratteggiPrima = nomi(w.hatchFill);
        scriviFile(nelleImpostazioni(kNelLinguaggio),
                   fileDefault(w, serie, {QStringLiteral("Uno"), QStringLiteral("Due")}, {QStringLiteral("Nuovo")}),
                   anno);
        DialogRiempimenti d(&w);
        QVERIFY(d.leggiParametriDefault());
        QCOMPARE(nomi(w.bitmapFill), (QStringList{QStringLiteral("Uno"), QStringLiteral("Due")}));
        QCOMPARE(nomi(w.hatchFill), tratteggiSostituiti ? QStringList{QStringLiteral("Nuovo")} : tratteggiPrima);
        QCOMPARE(d.findChild<QComboBox*>(QStringLiteral("comboHatch"))->count(), int(w.hatchFill.size()));
    }

    // A damaged or foreign defaults file is refused with a message and changes no table.
    void restoreRefusesADamagedFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        Finestra f;
        const QByteArray buono = fileDefault(f.w(), serieDocumento, {QStringLiteral("Uno")}, {});
        QTest::newRow("cut short") << buono.left(buono.size() - 3);
        QTest::newRow("count beyond the bytes") << tavemtest::writeBytes([](QDataStream& s) {
            s << qint32(serieDocumento) << qint32(1000000) << qint32(100);
        });
        QTest::newRow("series below 100 with nothing after") << tavemtest::writeBytes([](QDataStream& s) {
            s << qint32(99);
        });
        QTest::newRow("text") << QByteArray("not a fills file at all, just text");
    }
    void restoreRefusesADamagedFile()
    {
        QFETCH(QByteArray, bytes);
        Finestra f;
        MainWindow& w = f.w();
        const QVector<CTipoFillBitmap*> prima = w.bitmapFill;
        const QVector<CTipoHatchRecFill*> tratteggiPrima = w.hatchFill;
        const int serie = w.fileVersion();
        scriviFile(nelleImpostazioni(kNelLinguaggio), bytes);
        DialogRiempimenti d(&w);
        d.show();
        bottone(d, QDialogButtonBox::RestoreDefaults)->click();
        QVERIFY(d.isVisible());
        QCOMPARE(w.bitmapFill, prima);
        QCOMPARE(w.hatchFill, tratteggiPrima);
        QCOMPARE(w.fileVersion(), serie);
        QCOMPARE(f.prompter.avvisi.size(), 1);
        QVERIFY2(f.prompter.avvisi.first().contains(QStringLiteral("danneggiato")),
                 qPrintable(f.prompter.avvisi.first()));
        // The file stays for the user to look at.
        QCOMPARE(leggiFile(nelleImpostazioni(kNelLinguaggio)), bytes);
    }

    // The working tile shares its drawing with the entry it was taken from: once the
    // table has dropped that entry (here by a restore), closing the editor leaves the
    // drawing to the record, which elements may still paint with.
    void closingLeavesTheTileDrawing()
    {
        Finestra f;
        MainWindow& w = f.w();
        auto* tassello = new CTipoTasselloFill(&w);
        tassello->adottaDisegno(new CTipoObjRec(nullptr, &w));
        auto* figlioDisegno = new QGraphicsTextItem(QStringLiteral("tile"), tassello->oggetto);
        const QPointer<QGraphicsTextItem> sentinella(figlioDisegno);
        w.tasselloFill = {tassello};
        scriviFile(nelleImpostazioni(kNelLinguaggio), fileDefault(w, serieDocumento, {QStringLiteral("Uno")}, {}));
        {
            DialogRiempimenti d(&w);
            QVERIFY(d.leggiParametriDefault());
            QVERIFY(w.tasselloFill.isEmpty());
        }
        QVERIFY(sentinella);
        QCOMPARE(tassello->oggetto, figlioDisegno->parentItem());
        delete tassello;
    }

    // The import adds every record after the table's entries, hatch group third: a
    // first number below 100 is the bitmap count, 123 the series; twice adds twice.
    void importAddsTheFileRecords_data()
    {
        QTest::addColumn<bool>("conSerie");
        QTest::newRow("begins with 5: bitmap count, series 110") << false;
        QTest::newRow("begins with 123: the series") << true;
    }
    void importAddsTheFileRecords()
    {
        QFETCH(bool, conSerie);
        Finestra f;
        MainWindow& w = f.w();
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("scambio.fills"));
        scriviFile(percorso, fileScambio(w, conSerie ? serieDocumento : 5, 5, conSerie), 2023);
        f.prompter.daAprire = percorso;
        const QStringList bitmapPrima = nomi(w.bitmapFill);
        const QStringList tratteggiPrima = nomi(w.hatchFill);
        const int serie = w.fileVersion();
        const QStringList cinque = {QStringLiteral("B0"), QStringLiteral("B1"), QStringLiteral("B2"),
                                    QStringLiteral("B3"), QStringLiteral("B4")};

        DialogRiempimenti d(&w);
        d.show();
        d.findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
        QCOMPARE(nomi(w.bitmapFill), bitmapPrima + cinque);
        QCOMPARE(nomi(w.hatchFill), tratteggiPrima + QStringList{QStringLiteral("Importato")});
        QCOMPARE(d.findChild<QComboBox*>(QStringLiteral("comboBitMap"))->count(), int(w.bitmapFill.size()));
        d.findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
        QCOMPARE(nomi(w.bitmapFill), bitmapPrima + cinque + cinque);
        QCOMPARE(w.fileVersion(), serie);
        QVERIFY(d.isVisible());
        QCOMPARE(f.prompter.richieste.first(), QStringLiteral("Apri File | Importa riempimenti (*.fills)"));
        QCOMPARE(f.prompter.avvisi, QStringList());
    }

    // A damaged exchange file adds nothing, not even the groups read before the damage.
    void importRefusesADamagedFile()
    {
        Finestra f;
        MainWindow& w = f.w();
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("rotto.fills"));
        const QByteArray buono = fileScambio(w, serieDocumento, 3, true);
        scriviFile(percorso, buono.left(buono.size() - 6), 2023);
        f.prompter.daAprire = percorso;
        const QVector<CTipoFillBitmap*> prima = w.bitmapFill;
        const QVector<CTipoHatchRecFill*> tratteggiPrima = w.hatchFill;
        DialogRiempimenti d(&w);
        d.findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
        QCOMPARE(w.bitmapFill, prima);
        QCOMPARE(w.hatchFill, tratteggiPrima);
        QCOMPARE(f.prompter.avvisi.size(), 1);
        // A cancelled chooser says nothing.
        f.prompter.daAprire.clear();
        d.findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
        QCOMPARE(f.prompter.avvisi.size(), 1);
    }
};

TAVEM_TEST(TestEditorRiempimenti)

} // namespace
} // namespace tst_editorriempimenti

#include "tst_editorriempimenti.moc"
