/*
 * Takes a drawing from a file name to elements in the window's scene. ImportaDxfDwg settles the
 * name, then importaDisegno attaches the conversions, reads the database, fills the options dialog
 * from it and, once the user accepts, hands the database to DbDumper with the chosen layout's
 * block and a unit factor. Errors travel as exceptions up to ImportaDxfDwg, which turns them into
 * messages. The services object g_svcs and the counters of skipped entities are globals, so one
 * import has to end before the next begins.
 */
#include "exchange/dxfimport/importadxfdwg.h"

#include "Dialog/dialogreadwritedxfdwg.h"
#include "app/mainwindow.h"
#include "app/myservices.h"
#include "core/categorielog.h"
#include "core/formatter.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "exchange/dialogs/dialogdxfdwgoptions.h"
#include "exchange/dxfimport/contestoimportazione.h"
#include "exchange/dxfimport/dbdumper.h"
#include "exchange/dxfimport/exprotocolextension.h"
#include "exchange/dxfimport/toqstring.h"
#include "platform/drawingdb/oddbblocktablerecord.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/oddbdictionary.h"
#include "platform/drawingdb/oddblayertablerecord.h"
#include "platform/drawingdb/oddblayout.h"
#include "platform/drawingdb/oderror.h"
#include "platform/drawingdb/odlibraryinfo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QListView>
#include <QProgressBar>
#include <QScopedValueRollback>
#include <QStandardPaths>
#include <QStringListModel>

#include <algorithm>
#include <exception>
#include <vector>

namespace {

// The options dialog's unit entry that has no fixed factor: 0 to 4 index the table in
// coefficienteUnitaMisura, 5 asks the length formatter.
constexpr int kUnitaUtente = 5;
constexpr int kPercentualeMassima = 100;

// Gives the free functions here a tr() whose translations are looked up under the context
// ImportaDxfDwg.
struct TestiImportaDxf {
    Q_DECLARE_TR_FUNCTIONS(ImportaDxfDwg)
};

QString tipoFile(OdDb::SaveType tipo)
{
    switch (tipo) {
    case OdDb::kDwg: return QStringLiteral("DWG");
    case OdDb::kDxf: return QStringLiteral("DXF");
    case OdDb::kDxb: return QStringLiteral("DXB");
    }
    return QStringLiteral("???");
}

QStringList nomiLayer(OdDbDatabase* pDb)
{
    QStringList nomi;
    OdDbLayerTablePtr tabella = pDb->getLayerTableId().safeOpenObject(OdDb::kForRead);
    for (OdDbSymbolTableIteratorPtr it = tabella->newIterator(); !it->done(); it->step()) {
        OdDbLayerTableRecordPtr layer = it->getRecordId().safeOpenObject(OdDb::kForRead);
        nomi << toQString(layer->getName());
    }
    return nomi;
}

// Every layout of the drawing at its place among the tabs. Positions are the ranks of
// the tab orders, so a drawing whose tab orders skip a number or repeat one still
// lists every layout.
void inserisciLayout(OdDbDatabase* pDb, DialogDxfDwgOptions& opzioni)
{
    struct Voce {
        int tab;
        QString nome;
        OdDbLayoutPtr layout;
    };
    std::vector<Voce> voci;
    OdDbDictionaryPtr dizionario = pDb->getLayoutDictionaryId(false).safeOpenObject(OdDb::kForRead);
    for (OdDbDictionaryIteratorPtr it = dizionario->newIterator(); !it->done(); it->next()) {
        OdDbLayoutPtr layout = it->objectId().safeOpenObject(OdDb::kForRead);
        qCDebug(logScambio).noquote() << toQString(it->name());
        voci.push_back({layout->getTabOrder(), toQString(it->name()), layout});
    }
    // The copy is ranked by tab order while voci keeps the dictionary's order. Tab orders 0, 2, 2
    // become positions 0, 1, 2; the stable sort leaves layouts with equal tab orders in dictionary
    // order.
    std::vector<Voce> ordinate = voci;
    std::stable_sort(ordinate.begin(), ordinate.end(), [](const Voce& a, const Voce& b) { return a.tab < b.tab; });
    opzioni.allocateListLayout(int(voci.size()));
    for (const Voce& voce : voci) {
        // The layout object identifies the entry, since a tab order can occur twice. Every voce is
        // also in the copy, so the search finds it and the position stays below the allocated
        // size.
        const auto posto = std::find_if(ordinate.begin(), ordinate.end(),
                                        [&voce](const Voce& v) { return v.layout.get() == voce.layout.get(); });
        opzioni.insertPaperSpace(int(posto - ordinate.begin()), voce.nome, voce.layout);
    }
}

OdDbDatabasePtr leggiDisegno(const QString& percorso, bool dwf)
{
    OdDbDatabasePtr pDb;
    if (dwf) {
        ImportDWF(percorso, pDb);
        return pDb;
    }
    return g_svcs.readFile(toOdString(percorso), true, false, Oda::kShareDenyNo, OdPassword());
}

// The name of the layout's block; empty (an import that finds nothing) for a layout
// without one.
OdString nomeBloccoLayout(const OdDbLayoutPtr& layout)
{
    if (!layout)
        return OdString();
    const OdDbBlockTableRecordPtr blocco =
        OdDbBlockTableRecord::cast(layout->getBlockTableRecordId().openObject(OdDb::kForRead).get());
    return blocco ? blocco->getName() : OdString();
}

void importaDisegno(MainWindow* win, const QString& percorso)
{
    const bool dwf = QFileInfo(percorso).suffix().toUpper() == QLatin1String("DWF");
    // The database runs on this thread alone.
    g_svcs.setMtMode(g_svcs.getMtMode() & ~1);
    g_svcs.disableOutput(true);
    ExProtocolExtension estensione;
    // Locals go in reverse order: the dialogs and this function's hold on the database end first,
    // then the conversions are detached, then estensione is destroyed. Moving this line below pDb
    // would detach them while the database is still held.
    const ConversioniCollegate collegate(estensione);

    DialogReadWriteDxfDwg avanzamento(win);
    avanzamento.setNameFile(percorso);
    g_svcs.createProgressBar(&avanzamento);
    OdDbDatabasePtr pDb = leggiDisegno(percorso, dwf);
    g_svcs.destroyProgressBar();

    // The dialog holds layouts of the database: it goes first.
    DialogDxfDwgOptions opzioni(win);
    opzioni.setPath(percorso);
    opzioni.setType(tipoFile(pDb->originalFileType()));
    opzioni.setVersion(toQString(OdDb::DwgVersionToStr(pDb->originalFileVersion())));
    opzioni.setUnitaFile(pDb->getINSUNITS());
    opzioni.setLibraryInfo(toQString(oddbGetLibraryInfo()->getBuildComments()));
    const QStringList layer = nomiLayer(pDb.get());
    inserisciLayout(pDb.get(), opzioni);
    // The dialog is the model's parent and deletes it.
    auto* modello = new QStringListModel(layer, &opzioni);
    opzioni.listLayer()->setModel(modello);
    opzioni.setTotLayer(int(layer.size()));
    opzioni.setPaperSpaceIndex(dwf ? -1 : 0);
    // Leaving here on a refusal still detaches the conversions, through the destructor of
    // collegate.
    if (opzioni.exec() != QDialog::Accepted)
        return;

    avanzamento.progressBar()->setRange(0, kPercentualeMassima);
    avanzamento.open();
    avanzamento.show();
    const OdString blocco = nomeBloccoLayout(opzioni.getCurrentLayout());
    const double coefUM = coefficienteUnitaMisura(opzioni.getIndexUM(), win->FormatLunghezza());
    {
        // The block ends the dumper's life before the progress dialog is closed and the counters
        // below are read.
        DbDumper dumper(win->getScene(), win->currentLayer(), &avanzamento, qApp, percorso, coefUM, blocco,
                        opzioni.getDentroFoglio(), opzioni.getImmagini(), opzioni.getRiempimenti());
        dumper.dump(pDb.get());
    }
    avanzamento.close();
    if (g_entitaNonScomposte > 0)
        utility::alertMessage(TestiImportaDxf::tr("Entità non importate (solidi 3D, regioni, proxy): %1")
                                  .arg(g_entitaNonScomposte));
    // The table maps a type name to its count: 3 of one type and 2 of another give one message
    // with the total 5 and both names.
    if (!g_entitaTipoSconosciuto.isEmpty()) {
        int quante = 0;
        QStringList tipi;
        for (auto it = g_entitaTipoSconosciuto.cbegin(); it != g_entitaTipoSconosciuto.cend(); ++it) {
            quante += it.value();
            tipi << it.key();
        }
        utility::alertMessage(TestiImportaDxf::tr("Entità di tipo sconosciuto non importate: %1 (%2)")
                                  .arg(quante)
                                  .arg(tipi.join(QStringLiteral(", "))));
    }
    win->aggiornaMenuMateriali();
}

} // namespace

double coefficienteUnitaMisura(int indiceUM, const MyFormatter& formatoLunghezza)
{
    // Indexed by the dialog's unit entry: entry 2 gives 100, so a drawing length of 3 becomes 300
    // centimetres.
    static constexpr double kCentimetriPerUnita[] = {0.1, 1, 100, 2.54, 30.48};
    if (indiceUM >= 0 && indiceUM < kUnitaUtente)
        return kCentimetriPerUnita[indiceUM];
    // The formatter's factor goes from centimetres to the user's unit, hence the reciprocal: 0.01
    // gives 100. A factor of 0 would divide by zero and, like an index outside the list, ends at
    // 1.
    if (indiceUM == kUnitaUtente && formatoLunghezza.fattoreConversione() != 0)
        return 1.0 / formatoLunghezza.fattoreConversione();
    return 1.0;
}

bool ImportDWF(const QString& pathFile, OdSmartPtr<OdDbDatabase>& pDb)
{
    Q_UNUSED(pathFile)
    pDb = nullptr;
    throw OdError(eUnsupportedFileFormat,
                  OdString(L"Unsupported file format: DWF (only DXF drawings, ASCII or binary, can be read)"));
}

bool forceCreateDwg(OdSmartPtr<OdDbDatabase>& pDb)
{
    Q_UNUSED(pDb)
    throw OdError(eUnsupportedFileFormat,
                  OdString(L"Unsupported file format: DWG (drawings cannot be written as DWG)"));
}

void ImportaDxfDwg(MainWindow* win, QString fileName)
{
    if (!win)
        return;
    if (fileName.isEmpty()) {
        // The file dialog opens in the folder stored for drawings, or else in the documents
        // folder; value(0) gives an empty string, not a failure, when the system names none.
        QString cartella = win->listdefaultPath(pathDxfDwgOpen);
        if (cartella.isEmpty())
            cartella = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0);
        fileName = Prompter::current()->openFileName(TestiImportaDxf::tr("Apri documento DXF-DWG-DWF"), cartella,
                                                     TestiImportaDxf::tr("File CAD (*.dxf *.dwg *.dwf);;Tutti i file (*)"));
        if (fileName.isEmpty())
            return;
    }
    // Stored before the import runs, so a drawing that fails to load still moves the default
    // folder.
    win->setListdefaultPath(pathDxfDwgOpen, QFileInfo(fileName).absolutePath());
    win->m_counter = 0;
    // Dimension conversions set the window's dimension mode as they go: the user's mode
    // comes back however the import ends.
    const QScopedValueRollback<tipoModoOperativo> modoQuote(win->modoOperativoQuote);
    // Unwinding has run importaDisegno's destructors by the time a handler shows its message, so
    // collegate is gone already. Only an OdError shows its own text; that of a std::exception goes
    // to the log.
    try {
        importaDisegno(win, fileName);
    } catch (const OdError& errore) {
        utility::alertMessage(TestiImportaDxf::tr("Dxf/Dwg Error:%1").arg(toQString(errore.description())));
    } catch (const std::exception& errore) {
        qCWarning(logScambio) << "Drawing import:" << errore.what();
        utility::alertMessage(TestiImportaDxf::tr("Unknown Error"));
    } catch (...) {
        utility::alertMessage(TestiImportaDxf::tr("Unknown Error"));
    }
}
