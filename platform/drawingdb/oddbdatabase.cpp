/*
 * Keeps the objects of one drawing by handle and makes the tables, records, dictionaries and
 * layouts that a drawing starts with. An id points at a stub owned by the database, and the stub
 * links a handle to its object; a handle can be reserved before its object arrives.
 * getOdDbObjectId creates the stubs, while addOdDbObject puts an object into one and takes a
 * reference to it, which the destructor gives back. addMissingDefaults fills what is still null,
 * so ids given to setTableIds and setSpaceIds have to be in place before it runs.
 */
#include "platform/drawingdb/oddbdatabase.h"

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbblocktablerecord.h"
#include "platform/drawingdb/oddbdictionary.h"
#include "platform/drawingdb/oddblayertablerecord.h"
#include "platform/drawingdb/oddblayout.h"
#include "platform/drawingdb/oddblinetypetablerecord.h"
#include "platform/drawingdb/oddbothertablerecords.h"
#include "platform/drawingdb/oddbtextstyletablerecord.h"
#include "platform/drawingdb/odinitialize.h"

#include <limits>

namespace {

const OdChar* const kLayoutDictionary = L"ACAD_LAYOUT";

// An id that is already set is returned as it is, so running the defaults on a partly filled
// database does not make a second table of that kind.
template <class Table>
OdDbObjectId tabellaMancante(OdDbDatabase* db, const OdDbObjectId& current)
{
    if (!current.isNull())
        return current;
    OdSmartPtr<Table> table = Table::createObject();
    return db->addOdDbObject(table.get());
}

// The record `name` of `tableId`, made by `make` when it is missing.
template <class Record, class Make>
OdDbObjectId recordMancante(const OdDbObjectId& tableId, const OdChar* name, Make make)
{
    OdDbSymbolTablePtr table = tableId.safeOpenObject();
    // A record found under that name is left untouched; make does not run on it.
    OdDbObjectId id = table->getAt(OdString(name));
    if (!id.isNull())
        return id;
    OdSmartPtr<Record> record = Record::createObject();
    record->setName(OdString(name));
    // The record is filled before it is added, so make works on an object that has no id yet.
    make(record.get());
    return table->add(record.get());
}

} // namespace

OdDbDatabasePtr OdDbDatabase::createObject(bool defaultObjects, OdDb::MeasurementValue measurement)
{
    // Every object asks its run-time class: without the toolkit there are none.
    if (odrxInitializeDepth() == 0 || !desc())
        throw OdError(eNotInitializedYet);
    OdDbDatabasePtr db(new OdDbDatabase());
    db->m_measurement = measurement;
    // Without the defaults the table ids stay null until setTableIds or addMissingDefaults sets
    // them.
    if (defaultObjects)
        db->addMissingDefaults();
    return db;
}

OdDbDatabase::~OdDbDatabase()
{
    // The objects may point at each other through ids only: letting them go in any
    // order is safe. Ids kept elsewhere find no object from here on.
    for (auto& stub : m_stubs) {
        // Gives back the reference taken by addOdDbObject. An object that a smart pointer still
        // holds outlives the database; its id is cleared first so that it no longer leads to a
        // stub that goes with the database.
        OdDbObject* object = stub->object;
        stub->object = nullptr;
        stub->database = nullptr;
        if (object) {
            object->setObjectId(OdDbObjectId());
            object->release();
        }
    }
}

void OdDbDatabase::release()
{
    if (--m_refs <= 0)
        delete this;
}

void OdDbDatabase::setHandseed(const OdDbHandle& next)
{
    // The seed only rises here; a smaller value, the null handle included, has no effect.
    if (uint64_t(next) > m_nextHandle)
        m_nextHandle = uint64_t(next);
}

void OdDbDatabase::setOriginalFile(OdDb::SaveType type, OdDb::DwgVersion version)
{
    m_fileType = type;
    m_fileVersion = version;
}

// With createIfNotFound an unknown handle gets a stub without an object, which lets a reference be
// read before its target. The null handle gives a null id in either case.
OdDbObjectId OdDbDatabase::getOdDbObjectId(const OdDbHandle& handle, bool createIfNotFound)
{
    if (handle.isNull())
        return OdDbObjectId();
    auto found = m_byHandle.find(uint64_t(handle));
    if (found != m_byHandle.end())
        return OdDbObjectId(found->second);
    if (!createIfNotFound)
        return OdDbObjectId();
    auto stub = std::make_unique<OdDbStub>();
    stub->database = this;
    stub->handle = handle;
    // Ids keep this address. The stub has its own allocation, so growth of m_stubs does not move
    // it.
    OdDbStub* raw = stub.get();
    m_stubs.push_back(std::move(stub));
    // A handle at or past the next one pushes that on: with 0x20 as the next, handle 0x2A leaves
    // 0x2B.
    m_byHandle[uint64_t(handle)] = raw;
    // The last handle of all leaves the next one where it is: one past it would be the
    // null handle.
    if (uint64_t(handle) >= m_nextHandle && uint64_t(handle) != std::numeric_limits<uint64_t>::max())
        m_nextHandle = uint64_t(handle) + 1;
    return OdDbObjectId(raw);
}

OdDbObjectId OdDbDatabase::addOdDbObject(OdDbObject* object, const OdDbObjectId& owner, const OdDbHandle& handle)
{
    if (!object)
        throw OdError(eInvalidInput);
    // An object already in this database keeps its id; the owner and handle passed now are
    // ignored.
    if (!object->objectId().isNull()) {
        if (object->database() != this)
            throw OdError(eInvalidInput, OdString(L"The object belongs to another database"));
        return object->objectId();
    }
    OdDbStub* stub = nullptr;
    // An unknown handle is used as given, and a reserved one gets its object, so ids handed out
    // earlier now lead to it. A handle whose object is already there leaves stub null, and the new
    // object gets another handle below.
    if (!handle.isNull()) {
        auto found = m_byHandle.find(uint64_t(handle));
        if (found == m_byHandle.end())
            stub = getOdDbObjectId(handle, true).stub();
        else if (!found->second->object)
            stub = found->second; // reserved by a reference read earlier
    }
    if (!stub) {
        // Past the last handle the count starts again from the first free one.
        while (m_nextHandle == 0 || m_byHandle.count(m_nextHandle))
            ++m_nextHandle;
        stub = getOdDbObjectId(OdDbHandle(m_nextHandle), true).stub();
    }
    // The database's own reference, held until the destructor.
    object->addRef();
    stub->object = object;
    const OdDbObjectId id(stub);
    object->setObjectId(id);
    object->setOwnerId(owner);
    // Comes last, so that the object has its id and owner set by then.
    object->addedToDatabase(this);
    return id;
}

void OdDbDatabase::setTableIds(const OdDbObjectId& blocks, const OdDbObjectId& layers,
                               const OdDbObjectId& linetypes, const OdDbObjectId& textStyles,
                               const OdDbObjectId& dimStyles, const OdDbObjectId& regApps,
                               const OdDbObjectId& viewports, const OdDbObjectId& views, const OdDbObjectId& ucs)
{
    // The ids are taken as given, null ones too: a null id makes addMissingDefaults create that
    // table.
    m_blockTable = blocks;
    m_layerTable = layers;
    m_linetypeTable = linetypes;
    m_textStyleTable = textStyles;
    m_dimStyleTable = dimStyles;
    m_regAppTable = regApps;
    m_viewportTable = viewports;
    m_viewTable = views;
    m_ucsTable = ucs;
}

void OdDbDatabase::setSpaceIds(const OdDbObjectId& modelSpace, const OdDbObjectId& paperSpace)
{
    m_modelSpace = modelSpace;
    m_paperSpace = paperSpace;
}

OdDbObjectId OdDbDatabase::namedDictionary(const OdChar* name, bool create)
{
    OdSmartPtr<OdDbDictionary> named = OdDbDictionary::cast(m_namedObjects.openObject().get());
    // The root dictionary is made on first need. With create false nothing is added, and a missing
    // dictionary gives a null id.
    if (!named) {
        if (!create)
            return OdDbObjectId();
        OdSmartPtr<OdDbDictionary> dictionary = OdDbDictionary::createObject();
        m_namedObjects = addOdDbObject(dictionary.get());
        named = dictionary;
    }
    OdDbObjectId id = named->getAt(OdString(name));
    if (!id.isNull() || !create)
        return id;
    OdSmartPtr<OdDbDictionary> dictionary = OdDbDictionary::createObject();
    return named->setAt(OdString(name), dictionary.get());
}

OdDbObjectId OdDbDatabase::getLayoutDictionaryId(bool createIfNotFound)
{
    return namedDictionary(kLayoutDictionary, createIfNotFound);
}

OdDbObjectId OdDbDatabase::getMLStyleDictionaryId(bool createIfNotFound)
{
    return namedDictionary(L"ACAD_MLINESTYLE", createIfNotFound);
}

OdDbObjectId OdDbDatabase::getMLeaderStyleDictionaryId(bool createIfNotFound)
{
    return namedDictionary(L"ACAD_MLEADERSTYLE", createIfNotFound);
}

OdDbObjectId OdDbDatabase::getGroupDictionaryId(bool createIfNotFound)
{
    return namedDictionary(L"ACAD_GROUP", createIfNotFound);
}

OdDbObjectId OdDbDatabase::getLinetypeByLayerId() const
{
    // A linetype table that cannot be opened gives a null id, and so does a missing record.
    OdDbSymbolTablePtr table = OdDbSymbolTable::cast(m_linetypeTable.openObject().get());
    return table ? table->getAt(OdString(L"BYLAYER")) : OdDbObjectId();
}

OdDbObjectId OdDbDatabase::getLinetypeByBlockId() const
{
    OdDbSymbolTablePtr table = OdDbSymbolTable::cast(m_linetypeTable.openObject().get());
    return table ? table->getAt(OdString(L"BYBLOCK")) : OdDbObjectId();
}

OdDbObjectId OdDbDatabase::getLinetypeContinuousId() const
{
    OdDbSymbolTablePtr table = OdDbSymbolTable::cast(m_linetypeTable.openObject().get());
    return table ? table->getAt(OdString(L"CONTINUOUS")) : OdDbObjectId();
}

OdDbObjectId OdDbDatabase::getLayerZeroId() const
{
    OdDbSymbolTablePtr table = OdDbSymbolTable::cast(m_layerTable.openObject().get());
    return table ? table->getAt(OdString(L"0")) : OdDbObjectId();
}

// The order matters: the tables come before the records put into them, the linetypes before layer
// 0, which refers to CONTINUOUS, and the root dictionary and both spaces before the layouts.
void OdDbDatabase::addMissingDefaults()
{
    m_blockTable = tabellaMancante<OdDbBlockTable>(this, m_blockTable);
    m_layerTable = tabellaMancante<OdDbLayerTable>(this, m_layerTable);
    m_linetypeTable = tabellaMancante<OdDbLinetypeTable>(this, m_linetypeTable);
    m_textStyleTable = tabellaMancante<OdDbTextStyleTable>(this, m_textStyleTable);
    m_dimStyleTable = tabellaMancante<OdDbDimStyleTable>(this, m_dimStyleTable);
    m_regAppTable = tabellaMancante<OdDbRegAppTable>(this, m_regAppTable);
    m_viewportTable = tabellaMancante<OdDbViewportTable>(this, m_viewportTable);
    m_viewTable = tabellaMancante<OdDbViewTable>(this, m_viewTable);
    m_ucsTable = tabellaMancante<OdDbUCSTable>(this, m_ucsTable);
    if (m_namedObjects.isNull()) {
        OdSmartPtr<OdDbDictionary> dictionary = OdDbDictionary::createObject();
        m_namedObjects = addOdDbObject(dictionary.get());
    }

    for (const OdChar* name : {L"BYBLOCK", L"BYLAYER"})
        recordMancante<OdDbLinetypeTableRecord>(m_linetypeTable, name, [](OdDbLinetypeTableRecord*) {});
    const OdDbObjectId continuous = recordMancante<OdDbLinetypeTableRecord>(
        m_linetypeTable, L"CONTINUOUS", [](OdDbLinetypeTableRecord* r) { r->setComments(OdString(L"Solid line")); });
    // The colour and linetype go to a newly made layer; a layer 0 already present keeps its own.
    recordMancante<OdDbLayerTableRecord>(m_layerTable, L"0", [&](OdDbLayerTableRecord* r) {
        r->setColorIndex(7);
        r->setLinetypeObjectId(continuous);
    });
    recordMancante<OdDbTextStyleTableRecord>(m_textStyleTable, L"Standard",
                                             [](OdDbTextStyleTableRecord* r) { r->setFileName(OdString(L"txt")); });
    recordMancante<OdDbRegAppTableRecord>(m_regAppTable, L"ACAD", [](OdDbRegAppTableRecord*) {});
    recordMancante<OdDbDimStyleTableRecord>(m_dimStyleTable, L"Standard", [](OdDbDimStyleTableRecord*) {});

    // A space id that is already set is kept, whatever the name of its block.
    if (m_modelSpace.isNull())
        m_modelSpace = recordMancante<OdDbBlockTableRecord>(m_blockTable, OdDbBlockTableRecord::modelSpaceStr(),
                                                            [](OdDbBlockTableRecord*) {});
    if (m_paperSpace.isNull())
        m_paperSpace = recordMancante<OdDbBlockTableRecord>(m_blockTable, OdDbBlockTableRecord::paperSpaceStr(),
                                                            [](OdDbBlockTableRecord*) {});

    // Each space has a layout: a drawing without layout objects still offers "Model"
    // and its paper space.
    OdSmartPtr<OdDbDictionary> layouts = OdDbDictionary::cast(getLayoutDictionaryId(true).openObject().get());
    struct Spazio
    {
        OdDbObjectId block;
        const OdChar* name;
        int tab;
    };
    for (const Spazio& space : {Spazio{m_modelSpace, L"Model", 0}, Spazio{m_paperSpace, L"Layout1", 1}}) {
        OdDbBlockTableRecordPtr block = OdDbBlockTableRecord::cast(space.block.openObject().get());
        // A block that already has a layout keeps it, and one that does not open is passed over.
        if (!block || block->isLayout() || !layouts)
            continue;
        // With Layout1 taken, Layout2 is tried, then Layout3, until a name is free in the
        // dictionary.
        OdString name(space.name);
        for (int n = 2; layouts->has(name); ++n)
            name = OdString((std::wstring(L"Layout") + std::to_wstring(n)).c_str());
        OdSmartPtr<OdDbLayout> layout = OdDbLayout::createObject();
        layout->setLayoutName(name);
        layout->setTabOrder(space.tab);
        layout->setBlockTableRecordId(space.block);
        // Layout and block point at each other: the layout got the block's id above, and the block
        // gets the id that setAt returns for the layout.
        block->setLayoutId(layouts->setAt(name, layout.get()));
    }
}
