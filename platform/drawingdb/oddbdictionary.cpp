/*
 * Keeps a dictionary's entries in a vector and finds them by a linear search that ignores case.
 * Both ways of adding end in setAtId, which keeps names unique and non-empty, and the lookups rely
 * on that. Iterators walk a copy of the entries, so the dictionary may change while one is in use.
 * The factories of layouts and xrecords are defined here too.
 */
#include "platform/drawingdb/oddbdictionary.h"

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/oddblayout.h"
#include "platform/drawingdb/oddbxrecord.h"
#include "platform/drawingdb/odrxobjectimpl.h"

#include <algorithm>

OdDbDictionaryIterator::OdDbDictionaryIterator(std::vector<Entry> entries)
    : m_entries(std::move(entries))
{
}

bool OdDbDictionaryIterator::done() const
{
    return m_index >= m_entries.size();
}

// The result tells whether an entry is current after the step: over two entries it returns true,
// then false. Read the first entry before calling it, or loop on done().
bool OdDbDictionaryIterator::next()
{
    if (done())
        return false;
    ++m_index;
    return !done();
}

OdString OdDbDictionaryIterator::name() const
{
    return done() ? OdString() : m_entries[m_index].name;
}

OdDbObjectId OdDbDictionaryIterator::objectId() const
{
    return done() ? OdDbObjectId() : m_entries[m_index].id;
}

OdDbObjectPtr OdDbDictionaryIterator::getObject(OdDb::OpenMode mode) const
{
    return objectId().openObject(mode);
}

OdSmartPtr<OdDbDictionary> OdDbDictionary::createObject()
{
    return OdSmartPtr<OdDbDictionary>(new OdDbDictionary());
}

int OdDbDictionary::indexOf(const OdString& name) const
{
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].name.iCompare(name) == 0)
            return int(i);
    return -1;
}

OdDbObjectId OdDbDictionary::getAt(const OdString& name) const
{
    const int index = indexOf(name);
    return index < 0 ? OdDbObjectId() : m_entries[size_t(index)].id;
}

OdDbObjectPtr OdDbDictionary::getAt(const OdString& name, OdDb::OpenMode mode) const
{
    return getAt(name).openObject(mode);
}

// An empty name can only mean absence here, because setAtId refuses empty names.
bool OdDbDictionary::has(const OdDbObjectId& object) const
{
    return !nameAt(object).isEmpty();
}

// An object may stand under several names; the name of the earliest entry is returned.
OdString OdDbDictionary::nameAt(const OdDbObjectId& object) const
{
    for (const Entry& entry : m_entries)
        if (entry.id == object)
            return entry.name;
    return OdString();
}

OdDbObjectId OdDbDictionary::setAt(const OdString& name, OdDbObject* object)
{
    OdDbDatabase* db = database();
    // Checked before the object joins the database, so a refused call adds nothing to it.
    if (!object || !db || name.isEmpty())
        throw OdError(eInvalidInput);
    OdDbObjectId id = object->objectId();
    // An object already in this database changes owner to this dictionary, whoever owned it
    // before.
    if (id.isNull())
        id = db->addOdDbObject(object, objectId());
    else if (id.database() != db)
        throw OdError(eInvalidInput);
    else
        object->setOwnerId(objectId());
    setAtId(name, id);
    return id;
}

void OdDbDictionary::setAtId(const OdString& name, const OdDbObjectId& object)
{
    if (name.isEmpty() || object.isNull())
        throw OdError(eInvalidInput);
    // A replacement keeps the entry's place and its first spelling: setting "MODEL" over "Model"
    // changes the id and leaves the name "Model".
    const int index = indexOf(name);
    if (index >= 0)
        m_entries[size_t(index)].id = object;
    else
        m_entries.push_back({name, object});
}

// Drops the entry alone; the object is not erased and its owner is not changed.
OdResult OdDbDictionary::remove(const OdString& name)
{
    const int index = indexOf(name);
    if (index < 0)
        return eKeyNotFound;
    m_entries.erase(m_entries.begin() + index);
    return eOk;
}

OdDbDictionaryIteratorPtr OdDbDictionary::newIterator(OdRx::DictIterType type) const
{
    std::vector<OdDbDictionaryIterator::Entry> entries;
    entries.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        entries.push_back({entry.name, entry.id});
    // Any type other than kDictSorted gives the order in which entries were added.
    if (type == OdRx::kDictSorted)
        std::stable_sort(entries.begin(), entries.end(),
                         [](const OdDbDictionaryIterator::Entry& a, const OdDbDictionaryIterator::Entry& b) {
                             return a.name.iCompare(b.name) < 0;
                         });
    return OdDbDictionaryIteratorPtr(new OdRxObjectImpl<OdDbDictionaryIterator>(std::move(entries)));
}

OdSmartPtr<OdDbLayout> OdDbLayout::createObject()
{
    return OdSmartPtr<OdDbLayout>(new OdDbLayout());
}

OdSmartPtr<OdDbXrecord> OdDbXrecord::createObject()
{
    return OdSmartPtr<OdDbXrecord>(new OdDbXrecord());
}
