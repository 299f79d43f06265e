// "Converti PDF ..." of a page of many paths (50,000 unless an argument says otherwise):
// the page written by Qt's PDF writer, then the command as a user runs it, from the
// options box accepted to the elements in the plan. The importer alone is timed too,
// so that the page walk and the plan's walk can be told apart.
#include "app/mainwindow.h"
#include "app/myservices.h"
#include "bench/importabench.h"
#include "bench/misurebench.h"
#include "exchange/dialogs/dialogimportpdfoptions.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/pdfimport.h"
#include "tests/pdf/pdfvettoriale.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

namespace {

class PrompterConvertiPdf : public PrompterMuto
{
public:
    QString openFileName(const QString&, const QString&, const QString&) override { return file; }
    QString file;
};

// Short strokes spread over an A4 page: lines, and every tenth path a closed outline of
// four sides, as a plan's walls and furniture come out of a drawing program.
bool scriviPaginaGrande(const QString& percorso, int percorsi)
{
    QRandomGenerator caso(42);
    QByteArray contenuto = "0.5 w 0 0 0 RG\n";
    auto n = [](double v) { return QByteArray::number(v, 'f', 2); };
    for (int i = 0; i < percorsi; ++i) {
        const double x = 20 + caso.bounded(555.0), y = 20 + caso.bounded(800.0);
        if (i % 10 == 0)
            contenuto += n(x) + " " + n(y) + " 8 5 re S\n";
        else
            contenuto += n(x) + " " + n(y) + " m " + n(x + caso.bounded(20.0) - 10) + " "
                         + n(y + caso.bounded(20.0) - 10) + " l S\n";
    }
    return tavemtest::scriviPdfVettoriale(percorso, {contenuto});
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    qInstallMessageHandler(silenzioso);
    const int percorsi = argc > 1 ? QByteArray(argv[1]).toInt() : 50000;
    QTextStream out(stdout);
    PrompterConvertiPdf prompter;
    Prompter::install(&prompter);

    QTemporaryDir cartella;
    prompter.file = cartella.filePath(QStringLiteral("pagina.pdf"));
    QElapsedTimer cronometro;
    cronometro.start();
    if (!scriviPaginaGrande(prompter.file, percorsi))
        return 1;
    const qreal scrittura = millisecondi(cronometro);

    MainWindow win;
    pianoBench(win);
    prompter.avvisi.clear();

    // The importer alone: the page into a database.
    OdPdfImportModulePtr modulo = odrxDynamicLinker()->loadModule(OdString(L"TD_PdfImport"));
    OdPdfImportPtr importatore = modulo->create();
    OdDbDatabasePtr db = g_svcs.createDatabase(true);
    importatore->properties()->putAt(OdString(L"Database"), db.get());
    importatore->properties()->putAt(OdString(L"PdfPath"),
                                     OdRxVariantValue::create(OdString(prompter.file.toStdWString())));
    cronometro.restart();
    const int risultato = importatore->import();
    const qreal soloImportatore = millisecondi(cronometro);
    importatore = nullptr;
    db = nullptr;

    // The command: the box accepted as soon as it is up.
    QTimer accetta;
    QObject::connect(&accetta, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<DialogImportPdfOptions*>(QApplication::activeModalWidget())) {
            accetta.stop();
            cronometro.restart();
            d->accept();
        }
    });
    accetta.start(1);
    win.on_actionConverti_PDF_triggered();
    const qreal comando = millisecondi(cronometro);
    Prompter::install(nullptr);

    out << "Paths on the page: " << percorsi << "\n"
        << "Page written: " << ms(scrittura) << "\n"
        << "Page into the database (importer alone, code " << risultato << "): " << ms(soloImportatore) << "\n"
        << "Converti PDF from the options accepted to the elements in the plan: " << ms(comando) << "\n"
        << "Messages: " << prompter.avvisi.join(QStringLiteral(" | ")) << "\n";
    return 0;
}
