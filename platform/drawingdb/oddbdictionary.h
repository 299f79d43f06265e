// Dictionaries: named entries pointing at objects, kept in the order they were added
// (names compared without regard to case). The named objects dictionary, the layout
// dictionary and the extension dictionaries of objects are dictionaries.
#ifndef ODDBDICTIONARY_H
#define ODDBDICTIONARY_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbobject.h"

#include <vector>

class OdDbDictionaryIterator : public OdRxObject
{
public:
    bool done() const;
    bool next();
    OdString name() const;
    OdDbObjectId objectId() const;
    OdDbObjectPtr getObject(OdDb::OpenMode mode = OdDb::kForRead) const;

    struct Entry
    {
        OdString name;
        OdDbObjectId id;
    };
    // Made by OdDbDictionary::newIterator.
    explicit OdDbDictionaryIterator(std::vector<Entry> entries);

private:
    std::vector<Entry> m_entries;
    size_t m_index = 0;
};
using OdDbDictionaryIteratorPtr = OdSmartPtr<OdDbDictionaryIterator>;

class OdDbDictionary : public OdDbObject
{
    ODDB_RX_CLASS(OdDbDictionary)
public:
    static OdSmartPtr<OdDbDictionary> createObject();

    // The object of entry `name`; null when there is none.
    OdDbObjectId getAt(const OdString& name) const;
    OdDbObjectPtr getAt(const OdString& name, OdDb::OpenMode mode) const;
    bool has(const OdString& name) const { return !getAt(name).isNull(); }
    bool has(const OdDbObjectId& object) const;
    // The name of the entry of `object`; empty when it is not in the dictionary.
    OdString nameAt(const OdDbObjectId& object) const;
    int numEntries() const { return int(m_entries.size()); }

    // Adds or replaces entry `name` with `object`, which joins the dictionary's
    // database (owned by the dictionary) when it is not in it yet. Raises eInvalidInput
    // for an empty name or a dictionary outside a database.
    OdDbObjectId setAt(const OdString& name, OdDbObject* object);
    // Adds an entry for an object of the database that another object owns.
    void setAtId(const OdString& name, const OdDbObjectId& object);
    OdResult remove(const OdString& name);

    OdDbDictionaryIteratorPtr newIterator(OdRx::DictIterType type = OdRx::kDictCollated) const;

private:
    OdDbDictionary() = default;

    struct Entry
    {
        OdString name;
        OdDbObjectId id;
    };
    int indexOf(const OdString& name) const;

    std::vector<Entry> m_entries;
};
using OdDbDictionaryPtr = OdSmartPtr<OdDbDictionary>;

#endif // ODDBDICTIONARY_H
