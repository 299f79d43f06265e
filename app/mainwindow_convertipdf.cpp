// "Converti PDF ...": the vectors, fills, texts and pictures of one page of a PDF file
// become drawing elements in an imported drawing on the current floor, through the
// toolkit's PDF import and the drawing import's walker.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "app/sceltafile.h"

#include "Dialog/dialogreadwritedxfdwg.h"
#include "app/myservices.h"
#include "core/categorielog.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "exchange/dialogs/dialogimportpdfoptions.h"
#include "exchange/dxfimport/dbdumper.h"
#include "exchange/dxfimport/exprotocolextension.h"
#include "exchange/dxfimport/toqstring.h"
#include "exchange/pdf/risultatoimportpdf.h"
#include "platform/drawingdb/oddbblocktablerecord.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/oderror.h"
#include "platform/drawingdb/pdfimport.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressBar>
#include <QScopedValueRollback>
#include <QTemporaryDir>

#include <exception>

namespace {

// Asks for a PDF file and the import options, lets the TD_PdfImport module fill a new drawing
// database, then walks that database with DbDumper to build elements on the current floor. The
// slot picks the file and turns exceptions into messages, while convertiPdf does the work and lets
// them through. The order is fixed: properties are set before import(), and the dump runs only
// after kSuccess. Cleanup rests on destructors, so early returns and exceptions undo the same
// things as a full run.
constexpr int kPercentualeMassimaPdf = 100;
// Points to inches to centimetres: the importer's unit is the inch, the plan's the
// centimetre.
constexpr float kCentimetriPerPollice = 2.54f;
// Pi / 180: 90 degrees become about 1.5708 radians.
constexpr float kRadiantiPerGrado = 0.017453292f;

// Gives the free functions here a tr() that looks strings up in MainWindow's translation context.
struct TestiConvertiPdf {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

// Builds "pdf (*.pdf );;" followed by the translated entry for all files. Qt separates the entries
// of a filter at ";;", and the loop leaves room for further extensions inside the first one.
QString filtroPdf()
{
    QString filtro = QStringLiteral("pdf (");
    for (const QString& estensione : {QStringLiteral("pdf")})
        filtro += QStringLiteral("*.") + estensione + QLatin1Char(' ');
    return filtro + QStringLiteral(");;") + TestiConvertiPdf::tr("All files (*.*)");
}

// The code-page table beside the program; the import runs without it.
void preparaTabellaCodici()
{
    const OdString trovato =
        g_svcs.findFile(toOdString(QCoreApplication::applicationDirPath() + QStringLiteral("/adinit.dat")));
    if (!trovato.isEmpty()) {
        OdCharMapper::initialize(trovato);
        qCDebug(logScambio) << "adinit.dat .... ok";
    } else {
        qCDebug(logScambio) << "\"adinit.dat\" is not found. String CP conversion is not supported in this run.";
    }
}

// Has to run before import(), which takes no arguments: the file, the page and every option reach
// the importer through this dictionary alone. The keys are plain strings, so the compiler does not
// notice a misspelt one.
void impostaProprieta(OdPdfImport& importatore, const OdDbDatabasePtr& db, const QString& percorso,
                      const DialogImportPdfOptions& opzioni, const QString& cartellaImmagini)
{
    OdRxDictionaryPtr p = importatore.properties();
    // Wraps a plain value in a variant object, since the dictionary stores objects. The casts at
    // the calls fix the numeric type handed over. The database is an object already and goes in
    // unwrapped.
    auto valore = [](const OdRxVariantValue::Valore& v) { return OdRxVariantValue::create(v); };
    p->putAt(OdString(L"Database"), db.get());
    p->putAt(OdString(L"PdfPath"), valore(toOdString(percorso)));
    p->putAt(OdString(L"PageNumber"), valore(uint32_t(opzioni.numeroPagina())));
    p->putAt(OdString(L"ImportVectorGeometry"), valore(opzioni.vectorGeom()));
    p->putAt(OdString(L"ImportSolidFills"), valore(opzioni.solidFill()));
    p->putAt(OdString(L"ImportTrueTypeText"), valore(opzioni.trueTypeText()));
    p->putAt(OdString(L"ImportWidgets"), valore(opzioni.widgets()));
    p->putAt(OdString(L"ImportRasterImages"), valore(opzioni.rasterImage()));
    p->putAt(OdString(L"ImportGradientFills"), valore(opzioni.shadingObject()));
    p->putAt(OdString(L"JoinLineAndArcSegments"), valore(opzioni.joinSegArc()));
    p->putAt(OdString(L"ConvertSolidsToHatches"), valore(opzioni.convertSolidFillHatches()));
    p->putAt(OdString(L"ApplyLineweight"), valore(opzioni.lineWeight()));
    p->putAt(OdString(L"UseGeometryOptimization"), valore(opzioni.ottimizzazione2D()));
    p->putAt(OdString(L"UseRgbColor"), valore(opzioni.useRgbColor()));
    p->putAt(OdString(L"UseClipping"), valore(opzioni.clipping()));
    p->putAt(OdString(L"UsePageBorderClipping"), valore(opzioni.clipPageBorder()));
    p->putAt(OdString(L"UseImageClipping"), valore(opzioni.clipImage()));
    // A scale of 1 in the dialog becomes 2.54, and a scale of 100 becomes 254.
    p->putAt(OdString(L"Scaling"), valore(double(float(opzioni.scala()) * kCentimetriPerPollice)));
    p->putAt(OdString(L"Rotation"), valore(double(float(opzioni.rotazione()) * kRadiantiPerGrado)));
    // The page's pictures go to the command's own folder, which goes with the command.
    p->putAt(OdString(L"ImagesPath"), valore(toOdString(cartellaImmagini)));
}

// Leaves quietly on a wrong suffix or a cancelled dialog, and reports a failed import itself.
// Locals are destroyed in reverse order: the picture folder first, then the progress link and its
// dialog, then the importer, its module and the database. Keep that in mind when moving a
// declaration.
void convertiPdf(MainWindow* win, const QString& percorso)
{
    preparaTabellaCodici();
    // The database runs on this thread alone.
    g_svcs.setMtMode(g_svcs.getMtMode() & ~1);
    ExProtocolExtension estensione;
    // The results of these loads are not looked at, unlike that of TD_PdfImport, which is used at
    // once to create the importer.
    for (const wchar_t* modulo : {L"ExFieldEvaluator", L"TD_3DSolidHistory", L"TD_DynBlocks"})
        odrxDynamicLinker()->loadModule(OdString(modulo), true);
    // Declared after estensione, so it is destroyed before the object it was built from. Both last
    // until the dump is over.
    const ConversioniCollegate collegate(estensione);

    // Needed because the file dialog also offers all files. The comparison ignores case:
    // "pianta.Pdf" passes, while "pianta.dwg" ends the command without a message.
    if (QFileInfo(percorso).suffix().toUpper() != QLatin1String("PDF"))
        return;

    OdDbDatabasePtr db = g_svcs.createDatabase(true, OdDb::kEnglish);
    OdPdfImportModulePtr modulo = odrxDynamicLinker()->loadModule(OdString(L"TD_PdfImport"), false);
    OdPdfImportPtr importatore = modulo->create();

    DialogImportPdfOptions opzioni(win);
    if (opzioni.exec() != QDialog::Accepted)
        return;

    DialogReadWriteDxfDwg avanzamento(win);
    avanzamento.setNameFile(percorso);
    avanzamento.progressBar()->setRange(0, kPercentualeMassimaPdf);
    g_svcs.createProgressBar(&avanzamento);
    // g_svcs is given a pointer to the local dialog. This guard is declared after the dialog, so
    // it runs first and detaches the services before the dialog is gone, also when an exception
    // passes through.
    struct ChiudiAvanzamento {
        DialogReadWriteDxfDwg& dialogo;
        ~ChiudiAvanzamento()
        {
            g_svcs.destroyProgressBar();
            dialogo.close();
        }
    } chiusura{avanzamento};

    // Kept in a local of the whole function, so the extracted pictures are still on disk while the
    // dumper runs. If the folder could not be created, an empty path is passed and the import goes
    // on.
    const QTemporaryDir cartellaImmagini(QDir::tempPath() + QStringLiteral("/TavemPdf-XXXXXX"));
    impostaProprieta(*importatore, db, percorso, opzioni, cartellaImmagini.isValid() ? cartellaImmagini.path() : QString());
    // The import only receives the database, so on a failure the return below comes before the
    // floor has been handed to anything.
    const int risultato = importatore->import();
    if (risultato != OdPdfImport::kSuccess) {
        utility::alertMessage(TestiConvertiPdf::tr("PdfImportResult: %1").arg(testoRisultatoImportPdf(risultato)));
        return;
    }

    avanzamento.open();
    avanzamento.show();
    const OdDbBlockTableRecordPtr spazioModello = db->getModelSpaceId().safeOpenObject(OdDb::kForRead);
    {
        // The inner block destroys the dumper before the materials menu is refreshed.
        DbDumper dumper(win->getScene(), win->currentLayer(), &avanzamento, qApp, percorso, 1.0,
                        spazioModello->getName(), true, true, true);
        dumper.dump(db.get());
    }
    win->aggiornaMenuMateriali();
}

} // namespace

void MainWindow::on_actionConverti_PDF_triggered()
{
    const QString percorso = sceltaFile::apriSecondoPreferenza(this, TestiConvertiPdf::tr("Apri File"), TestiConvertiPdf::tr("Apri File"), imagesPath,
                                                               filtroPdf());
    // An empty path means no file was chosen: the counter and the dimension mode are left alone.
    if (percorso.isEmpty())
        return;
    m_counter = 0;
    // Dimension conversions set the window's dimension mode as they go: the user's mode
    // comes back however the import ends.
    const QScopedValueRollback<tipoModoOperativo> modoQuote(modoOperativoQuote);
    // The handlers go from the specific to the general: OdError carries a description for the
    // user, a standard exception is logged with its text, and the last one keeps anything else
    // from escaping into Qt's event loop.
    try {
        convertiPdf(this, percorso);
    } catch (const OdError& errore) {
        utility::alertMessage(TestiConvertiPdf::tr("Dxf/Dwg Error:%1").arg(toQString(errore.description())));
    } catch (const std::exception& errore) {
        qCWarning(logScambio) << "PDF conversion:" << errore.what();
        utility::alertMessage(TestiConvertiPdf::tr("Unknown Error"));
    } catch (...) {
        utility::alertMessage(TestiConvertiPdf::tr("Unknown Error"));
    }
}

void MainWindow::collegaConvertiPdf()
{
    connect(ui->actionConverti_PDF, &QAction::triggered, this, &MainWindow::on_actionConverti_PDF_triggered);
}
