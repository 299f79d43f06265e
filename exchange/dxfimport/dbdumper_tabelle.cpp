// The passes over the drawing's header, style and view tables. They read what the
// drawing says for no one: the scale comes from the unit chosen, so these passes make,
// change and report nothing. What they must still do is open every table, record and
// style entry (a damaged one ends the import with its error) and leave the two style
// dictionaries in the database for the object pass that follows.
#include "exchange/dxfimport/dbdumper.h"

#include "platform/drawingdb/oddbbody.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/oddbdictionary.h"
#include "platform/drawingdb/oddblayertablerecord.h"
#include "platform/drawingdb/oddblayout.h"
#include "platform/drawingdb/oddblinetypetablerecord.h"
#include "platform/drawingdb/oddbothertablerecords.h"
#include "platform/drawingdb/oddbsymboltable.h"
#include "platform/drawingdb/oddbtextstyletablerecord.h"
#include "platform/drawingdb/odresbuf.h"

namespace {

// Opens table `tabellaId` as a `Tabella` and each record as a `Record`, handing each
// to `visita`. The wrong class for either raises the class-mismatch error.
template <class Tabella, class Record, class Visita>
void percorriTabella(const OdDbObjectId& tabellaId, Visita visita)
{
    OdSmartPtr<Tabella> tabella = tabellaId.safeOpenObject(OdDb::kForRead);
    for (OdDbSymbolTableIteratorPtr it = tabella->newIterator(); !it->done(); it->step()) {
        OdSmartPtr<Record> record = it->getRecordId().safeOpenObject(OdDb::kForRead);
        visita(record.get());
    }
}

// Opens the dictionary `id` and every entry of it.
void percorriDizionario(const OdDbObjectId& id)
{
    OdDbDictionaryPtr dizionario = id.safeOpenObject(OdDb::kForRead);
    for (OdDbDictionaryIteratorPtr it = dizionario->newIterator(); !it->done(); it->next())
        it->objectId().safeOpenObject(OdDb::kForRead);
}

} // namespace

void DbDumper::visitHeader(OdDbDatabase*, int)
{
    // The header's values are read by the database itself; nothing here depends on them.
}

void DbDumper::visitLayers(OdDbDatabase* pDb, int indent)
{
    percorriTabella<OdDbLayerTable, OdDbLayerTableRecord>(
        pDb->getLayerTableId(), [&](OdDbLayerTableRecord* r) { visitSymbolRecord(r, indent + 1); });
}

void DbDumper::visitLinetypes(OdDbDatabase* pDb, int indent)
{
    percorriTabella<OdDbLinetypeTable, OdDbLinetypeTableRecord>(
        pDb->getLinetypeTableId(), [&](OdDbLinetypeTableRecord* r) {
            // The text style of a dash drawn with a shape or a text.
            for (int i = 0; i < r->numDashes(); ++i) {
                if (r->shapeNumberAt(i) != 0 || !r->textAt(i).isEmpty())
                    r->shapeStyleAt(i).openObject(OdDb::kForRead);
            }
            visitSymbolRecord(r, indent + 1);
        });
}

void DbDumper::visitTextStyles(OdDbDatabase* pDb, int indent)
{
    percorriTabella<OdDbTextStyleTable, OdDbTextStyleTableRecord>(
        pDb->getTextStyleTableId(), [&](OdDbTextStyleTableRecord* r) { visitSymbolRecord(r, indent + 1); });
}

void DbDumper::visitDimStyles(OdDbDatabase* pDb, int indent)
{
    percorriTabella<OdDbDimStyleTable, OdDbDimStyleTableRecord>(
        pDb->getDimStyleTableId(), [&](OdDbDimStyleTableRecord* r) { visitSymbolRecord(r, indent + 1); });
}

void DbDumper::visitMLeaderStyles(OdDbDatabase* pDb, int)
{
    percorriDizionario(pDb->getMLeaderStyleDictionaryId(true));
}

void DbDumper::visitRegApps(OdDbDatabase* pDb, int)
{
    percorriTabella<OdDbRegAppTable, OdDbRegAppTableRecord>(pDb->getRegAppTableId(), [](OdDbRegAppTableRecord*) {});
}

void DbDumper::visitViewports(OdDbDatabase* pDb, int indent)
{
    percorriTabella<OdDbViewportTable, OdDbViewportTableRecord>(
        pDb->getViewportTableId(), [&](OdDbViewportTableRecord* r) { visitViewRecord(r, indent + 1); });
}

void DbDumper::visitViews(OdDbDatabase* pDb, int indent)
{
    percorriTabella<OdDbViewTable, OdDbViewTableRecord>(pDb->getViewTableId(), [&](OdDbViewTableRecord* r) {
        if (!r->getLayout().isNull())
            OdDbLayoutPtr layout = r->getLayout().safeOpenObject(OdDb::kForRead);
        visitViewRecord(r, indent + 1);
    });
}

void DbDumper::visitMLineStyles(OdDbDatabase* pDb, int)
{
    percorriDizionario(pDb->getMLStyleDictionaryId(true));
}

void DbDumper::visitUcsTable(OdDbDatabase* pDb, int indent)
{
    percorriTabella<OdDbUCSTable, OdDbUCSTableRecord>(
        pDb->getUCSTableId(), [&](OdDbUCSTableRecord* r) { visitSymbolRecord(r, indent + 1); });
}

void DbDumper::visitViewRecord(const OdDbAbstractViewTableRecord* record, int indent)
{
    visitSymbolRecord(record, indent);
}

void DbDumper::visitSymbolRecord(const OdDbSymbolTableRecord*, int)
{
    // Whether a record comes from an external reference changes nothing of the import.
}

void DbDumper::visitXdata(const OdResBuf*, int)
{
    // Extended data and xrecords belong to other programs: the import keeps none of them.
}

void DbDumper::visitProxy(const OdDbObjectId& id, const OdString&, int)
{
    // A proxy is described through its extension; one without it raises the
    // class-mismatch error.
    OdDbObjectPtr proxy = id.safeOpenObject(OdDb::kForRead);
    OdDbProxyExtPtr descrizione = proxy;
}
