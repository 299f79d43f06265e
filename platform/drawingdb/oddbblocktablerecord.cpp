#include "platform/drawingdb/oddbblocktablerecord.h"

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/oddbdictionary.h"
#include "platform/drawingdb/oddbsortentstable.h"
#include "platform/drawingdb/oddbtext.h"

namespace {

const OdChar* const kSortentsKey = L"ACAD_SORTENTS";

} // namespace

OdSmartPtr<OdDbBlockTableRecord> OdDbBlockTableRecord::createObject()
{
    return OdSmartPtr<OdDbBlockTableRecord>(new OdDbBlockTableRecord());
}

const OdChar* OdDbBlockTableRecord::modelSpaceStr()
{
    return L"*Model_Space";
}

const OdChar* OdDbBlockTableRecord::paperSpaceStr()
{
    return L"*Paper_Space";
}

OdDbObjectIteratorPtr OdDbBlockTableRecord::newIterator(bool atBeginning, bool skipErased, bool sorted) const
{
    Q_UNUSED(sorted)
    OdDbObjectIteratorPtr iterator = newOdDbObjectIterator(m_entities, skipErased);
    iterator->start(atBeginning, skipErased);
    return iterator;
}

OdDbObjectId OdDbBlockTableRecord::appendOdDbEntity(OdDbEntity* entity)
{
    OdDbDatabase* db = database();
    if (!entity || !db)
        throw OdError(eInvalidInput, OdString(L"The block record is not in a database"));
    OdDbObjectId id = entity->objectId();
    if (id.isNull()) {
        id = db->addOdDbObject(entity, objectId());
    } else {
        if (id.database() != db || (!entity->ownerId().isNull() && entity->ownerId() != objectId()))
            throw OdError(eInvalidInput, OdString(L"The entity belongs to another owner"));
        entity->setOwnerId(objectId());
    }
    m_entities.push_back(id);
    return id;
}

OdDbSortentsTablePtr OdDbBlockTableRecord::getSortentsTable(bool createIfNotFound)
{
    OdSmartPtr<OdDbDictionary> dictionary = OdDbDictionary::cast(extensionDictionary().openObject().get());
    if (dictionary) {
        OdDbSortentsTablePtr table = OdDbSortentsTable::cast(dictionary->getAt(kSortentsKey, OdDb::kForRead).get());
        if (table)
            return table;
    }
    if (!createIfNotFound || !database())
        return OdDbSortentsTablePtr();
    if (!dictionary) {
        createExtensionDictionary();
        dictionary = OdDbDictionary::cast(extensionDictionary().openObject().get());
        if (!dictionary)
            return OdDbSortentsTablePtr();
    }
    OdDbSortentsTablePtr table = OdDbSortentsTable::createObject();
    table->setBlockId(objectId());
    dictionary->setAt(kSortentsKey, table.get());
    return table;
}

bool OdDbBlockTableRecord::isAnonymous() const
{
    const OdString name = getName();
    return !name.isEmpty() && name.c_str()[0] == L'*' && !isLayout();
}

bool OdDbBlockTableRecord::hasAttributeDefinitions() const
{
    for (const OdDbObjectId& id : m_entities)
        if (OdDbAttributeDefinition::cast(id.openObject().get()))
            return true;
    return false;
}
