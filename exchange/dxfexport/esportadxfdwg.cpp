#include "exchange/dxfexport/esportadxfdwg.h"

#include "exchange/dxfexport/dbfiller_comune.h"

#include "Dialog/dialogreadwritedxfdwg.h"
#include "app/mainwindow.h"
#include "app/myservices.h"
#include "core/categorielog.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "exchange/dialogs/dialogexportdxfdwg.h"
#include "exchange/dxfexport/dbfiller.h"
#include "exchange/dxfexport/dbfiller_comune.h"
#include "exchange/dxfimport/toqstring.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/oddbsummaryinfo.h"
#include "platform/drawingdb/oderror.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStringList>

#include <exception>

namespace {

// Entries of the options box's type list.
enum TipoFileEsportato { tipoDwg = 0, tipoDxf = 1, tipoDxb = 2, tipoDwf = 3 };
constexpr int kFormatoXps = 1;

struct VersioneDisegno {
    OdDb::DwgVersion versione;
    const char* nome;
};
// The version list of the options box, in its order.
constexpr VersioneDisegno kVersioni[] = {
    {OdDb::vAC09, "ACAD12"},   {OdDb::vAC12, "ACAD13"},   {OdDb::vAC14, "ACAD14"},
    {OdDb::vAC15, "ACAD2000"}, {OdDb::vAC18, "ACAD2004"}, {OdDb::vAC21, "ACAD2007"},
    {OdDb::vAC24, "ACAD2010"}, {OdDb::vAC27, "ACAD2014"}, {OdDb::vAC32, "ACAD2018"},
};
constexpr int kVersioneFuoriElenco = 6;
constexpr int kVersioneDocfa = 2;
constexpr int kPrecisioneDxf = 16;

struct TestiEsportaDxf {
    Q_DECLARE_TR_FUNCTIONS(EsportaDxfDwg)
};

// What the user chose, or the fixed choice of a DOCFA export.
struct SceltaEsportazione {
    int tipo = tipoDxf;
    int versione = kVersioneDocfa;
    QString formatoImmagini = QStringLiteral("jpg");
    bool splitFace = false;
};

// Asks the options of a 2D or 3D export; false when the user cancels.
bool chiediScelta(short tipoEspor, SceltaEsportazione& scelta)
{
    DialogExportDxfDwg dialogo(nullptr, tipoEspor == esportazioneModello3D);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    scelta.tipo = dialogo.getTipo();
    scelta.versione = dialogo.getVersione();
    scelta.formatoImmagini = dialogo.getTipoImg();
    scelta.splitFace = dialogo.getSplitFace();
    return true;
}

// The format's name when this program cannot write it; empty for DXF.
QString formatoNonScrivibile(const SceltaEsportazione& scelta)
{
    switch (scelta.tipo) {
    case tipoDxf: return QString();
    case tipoDxb: return QStringLiteral("Dxb");
    case tipoDwf: return scelta.versione == kFormatoXps ? QStringLiteral("Xps") : QStringLiteral("Dwf");
    default: return QStringLiteral("Dwg");
    }
}

VersioneDisegno versioneChiesta(int indice)
{
    return kVersioni[indice >= 0 && indice < int(std::size(kVersioni)) ? indice : kVersioneFuoriElenco];
}

// The writer knows R12, and 2000 to 2018, which share one layout; releases 13 and 14
// are written as 2000, which every later reader opens.
VersioneDisegno versioneScritta(const VersioneDisegno& chiesta)
{
    return chiesta.versione == OdDb::vAC12 || chiesta.versione == OdDb::vAC14 ? kVersioni[3] : chiesta;
}

// What the user should know once the file is written: a version written in place of
// the one chosen, and what R12 cannot hold.
QString messaggioFinale(const VersioneDisegno& chiesta, const VersioneDisegno& scritta, const DbFiller& filler,
                        int entitaOmesse)
{
    QStringList righe;
    if (chiesta.versione != scritta.versione)
        righe << TestiEsportaDxf::tr("Il file è stato scritto nella versione %1: la versione %2 non è disponibile.")
                     .arg(QLatin1String(scritta.nome), QLatin1String(chiesta.nome));
    if (filler.riempimentiOmessi() > 0 || filler.immaginiOmesse() > 0)
        righe << TestiEsportaDxf::tr("La versione %1 non contiene riempimenti e immagini: omessi %2 riempimenti e %3 immagini.")
                     .arg(QLatin1String(scritta.nome))
                     .arg(filler.riempimentiOmessi())
                     .arg(filler.immaginiOmesse());
    if (entitaOmesse > 0)
        righe << TestiEsportaDxf::tr("Entità non contenute nella versione %1 e omesse: %2")
                     .arg(QLatin1String(scritta.nome))
                     .arg(entitaOmesse);
    return righe.join(QLatin1Char('\n'));
}

// Fills a fresh database and writes it to `uscita`; toolkit errors propagate. The
// filler is the caller's so that it can tell what was left out.
void scriviDisegno(MainWindow* win, const QVector<layoutDXF>* listlayerExport, short tipoEspor,
                   CTipoLucRec* layerDocfa, const SceltaEsportazione& scelta, const QString& fileName,
                   OdDb::DwgVersion versione, QSaveFile& uscita, DbFiller& filler)
{
    OdDbDatabasePtr pDb = g_svcs.createDatabase(true, OdDb::kEnglish);
    win->m_pDb = pDb;
    // The file says what its numbers measure, so that a reader takes them in that unit.
    pDb->setINSUNITS(dbfiller::codiceUnitaDisegno(win));
    pDb->setMEASUREMENT(dbfiller::unitaDisegnoMetrica(win) ? OdDb::kMetric : OdDb::kEnglish);

    OdDbDatabaseSummaryInfoPtr informazioni = oddbGetSummaryInfo(pDb.get());
    informazioni->setComments(OdString(L"File was created by Tavem.Cad"));
    oddbPutSummaryInfo(informazioni.get());

    filler.setSplitter(false);
    filler.setVersione(versione);
    switch (tipoEspor) {
    case esportazioneModello3D:
        filler.setSplitter(scelta.splitFace);
        filler.fillDatabase3D(pDb.get(), win, fileName);
        break;
    case esportazioneDocfa:
        filler.fillDatabase(pDb.get(), listlayerExport, win, fileName, true, layerDocfa, scelta.formatoImmagini);
        break;
    default:
        filler.fillDatabase(pDb.get(), listlayerExport, win, fileName, false, nullptr, scelta.formatoImmagini);
        break;
    }
    odDbSetDWGCODEPAGE(pDb.get(), CP_ANSI_1252);
    pDb->writeFile(uscita, OdDb::kDxf, versione, true, kPrecisioneDxf);
}

} // namespace

void EsportaDxfDwg(MainWindow* win, const QVector<layoutDXF>* listlayerExport, QMainWindow* winParent,
                   short tipoEspor, CTipoLucRec* layerDocfa)
{
    if (!win)
        return;
    QString cartella = win->listdefaultPath(pathDxfDwgSave);
    if (cartella.isEmpty())
        cartella = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0);

    SceltaEsportazione scelta;
    if (tipoEspor != esportazioneDocfa && !chiediScelta(tipoEspor, scelta))
        return;
    // Refused before a name is asked, so that no file is touched.
    const QString nonScrivibile = formatoNonScrivibile(scelta);
    if (!nonScrivibile.isEmpty()) {
        utility::alertMessage(TestiEsportaDxf::tr("Formato %1 non supportato: si possono scrivere solo file Dxf.")
                                  .arg(nonScrivibile));
        return;
    }

    const QString fileName = Prompter::current()->saveFileName(TestiEsportaDxf::tr("Salva documento DWG"), cartella,
                                                               TestiEsportaDxf::tr("Salva documento DXF (*.dxf)"));
    if (fileName.isEmpty())
        return;
    win->setListdefaultPath(pathDxfDwgSave, QFileInfo(fileName).absolutePath());

    // The drawing goes to a temporary file that replaces the old one only once complete:
    // a failed export leaves an existing file as it was.
    // Unbuffered, a write cut short (a full disk) fails at once and is told; through the
    // buffer it could show only at the final flush, and a short file would replace the old.
    QSaveFile uscita(fileName);
    if (!uscita.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        qCDebug(logScambio) << "errore!" << fileName << uscita.errorString();
        utility::alertMessage(TestiEsportaDxf::tr("Non posso scrivere il file"));
        return;
    }

    const VersioneDisegno chiesta = versioneChiesta(scelta.versione);
    const VersioneDisegno scritta = versioneScritta(chiesta);
    DbFiller filler;
    QString errore;
    {
        DialogReadWriteDxfDwg avanzamento(winParent);
        avanzamento.setNameFile(fileName);
        g_svcs.createProgressBar(&avanzamento);
        const auto chiudiAvanzamento = qScopeGuard([win] {
            win->m_list_currentSelection.clear();
            g_svcs.destroyProgressBar();
        });
        try {
            scriviDisegno(win, listlayerExport, tipoEspor, layerDocfa, scelta, fileName, scritta.versione, uscita,
                          filler);
        } catch (const OdError& e) {
            errore = TestiEsportaDxf::tr("Dxf/Dwg Error:%1").arg(toQString(e.description()));
        } catch (const std::exception& e) {
            qCWarning(logScambio) << "Drawing export:" << e.what();
            errore = TestiEsportaDxf::tr("Unknown Error");
        }
    }
    // Uncommitted, the temporary file goes and the old file stays.
    if (!errore.isEmpty()) {
        utility::alertMessage(errore);
        return;
    }
    if (!uscita.commit()) {
        qCDebug(logScambio) << "errore!" << fileName << uscita.errorString();
        utility::alertMessage(TestiEsportaDxf::tr("Non posso scrivere il file"));
        return;
    }
    const QString finale = messaggioFinale(chiesta, scritta, filler, win->m_pDb ? win->m_pDb->entitiesLeftOut() : 0);
    if (!finale.isEmpty())
        utility::alertMessage(finale);
}
