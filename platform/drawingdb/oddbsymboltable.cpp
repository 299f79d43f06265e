/*
 * Looks up, adds and walks the records of a symbol table, which holds only their ids and opens the
 * objects when needed. Every id enters through OdDbSymbolTable::add, which checks class, name and
 * database first; the lookups rely on those checks. An iterator works on its own copy of the id
 * list, so records added later do not show up in a walk already begun. The concrete tables differ
 * only in the record class they accept.
 */
#include "platform/drawingdb/oddbsymboltable.h"

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbblocktablerecord.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/oddblayertablerecord.h"
#include "platform/drawingdb/oddblinetypetablerecord.h"
#include "platform/drawingdb/oddbothertablerecords.h"
#include "platform/drawingdb/oddbtextstyletablerecord.h"
#include "platform/drawingdb/odrxobjectimpl.h"

#include <QString>

bool OdDbSymbolTableRecord::isDependent() const
{
    return m_name.str().find(L'|') != std::wstring::npos;
}

OdDbSymbolTableIterator::OdDbSymbolTableIterator(std::vector<OdDbObjectId> records)
    : m_records(std::move(records))
{
}

void OdDbSymbolTableIterator::skipErased(bool forward)
{
    // done() is tested first, so the index is valid for the lookup; if only erased records remain,
    // the walk ends past the last one or at -1.
    while (!done() && m_records[size_t(m_index)].isErased())
        m_index += forward ? 1 : -1;
}

void OdDbSymbolTableIterator::start(bool atBeginning, bool skipDeleted)
{
    // With 3 records a backward walk starts at index 2. With none it starts at -1 and a forward
    // one at 0, and done() holds for both.
    m_index = atBeginning ? 0 : long(m_records.size()) - 1;
    if (skipDeleted)
        skipErased(atBeginning);
}

bool OdDbSymbolTableIterator::done() const
{
    return m_index < 0 || size_t(m_index) >= m_records.size();
}

void OdDbSymbolTableIterator::step(bool forward, bool skipDeleted)
{
    // A finished iterator stays finished: stepping back from the end does nothing, and only start
    // or seek makes it usable again.
    if (done())
        return;
    m_index += forward ? 1 : -1;
    if (skipDeleted)
        skipErased(forward);
}

OdDbObjectId OdDbSymbolTableIterator::getRecordId() const
{
    return done() ? OdDbObjectId() : m_records[size_t(m_index)];
}

OdDbSymbolTableRecordPtr OdDbSymbolTableIterator::getRecord(OdDb::OpenMode mode, bool openErasedRecord) const
{
    return OdDbSymbolTableRecord::cast(getRecordId().openObject(mode, openErasedRecord).get());
}

bool OdDbSymbolTableIterator::seek(const OdDbObjectId& record)
{
    for (size_t i = 0; i < m_records.size(); ++i)
        if (m_records[i] == record) {
            // Erased records are found too; seek does not skip them.
            m_index = long(i);
            return true;
        }
    return false;
}

OdDbObjectId OdDbSymbolTable::getAt(const OdString& name, bool getErasedRecord) const
{
    for (const OdDbObjectId& id : m_records) {
        // Opened even when erased, because the name has to be read before the erased flag decides.
        // This is a linear search that opens records until one matches.
        OdDbObjectPtr object = id.openObject(OdDb::kForRead, true);
        // The unchecked cast holds because add admits only kinds of recordClass().
        auto* record = static_cast<OdDbSymbolTableRecord*>(object.get());
        if (!record || record->getName().iCompare(name) != 0)
            continue;
        if (record->isErased() && !getErasedRecord)
            continue;
        return id;
    }
    return OdDbObjectId();
}

OdDbObjectPtr OdDbSymbolTable::getAt(const OdString& name, OdDb::OpenMode mode, bool getErasedRecord) const
{
    // The flag is needed twice: once to find an erased record and again to open it.
    return getAt(name, getErasedRecord).openObject(mode, getErasedRecord);
}

bool OdDbSymbolTable::has(const OdDbObjectId& record) const
{
    for (const OdDbObjectId& id : m_records)
        if (id == record)
            return true;
    return false;
}

OdDbObjectId OdDbSymbolTable::add(OdDbSymbolTableRecord* record)
{
    OdDbDatabase* db = database();
    if (!record || !db)
        throw OdError(eInvalidInput);
    if (!record->isKindOf(recordClass()))
        throw OdError_NotThatKindOfClass(record->isA(), recordClass());
    if (record->getName().isEmpty())
        throw OdError(eInvalidInput, OdString(L"A table record needs a name"));
    // Erased records do not count here, so their names can be used again. A lookup with
    // getErasedRecord set then returns whichever record was added first.
    if (!getAt(record->getName()).isNull())
        throw OdError(eDuplicateKey, OdString((QStringLiteral("Duplicate record name: ")
                                                   + QString::fromStdWString(record->getName().c_str()))
                                                  .toStdWString()));
    // A record without an id joins the database now, owned by this table; one already in this
    // database only changes owner.
    OdDbObjectId id = record->objectId();
    if (id.isNull())
        id = db->addOdDbObject(record, objectId());
    else if (id.database() != db)
        throw OdError(eInvalidInput);
    else
        record->setOwnerId(objectId());
    m_records.push_back(id);
    return id;
}

OdDbSymbolTableIteratorPtr OdDbSymbolTable::newIterator(bool atBeginning, bool skipDeleted) const
{
    OdDbSymbolTableIteratorPtr iterator(new OdRxObjectImpl<OdDbSymbolTableIterator>(m_records));
    iterator->start(atBeginning, skipDeleted);
    return iterator;
}

OdRxClass* OdDbSymbolTable::recordClass() const
{
    return OdDbSymbolTableRecord::desc();
}

// Defined here because the table macro only forward-declares the record classes, while desc()
// needs their full definitions.
OdRxClass* OdDbLayerTable::recordClass() const { return OdDbLayerTableRecord::desc(); }
OdRxClass* OdDbLinetypeTable::recordClass() const { return OdDbLinetypeTableRecord::desc(); }
OdRxClass* OdDbTextStyleTable::recordClass() const { return OdDbTextStyleTableRecord::desc(); }
OdRxClass* OdDbBlockTable::recordClass() const { return OdDbBlockTableRecord::desc(); }
OdRxClass* OdDbDimStyleTable::recordClass() const { return OdDbDimStyleTableRecord::desc(); }
OdRxClass* OdDbRegAppTable::recordClass() const { return OdDbRegAppTableRecord::desc(); }
OdRxClass* OdDbViewportTable::recordClass() const { return OdDbViewportTableRecord::desc(); }
OdRxClass* OdDbViewTable::recordClass() const { return OdDbViewTableRecord::desc(); }
OdRxClass* OdDbUCSTable::recordClass() const { return OdDbUCSTableRecord::desc(); }
