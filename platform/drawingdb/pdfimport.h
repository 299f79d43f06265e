// The toolkit's PDF import: one page of a PDF file turned into entities of a drawing
// database. The module "TD_PdfImport" of the dynamic linker creates the importer; the
// caller gives it its parameters as named properties and runs it, which answers a
// result code.
#ifndef PDFIMPORT_H
#define PDFIMPORT_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbclass.h"
#include "platform/drawingdb/odrxdynamiclinker.h"
#include "platform/drawingdb/odstring.h"

#include <cstdint>
#include <map>
#include <variant>

// One value of a named property.
class OdRxVariantValue : public OdRxObject
{
    ODDB_RX_CLASS(OdRxVariantValue)
public:
    using Valore = std::variant<bool, uint32_t, double, OdString>;

    // A new value held by a smart pointer, as a property dictionary takes it.
    static OdSmartPtr<OdRxVariantValue> create(const Valore& valore);

    explicit OdRxVariantValue(const Valore& valore) : m_valore(valore) {}
    const Valore& valore() const { return m_valore; }

private:
    Valore m_valore;
};
using OdRxVariantValuePtr = OdSmartPtr<OdRxVariantValue>;

// Objects by name. The dictionary holds a reference to each.
class OdRxDictionary : public OdRxObject
{
    ODDB_RX_CLASS(OdRxDictionary)
public:
    // Puts `value` under `key`, replacing what was there.
    void putAt(const OdString& key, OdRxObject* value);
    // The object under `key`; null when there is none.
    OdRxObjectPtr getAt(const OdString& key) const;
    bool has(const OdString& key) const { return m_valori.count(key) > 0; }

private:
    std::map<OdString, OdRxObjectPtr> m_valori;
};
using OdRxDictionaryPtr = OdSmartPtr<OdRxDictionary>;

class OdPdfImport : public OdRxObject
{
    ODDB_RX_CLASS(OdPdfImport)
public:
    // The importer's published codes; callers show a text per code.
    enum ImportResult {
        kSuccess = 0,
        kFail = 1,
        kBadPassword = 2,
        kBadFile = 3,
        kBadDatabase = 4,
        kEncryptedFile = 5,
        kInvalidPageNumber = 6,
        kImageFileError = 7,
        kNoObjectsImported = 8,
        kFontFileError = 9
    };

    // Reads the properties, converts the page into the model space of "Database".
    virtual ImportResult import() = 0;
    // The parameters by name: "Database", "PdfPath", "PageNumber", the switches
    // "Import…"/"Use…", "JoinLineAndArcSegments", "ConvertSolidsToHatches",
    // "ApplyLineweight", "Scaling" (drawing units per inch), "Rotation" (radians) and
    // "ImagesPath" (the folder the page's pictures are written to).
    virtual OdRxDictionaryPtr properties() = 0;
};
using OdPdfImportPtr = OdSmartPtr<OdPdfImport>;

class OdPdfImportModule : public OdRxModule
{
    ODDB_RX_CLASS(OdPdfImportModule)
public:
    OdString moduleName() const override { return OdString(L"TD_PdfImport"); }
    // A new importer with every property at its default.
    OdPdfImportPtr create();
};
using OdPdfImportModulePtr = OdSmartPtr<OdPdfImportModule>;

// The module's object, made for the dynamic linker.
OdRxModulePtr odCreatePdfImportModule();

#endif // PDFIMPORT_H
