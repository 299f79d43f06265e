/*
 * Imports one page of a PDF into a drawing database by playing it through Poppler onto a device
 * that counts the entities it creates. The caller fills the property dictionary first and then
 * runs the import, which checks database, file and page number in that order before any drawing
 * starts. Settings travel as variant values looked up by name, and an absent one keeps its
 * default.
 */
#include "platform/drawingdb/pdfimport.h"

#include "core/categorielog.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/odrxobjectimpl.h"
#include "platform/drawingdb/pdfimportdevice.h"

#include <Annot.h>
#include <ErrorCodes.h>
#include <GlobalParams.h>
#include <PDFDoc.h>
#include <Page.h>
#include <goo/GooString.h>

#include <QFile>
#include <QString>

#include <memory>

OdSmartPtr<OdRxVariantValue> OdRxVariantValue::create(const Valore& valore)
{
    return OdSmartPtr<OdRxVariantValue>(new OdRxObjectImpl<OdRxVariantValue>(valore));
}

void OdRxDictionary::putAt(const OdString& key, OdRxObject* value)
{
    // Replaces any value under the key and holds a reference to the new one; a null value reads
    // back like a missing key.
    m_valori[key] = OdRxObjectPtr(value);
}

OdRxObjectPtr OdRxDictionary::getAt(const OdString& key) const
{
    const auto trovato = m_valori.find(key);
    return trovato == m_valori.end() ? OdRxObjectPtr() : trovato->second;
}

namespace {

// The walk runs in points: one device unit per point of the page.
constexpr double kPuntiPerPolliceWalk = 72.0;

// Poppler's complaints about a damaged file go to the log, not to the terminal.
void erroreLetturaPdf(ErrorCategory, Goffset posizione, const char* messaggio)
{
    qCDebug(logPiattaforma) << "PDF reader at" << posizione << ":" << messaggio;
}

// Reads one property as exactly type T. The variant is not converted, so a value stored under
// another type gives the default just as a missing one does: a PageNumber held as text yields 1.
template <class T>
T valoreProprieta(const OdRxDictionary& proprieta, const wchar_t* nome, const T& predefinito)
{
    const OdRxVariantValuePtr valore = OdRxVariantValue::cast(proprieta.getAt(OdString(nome)).get());
    if (!valore)
        return predefinito;
    if (const T* v = std::get_if<T>(&valore->valore()))
        return *v;
    return predefinito;
}

OpzioniImportazionePdf opzioniDa(const OdRxDictionary& p)
{
    // Each field passes its own initial value as the fallback, so the defaults live in the options
    // struct alone.
    OpzioniImportazionePdf o;
    o.vettori = valoreProprieta(p, L"ImportVectorGeometry", o.vettori);
    o.riempimenti = valoreProprieta(p, L"ImportSolidFills", o.riempimenti);
    o.testi = valoreProprieta(p, L"ImportTrueTypeText", o.testi);
    o.immagini = valoreProprieta(p, L"ImportRasterImages", o.immagini);
    o.sfumature = valoreProprieta(p, L"ImportGradientFills", o.sfumature);
    o.widgets = valoreProprieta(p, L"ImportWidgets", o.widgets);
    o.unisciSegmenti = valoreProprieta(p, L"JoinLineAndArcSegments", o.unisciSegmenti);
    o.riempimentiInHatch = valoreProprieta(p, L"ConvertSolidsToHatches", o.riempimentiInHatch);
    o.spessori = valoreProprieta(p, L"ApplyLineweight", o.spessori);
    o.ottimizzazione = valoreProprieta(p, L"UseGeometryOptimization", o.ottimizzazione);
    o.coloriRgb = valoreProprieta(p, L"UseRgbColor", o.coloriRgb);
    o.clipping = valoreProprieta(p, L"UseClipping", o.clipping);
    o.clipBordoPagina = valoreProprieta(p, L"UsePageBorderClipping", o.clipBordoPagina);
    o.clipImmagini = valoreProprieta(p, L"UseImageClipping", o.clipImmagini);
    o.scala = valoreProprieta(p, L"Scaling", o.scala);
    o.rotazione = valoreProprieta(p, L"Rotation", o.rotazione);
    o.cartellaImmagini =
        QString::fromStdWString(valoreProprieta(p, L"ImagesPath", OdString()).c_str());
    return o;
}

// Widgets (form fields) are drawn only when asked for; every other annotation is.
bool mostraAnnotazione(Annot* annotazione, void* datiWidgets)
{
    // The pointer comes untyped through Poppler and has to address a bool, as the one passed by
    // import() does.
    const bool widgets = *static_cast<const bool*>(datiWidgets);
    return widgets || annotazione->getType() != Annot::typeWidget;
}

class PdfImporter : public OdPdfImport
{
public:
    PdfImporter() : m_proprieta(new OdRxObjectImpl<OdRxDictionary>()) {}

    // Hands out the shared dictionary, so changes made through it reach the next import().
    OdRxDictionaryPtr properties() override { return m_proprieta; }

    ImportResult import() override
    {
        const OdDbDatabasePtr db = OdDbDatabase::cast(m_proprieta->getAt(OdString(L"Database")).get());
        if (!db || db->getModelSpaceId().isNull())
            return kBadDatabase;
        const QString percorso =
            QString::fromStdWString(valoreProprieta(*m_proprieta, L"PdfPath", OdString()).c_str());
        if (percorso.isEmpty() || !QFile::exists(percorso))
            return kBadFile;

        // Poppler's global parameters have to exist before the document opens, and being declared
        // first they are destroyed after it.
        const GlobalParamsIniter parametri(erroreLetturaPdf);
        auto documento = std::make_unique<PDFDoc>(std::make_unique<GooString>(QFile::encodeName(percorso).toStdString()));
        if (!documento->isOk())
            return documento->getErrorCode() == errEncrypted ? kEncryptedFile : kBadFile;
        const uint32_t pagina = valoreProprieta(*m_proprieta, L"PageNumber", uint32_t(1));
        // Pages count from 1: in a file of 5 pages, 0 and 6 are both refused.
        if (pagina < 1 || pagina > uint32_t(documento->getNumPages()))
            return kInvalidPageNumber;

        OpzioniImportazionePdf opzioni = opzioniDa(*m_proprieta);
        // The media box need not start at zero, so only its extent is used: corners (10, 20) and
        // (605, 862) give 595 by 842 points.
        const PDFRectangle* box = documento->getPage(int(pagina))->getMediaBox();
        // The device places the page's lower-left corner at the origin.
        const QRectF paginaPunti(0, 0, box->x2 - box->x1, box->y2 - box->y1);
        PdfImportDevice dispositivo(db.get(), opzioni, paginaPunti);
        bool widgets = opzioni.widgets;
        // The whole media box is drawn, with no added rotation and no crop. The last two arguments
        // let the annotation filter read the widgets flag during the call.
        documento->displayPage(&dispositivo, int(pagina), kPuntiPerPolliceWalk, kPuntiPerPolliceWalk, 0,
                               true, false, false, nullptr, nullptr, &mostraAnnotazione, &widgets);
        // An image failure takes precedence even when entities were created.
        if (dispositivo.erroreImmagini())
            return kImageFileError;
        return dispositivo.entitaCreate() > 0 ? kSuccess : kNoObjectsImported;
    }

private:
    OdRxDictionaryPtr m_proprieta;
};

} // namespace

OdPdfImportPtr OdPdfImportModule::create()
{
    return OdPdfImportPtr(new OdRxObjectImpl<PdfImporter>());
}

OdRxModulePtr odCreatePdfImportModule()
{
    return OdRxModulePtr(new OdRxObjectImpl<OdPdfImportModule>());
}
