// The import command from the file to the walk: what the options box shows of the file
// read, Cancel leaving nothing, formats this toolkit cannot read refused by name, and
// the conversions detached on every way out.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "exchange/dialogs/dialogdxfdwgoptions.h"
#include "exchange/dxfimport/importadxfdwg.h"
#include "platform/drawingdb/odrxclass.h"
#include "scene/dxfgraphicsitem.h"
#include "tests/exchange/importazionefile.h"
#include "tests/form/paginaprova.h"
#include "tests/testrunner.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace tst_importadxfdwg {
namespace {

using tavemtest::RispostaOpzioni;

// Runs the import command on real files and checks what it leaves in a window built for each test.
// A test creates its prompter and window first, then a RispostaOpzioni whose callback answers the
// options box, and only then calls ImportaDxfDwg. The callback runs inside that call, so what it
// collects is compared straight after. The outcome is read from the prompter's messages, the
// drawings under win.piano and the registered conversion classes, the last being state that
// outlives a single window.
const QString kFixtureR12 = QStringLiteral(TAVEM_FIXTURES_DIR "/dxf/pianta_r12.dxf");

// Answers the file request with an empty path, as a user closing the file box would, and keeps
// what was asked so that a test can compare it afterwards.
class PrompterImporta : public PrompterPagina
{
public:
    QString openFileName(const QString& caption, const QString& folder, const QString& filter) override
    {
        // Caption, folder and filter are joined with '|' into one entry per request, so one list
        // comparison checks all three values and the number of requests.
        richieste << caption + QLatin1Char('|') + folder + QLatin1Char('|') + filter;
        return QString();
    }
    QStringList richieste;
};

// A file that cannot be opened gives an empty array, the same result as an empty file; a missing
// fixture therefore shows up only in the caller's later checks.
QByteArray contenutoDi(const QString& percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns the full path, or an empty string when the file cannot be opened or fewer bytes than
// given were written. The QFile closes as the function returns, so the import finds the whole
// content on disk.
QString scrivi(const QTemporaryDir& cartella, const QString& nome, const QByteArray& contenuto)
{
    const QString percorso = cartella.filePath(nome);
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly) || f.write(contenuto) != contenuto.size())
        return QString();
    return percorso;
}

// Counts direct children only, each comparison adding 1 or 0; a drawing nested inside another item
// is not counted.
int disegniSotto(QGraphicsItem* piano)
{
    int n = 0;
    for (QGraphicsItem* figlio : piano->childItems())
        n += figlio->type() == tipoItem(TYPE_DXFGRAPHICITEM);
    return n;
}

// Both names must be absent from the class registry. Since the registry is not tied to a window, a
// conversion left attached by one import would still be found by the next test.
bool conversioniStaccate()
{
    return !odrxFindClass(OdString(L"OdDbEntity_Dumper")) && !odrxFindClass(OdString(L"OdDbObject_Dumper"));
}

// Locals are destroyed in reverse order: the answer to the box goes first and the prompter last,
// so the prompter outlives the window that may still call on it.
class TestImportaDxfDwg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The box shows what was read; Cancel imports nothing and says nothing; the folder
    // is remembered.
    void optionsShowTheFileAndCancelLeavesNothing()
    {
        PrompterPagina prompter;
        FinestraPagina win;
        QTemporaryDir cartella;
        // The fixture is copied to a temporary folder so that the remembered folder checked below
        // can only come from this import.
        const QString percorso = scrivi(cartella, QStringLiteral("pianta.dxf"), contenutoDi(kFixtureR12));
        QStringList visto;
        // Row 3 is the fourth layer, expected to be "Arredi". The order of these reads must match
        // the expected list below, which is compared position by position.
        const RispostaOpzioni risposta([&visto](DialogDxfDwgOptions* d) {
            visto << d->listLayer()->model()->data(d->listLayer()->model()->index(3, 0)).toString()
                  << d->findChild<QLineEdit*>(QStringLiteral("pathName"))->text()
                  << d->findChild<QLabel*>(QStringLiteral("type"))->text()
                  << d->findChild<QLabel*>(QStringLiteral("version"))->text()
                  << d->findChild<QLabel*>(QStringLiteral("label_num_layer"))->text()
                  << QString::number(d->findChild<QComboBox*>(QStringLiteral("comboBox_Layout"))->currentIndex());
            d->reject();
        });

        ImportaDxfDwg(&win, percorso);

        QCOMPARE(visto, (QStringList{QStringLiteral("Arredi"), percorso, QStringLiteral("DXF"), QStringLiteral("AC1009"),
                                     QStringLiteral("Layer totali:5"), QStringLiteral("0")}));
        QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join('|')));
        QCOMPARE(disegniSotto(win.piano), 0);
        // The folder is remembered even though the box was cancelled.
        QCOMPARE(win.listdefaultPath(pathDxfDwgOpen), QFileInfo(percorso).absolutePath());
        QVERIFY(conversioniStaccate());
        QVERIFY(win.updatesEnabled());
    }

    // The layouts stand in tab order, not in the order the file lists them; a file
    // whose sheets' tabs were reordered proves it, written as text and as binary DXF.
    void layoutsInTabOrder_data()
    {
        // Both rows share one expected result, so the two encodings must yield the same type,
        // version and layout order.
        QTest::addColumn<QString>("fixture");
        QTest::newRow("ASCII") << QStringLiteral("pianta_r2000.dxf");
        QTest::newRow("binary") << QStringLiteral("pianta_r2000_binaria.dxf");
    }
    void layoutsInTabOrder()
    {
        QFETCH(QString, fixture);
        PrompterPagina prompter;
        FinestraPagina win;
        QStringList visto;
        const RispostaOpzioni risposta([&visto](DialogDxfDwgOptions* d) {
            visto << d->findChild<QLabel*>(QStringLiteral("type"))->text()
                  << d->findChild<QLabel*>(QStringLiteral("version"))->text();
            const auto* combo = d->findChild<QComboBox*>(QStringLiteral("comboBox_Layout"));
            // Every entry is collected, so a missing or additional layout fails the comparison as
            // well as a wrong order.
            for (int i = 0; i < combo->count(); ++i)
                visto << combo->itemText(i);
            d->reject();
        });

        ImportaDxfDwg(&win, QStringLiteral(TAVEM_FIXTURES_DIR "/dxf/") + fixture);

        QCOMPARE(visto, (QStringList{QStringLiteral("DXF"), QStringLiteral("AC1015"), QStringLiteral("Model"),
                                     QStringLiteral("Tavola"), QStringLiteral("Vista"), QStringLiteral("Layout1")}));
        QVERIFY2(prompter.avvisi.isEmpty(), qPrintable(prompter.avvisi.join('|')));
    }

    // Accepted with only kinds that become nothing (a ray, an infinite line): the
    // layout is empty and nothing stays.
    void acceptedWithNothingToConvert()
    {
        PrompterPagina prompter;
        FinestraPagina win;
        QTemporaryDir cartella;
        // The copy takes an upper-case name and extension, so this also covers a file not named in
        // lower case.
        const QString percorso = scrivi(cartella, QStringLiteral("PIANTA.DXF"),
                                        contenutoDi(QStringLiteral(TAVEM_FIXTURES_DIR "/dxf/nulla_da_convertire.dxf")));
        const RispostaOpzioni risposta([](DialogDxfDwgOptions* d) { d->accept(); });

        ImportaDxfDwg(&win, percorso);

        QCOMPARE(prompter.avvisi, QStringList{QStringLiteral("Layout importato privo di elementi")});
        QCOMPARE(disegniSotto(win.piano), 0);
        QVERIFY(conversioniStaccate());
        QVERIFY(win.updatesEnabled());
    }

    // Formats this toolkit cannot read are refused by name before any box opens; a DWF
    // leaves no temporary folder behind.
    void unreadableFormats_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<QString>("formato");
        // The length is given because a QByteArray built from a plain literal stops at the first
        // null: 6 characters plus 6 nulls make 12.
        QTest::newRow("DWG") << QStringLiteral("pianta.dwg") << QByteArray("AC1015\0\0\0\0\0\0", 12)
                             << QStringLiteral("DWG");
        QTest::newRow("DWF") << QStringLiteral("pianta.DWF") << QByteArray("(DWF V06.00)PK") << QStringLiteral("DWF");
        // The name says .dxf but the content starts as DXB, so the refusal has to come from the
        // bytes read. The length 19 is 15 characters of text, CR, LF, 0x1A and the final null.
        QTest::newRow("DXB") << QStringLiteral("pianta.dxf") << QByteArray("AutoCAD DXB 1.0\r\n\x1a\0", 19)
                             << QStringLiteral("DXB");
    }
    void unreadableFormats()
    {
        QFETCH(QString, nome);
        QFETCH(QByteArray, contenuto);
        QFETCH(QString, formato);
        PrompterPagina prompter;
        FinestraPagina win;
        QTemporaryDir cartella;
        const QString percorso = scrivi(cartella, nome, contenuto);
        bool finestraAperta = false;
        // Should a box open after all, rejecting it lets the import return, and the flag then
        // fails the test.
        const RispostaOpzioni risposta([&finestraAperta](DialogDxfDwgOptions* d) {
            finestraAperta = true;
            d->reject();
        });

        ImportaDxfDwg(&win, percorso);

        // A failed comparison leaves the test here, so constFirst() below is never called on an
        // empty list.
        QCOMPARE(prompter.avvisi.size(), 1);
        const QString avviso = prompter.avvisi.constFirst();
        QVERIFY2(avviso.startsWith(QStringLiteral("Dxf/Dwg Error:")) && avviso.contains(formato, Qt::CaseInsensitive),
                 qPrintable(avviso));
        QVERIFY(!finestraAperta);
        QCOMPARE(disegniSotto(win.piano), 0);
        QVERIFY(conversioniStaccate());
        // This path lies in the system's temporary location, outside the test's own folder, so a
        // tmpTavem folder already there from elsewhere would also fail the check.
        const QString temporanea = QStandardPaths::standardLocations(QStandardPaths::TempLocation).value(0)
                                   + QStringLiteral("/tmpTavem");
        QVERIFY(!QFileInfo::exists(temporanea));
    }

    // The menu command asks for the file in the remembered folder; no answer, no import.
    void menuCommandAsksForTheFile()
    {
        PrompterImporta prompter;
        FinestraPagina win;
        // Set before the command is triggered, because the request is expected to carry this
        // folder.
        win.setListdefaultPath(pathDxfDwgOpen, QStringLiteral("/disegni"));

        win.ui->actionDxf_Dwg_Import->trigger();

        QCOMPARE(prompter.richieste,
                 QStringList{QStringLiteral("Apri documento DXF-DWG-DWF|/disegni|"
                                            "File CAD (*.dxf *.dwg *.dwf);;Tutti i file (*)")});
        QVERIFY(prompter.avvisi.isEmpty());
        QCOMPARE(disegniSotto(win.piano), 0);
    }
};

TAVEM_TEST(TestImportaDxfDwg)

} // namespace
} // namespace tst_importadxfdwg

#include "tst_importadxfdwg.moc"
