#include "platform/drawingdb/oddbsortentstable.h"

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbblocktablerecord.h"

#include <algorithm>

OdSmartPtr<OdDbSortentsTable> OdDbSortentsTable::createObject()
{
    return OdSmartPtr<OdDbSortentsTable>(new OdDbSortentsTable());
}

void OdDbSortentsTable::getFullDrawOrder(OdDbObjectIdArray& entities, uint8_t honorSortentsMask) const
{
    Q_UNUSED(honorSortentsMask)
    entities.clear();
    OdSmartPtr<OdDbBlockTableRecord> block = OdDbBlockTableRecord::cast(m_blockId.openObject().get());
    if (!block)
        return;
    struct Posto
    {
        uint64_t sortHandle;
        size_t storage;
        OdDbObjectId id;
    };
    std::vector<Posto> order;
    order.reserve(size_t(block->numEntities()));
    size_t storage = 0;
    for (OdDbObjectIteratorPtr it = block->newIterator(); !it->done(); it->step())
        order.push_back({uint64_t(sortHandle(it->objectId())), storage++, it->objectId()});
    if (!m_sortHandles.empty())
        std::stable_sort(order.begin(), order.end(),
                         [](const Posto& a, const Posto& b) { return a.sortHandle < b.sortHandle; });
    entities.reserve(order.size());
    for (const Posto& p : order)
        entities.push_back(p.id);
}

void OdDbSortentsTable::setSortHandle(const OdDbObjectId& entity, const OdDbHandle& sortHandle)
{
    m_sortHandles[entity] = sortHandle;
}

OdDbHandle OdDbSortentsTable::sortHandle(const OdDbObjectId& entity) const
{
    auto found = m_sortHandles.find(entity);
    return found == m_sortHandles.end() ? entity.getHandle() : found->second;
}

void OdDbSortentsTable::moveToBottom(const OdDbObjectIdArray& entities)
{
    OdDbObjectIdArray order;
    getFullDrawOrder(order);
    std::vector<OdDbObjectId> rest;
    for (const OdDbObjectId& id : order)
        if (std::find(entities.begin(), entities.end(), id) == entities.end())
            rest.push_back(id);
    // The sort handles in use, handed out again: first to `entities`, then to the rest
    // in their drawing order.
    std::vector<OdDbHandle> handles;
    for (const OdDbObjectId& id : order)
        handles.push_back(sortHandle(id));
    std::sort(handles.begin(), handles.end());
    size_t next = 0;
    for (const OdDbObjectId& id : entities)
        if (next < handles.size())
            m_sortHandles[id] = handles[next++];
    for (const OdDbObjectId& id : rest)
        if (next < handles.size())
            m_sortHandles[id] = handles[next++];
}
