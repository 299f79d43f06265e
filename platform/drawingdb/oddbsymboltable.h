// Symbol tables and their records: the layer, line-type, text-style, block,
// dimension-style, registered-application, viewport, view and UCS tables. A table
// keeps its records in the order they were added; names are unique, compared
// without regard to case.
#ifndef ODDBSYMBOLTABLE_H
#define ODDBSYMBOLTABLE_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbobject.h"

#include <vector>

class OdDbSymbolTableRecord;
using OdDbSymbolTableRecordPtr = OdSmartPtr<OdDbSymbolTableRecord>;

class OdDbSymbolTableRecord : public OdDbObject
{
    ODDB_RX_CLASS(OdDbSymbolTableRecord)
public:
    OdString getName() const { return m_name; }
    void setName(const OdString& name) { m_name = name; }
    // Records of an external reference ("file|name") depend on it.
    bool isDependent() const;
    bool isResolved() const { return true; }

protected:
    OdDbSymbolTableRecord() = default;
    OdDbSymbolTableRecord(const OdDbSymbolTableRecord& other) = default;

private:
    OdString m_name;
};

// Walks the records of a table in order, skipping erased ones unless asked not to.
class OdDbSymbolTableIterator : public OdRxObject
{
public:
    void start(bool atBeginning = true, bool skipDeleted = true);
    bool done() const;
    void step(bool forward = true, bool skipDeleted = true);
    OdDbObjectId getRecordId() const;
    OdDbSymbolTableRecordPtr getRecord(OdDb::OpenMode mode = OdDb::kForRead, bool openErasedRecord = false) const;
    // Places the iterator on `record`; false when the table does not hold it.
    bool seek(const OdDbObjectId& record);

    // Made by OdDbSymbolTable::newIterator.
    explicit OdDbSymbolTableIterator(std::vector<OdDbObjectId> records);

private:
    void skipErased(bool forward);

    std::vector<OdDbObjectId> m_records;
    long m_index = 0;
};
using OdDbSymbolTableIteratorPtr = OdSmartPtr<OdDbSymbolTableIterator>;

class OdDbSymbolTable;
using OdDbSymbolTablePtr = OdSmartPtr<OdDbSymbolTable>;

class OdDbSymbolTable : public OdDbObject
{
    ODDB_RX_CLASS(OdDbSymbolTable)
public:
    // The record of that name (case ignored); null when there is none or it is erased
    // and getErasedRecord is false.
    OdDbObjectId getAt(const OdString& name, bool getErasedRecord = false) const;
    OdDbObjectPtr getAt(const OdString& name, OdDb::OpenMode mode, bool getErasedRecord = false) const;
    bool has(const OdString& name) const { return !getAt(name).isNull(); }
    bool has(const OdDbObjectId& record) const;
    // Adds `record` to the table and to the table's database; raises eDuplicateKey when
    // a record of that name is there already, eInvalidInput for an empty name or a
    // table outside a database, eNotThatKindOfClass for a record of another table.
    OdDbObjectId add(OdDbSymbolTableRecord* record);
    OdDbSymbolTableIteratorPtr newIterator(bool atBeginning = true, bool skipDeleted = true) const;
    int numRecords() const { return int(m_records.size()); }

protected:
    OdDbSymbolTable() = default;
    // The record class this table holds.
    virtual OdRxClass* recordClass() const;

private:
    std::vector<OdDbObjectId> m_records;
};

#define ODDB_SYMBOL_TABLE(TableName, RecordName)                                           \
    class RecordName;                                                                      \
    class TableName : public OdDbSymbolTable                                               \
    {                                                                                      \
        ODDB_RX_CLASS(TableName)                                                           \
    public:                                                                                \
        static OdSmartPtr<TableName> createObject() { return OdSmartPtr<TableName>(new TableName()); } \
                                                                                           \
    protected:                                                                             \
        OdRxClass* recordClass() const override;                                           \
    };                                                                                     \
    using TableName##Ptr = OdSmartPtr<TableName>;

ODDB_SYMBOL_TABLE(OdDbLayerTable, OdDbLayerTableRecord)
ODDB_SYMBOL_TABLE(OdDbLinetypeTable, OdDbLinetypeTableRecord)
ODDB_SYMBOL_TABLE(OdDbTextStyleTable, OdDbTextStyleTableRecord)
ODDB_SYMBOL_TABLE(OdDbBlockTable, OdDbBlockTableRecord)
ODDB_SYMBOL_TABLE(OdDbDimStyleTable, OdDbDimStyleTableRecord)
ODDB_SYMBOL_TABLE(OdDbRegAppTable, OdDbRegAppTableRecord)
ODDB_SYMBOL_TABLE(OdDbViewportTable, OdDbViewportTableRecord)
ODDB_SYMBOL_TABLE(OdDbViewTable, OdDbViewTableRecord)
ODDB_SYMBOL_TABLE(OdDbUCSTable, OdDbUCSTableRecord)

#endif // ODDBSYMBOLTABLE_H
