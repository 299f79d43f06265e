/*
 * Loads and saves a drawing's summary fields through one xrecord in the named objects dictionary.
 * Reading fills a fresh object by group code and hands it out detached: changing its fields does
 * not reach the database until it is passed to oddbPutSummaryInfo. Writing builds a new chain of
 * group codes and strings and puts it into the existing xrecord, or into a new one stored under
 * the same name.
 */
#include "platform/drawingdb/oddbsummaryinfo.h"

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbdictionary.h"
#include "platform/drawingdb/oddbxrecord.h"
#include "platform/drawingdb/oderror.h"
#include "platform/drawingdb/odrxobjectimpl.h"

// A const pointer at namespace scope has internal linkage by default; the extern declaration in
// the header is what lets other sources link to it.
const OdChar* const kDwgPropsName = L"DWGPROPS";

namespace {

const OdChar* const kDwgPropsCookie = L"DWGPROPS COOKIE";

// Group codes of the fields in the xrecord, in the order other programs write them.
enum CodiceRiassunto { kCodiceCookie = 1, kCodiceTitolo = 2, kCodiceSoggetto = 3, kCodiceAutore = 4,
                       kCodiceCommenti = 6, kCodiceParoleChiave = 7 };

// The base class constructor is protected; this class opens it up so that OdRxObjectImpl can
// construct the object.
class RiassuntoDisegno : public OdDbDatabaseSummaryInfo
{
public:
    explicit RiassuntoDisegno(OdDbDatabase* database) : OdDbDatabaseSummaryInfo(database) {}
};

OdDbDictionaryPtr dizionarioNomi(OdDbDatabase* database)
{
    return OdDbDictionary::cast(database->getNamedObjectsDictionaryId().openObject(OdDb::kForWrite).get());
}

} // namespace

OdDbDatabaseSummaryInfoPtr oddbGetSummaryInfo(OdDbDatabase* database)
{
    if (!database)
        throw OdError(eInvalidInput, OdString(L"No database for the summary information"));
    OdDbDatabaseSummaryInfoPtr info(new OdRxObjectImpl<RiassuntoDisegno>(database));
    OdDbDictionaryPtr names = dizionarioNomi(database);
    OdDbXrecordPtr record = names ? OdDbXrecord::cast(names->getAt(OdString(kDwgPropsName), OdDb::kForRead).get())
                                  : OdDbXrecordPtr();
    if (!record)
        return info;
    // Fields are recognised by group code, not by position. The cookie (code 1) and unknown codes
    // fall through to default, and if a code occurs twice the later string wins.
    for (OdResBufPtr rb = record->rbChain(); rb; rb = rb->next()) {
        switch (rb->restype()) {
        case kCodiceTitolo: info->setTitle(rb->getString()); break;
        case kCodiceSoggetto: info->setSubject(rb->getString()); break;
        case kCodiceAutore: info->setAuthor(rb->getString()); break;
        case kCodiceCommenti: info->setComments(rb->getString()); break;
        case kCodiceParoleChiave: info->setKeywords(rb->getString()); break;
        default: break;
        }
    }
    return info;
}

void oddbPutSummaryInfo(const OdDbDatabaseSummaryInfo* info)
{
    if (!info || !info->database())
        throw OdError(eInvalidInput, OdString(L"No database for the summary information"));
    OdDbDictionaryPtr names = dizionarioNomi(info->database());
    if (!names)
        throw OdError(eNullObjectId, OdString(L"The database has no named objects dictionary"));
    const std::pair<int, OdString> campi[] = {
        {kCodiceCookie, OdString(kDwgPropsCookie)}, {kCodiceTitolo, info->getTitle()},
        {kCodiceSoggetto, info->getSubject()},      {kCodiceAutore, info->getAuthor()},
        {kCodiceCommenti, info->getComments()},     {kCodiceParoleChiave, info->getKeywords()},
    };
    OdResBufPtr first;
    // Tail of the chain: code 1 becomes first, then 1 links to 2, 2 to 3, and so on up to 7. The
    // raw pointer relies on the chain keeping each node after rb goes out of scope.
    OdResBuf* last = nullptr;
    for (const auto& campo : campi) {
        OdResBufPtr rb = OdResBuf::newRb(campo.first);
        rb->setString(campo.second);
        if (last)
            last->setNext(rb.get());
        else
            first = rb;
        last = rb.get();
    }
    OdDbXrecordPtr record = OdDbXrecord::cast(names->getAt(OdString(kDwgPropsName), OdDb::kForWrite).get());
    if (record) {
        record->setFromRbChain(first.get());
        return;
    }
    record = OdDbXrecord::createObject();
    record->setFromRbChain(first.get());
    names->setAt(OdString(kDwgPropsName), record.get());
}
