#include "platform/drawingdb/oddbobjectiterator.h"

#include "core/globaliunit.h"
#include "platform/drawingdb/odrxobjectimpl.h"

OdDbObjectIterator::OdDbObjectIterator(std::vector<OdDbObjectId> ids, std::vector<OdDbEntityPtr> entities,
                                       bool skipErased)
    : m_ids(std::move(ids))
    , m_entities(std::move(entities))
{
    start(true, skipErased);
}

size_t OdDbObjectIterator::count() const
{
    return m_ids.empty() ? m_entities.size() : m_ids.size();
}

bool OdDbObjectIterator::erasedAt(size_t index) const
{
    if (!m_ids.empty())
        return m_ids[index].isErased();
    return m_entities[index] && m_entities[index]->isErased();
}

void OdDbObjectIterator::skip(bool forward, bool skipErased)
{
    if (!skipErased)
        return;
    while (!done() && erasedAt(size_t(m_index)))
        m_index += forward ? 1 : -1;
}

void OdDbObjectIterator::start(bool atBeginning, bool skipErased)
{
    m_index = atBeginning ? 0 : long(count()) - 1;
    skip(atBeginning, skipErased);
}

bool OdDbObjectIterator::done() const
{
    return m_index < 0 || size_t(m_index) >= count();
}

void OdDbObjectIterator::step(bool forward, bool skipErased)
{
    if (done())
        return;
    m_index += forward ? 1 : -1;
    skip(forward, skipErased);
}

OdDbObjectId OdDbObjectIterator::objectId() const
{
    if (done())
        return OdDbObjectId();
    if (!m_ids.empty())
        return m_ids[size_t(m_index)];
    return m_entities[size_t(m_index)] ? m_entities[size_t(m_index)]->objectId() : OdDbObjectId();
}

OdDbEntityPtr OdDbObjectIterator::entity(OdDb::OpenMode mode, bool openErasedEntity) const
{
    if (done())
        return OdDbEntityPtr();
    if (!m_ids.empty())
        return OdDbEntity::cast(m_ids[size_t(m_index)].openObject(mode, openErasedEntity).get());
    const OdDbEntityPtr& found = m_entities[size_t(m_index)];
    if (found && found->isErased() && !openErasedEntity)
        return OdDbEntityPtr();
    return found;
}

bool OdDbObjectIterator::seek(const OdDbObjectId& id)
{
    for (size_t i = 0; i < count(); ++i)
        if ((!m_ids.empty() && m_ids[i] == id) || (m_ids.empty() && m_entities[i] && m_entities[i]->objectId() == id)) {
            m_index = long(i);
            return true;
        }
    return false;
}

bool OdDbObjectIterator::seek(const OdDbEntity* entity)
{
    if (!entity)
        return false;
    if (!m_ids.empty())
        return seek(entity->objectId());
    for (size_t i = 0; i < m_entities.size(); ++i)
        if (m_entities[i].get() == entity) {
            m_index = long(i);
            return true;
        }
    return false;
}

OdDbObjectIteratorPtr newOdDbObjectIterator(const std::vector<OdDbEntityPtr>& entities)
{
    return OdDbObjectIteratorPtr(new OdRxObjectImpl<OdDbObjectIterator>(std::vector<OdDbObjectId>(), entities, true));
}

OdDbObjectIteratorPtr newOdDbObjectIterator(const std::vector<OdDbObjectId>& ids, bool skipErased)
{
    return OdDbObjectIteratorPtr(
        new OdRxObjectImpl<OdDbObjectIterator>(ids, std::vector<OdDbEntityPtr>(), skipErased));
}
