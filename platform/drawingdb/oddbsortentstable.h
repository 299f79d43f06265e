// The draw order of a block record's entities: each entity may carry a sort handle,
// and entities are drawn by ascending sort handle. An entity without one sorts by its
// own handle, so a block without sort entries draws in storage order.
#ifndef ODDBSORTENTSTABLE_H
#define ODDBSORTENTSTABLE_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbobject.h"

#include <map>

class OdDbSortentsTable : public OdDbObject
{
    ODDB_RX_CLASS(OdDbSortentsTable)
public:
    static OdSmartPtr<OdDbSortentsTable> createObject();

    OdDbObjectId blockId() const { return m_blockId; }
    void setBlockId(const OdDbObjectId& block) { m_blockId = block; }

    // The block's entities, erased ones left out, first drawn first. Entities of equal
    // sort handle keep their storage order.
    void getFullDrawOrder(OdDbObjectIdArray& entities, uint8_t honorSortentsMask = 0) const;
    // Gives `entity` the sort handle `sortHandle`.
    void setSortHandle(const OdDbObjectId& entity, const OdDbHandle& sortHandle);
    // The sort handle of `entity`: its own handle unless the table gives another.
    OdDbHandle sortHandle(const OdDbObjectId& entity) const;
    // Moves `entities` to the bottom (drawn first), in the order given.
    void moveToBottom(const OdDbObjectIdArray& entities);

private:
    OdDbSortentsTable() = default;

    OdDbObjectId m_blockId;
    std::map<OdDbObjectId, OdDbHandle> m_sortHandles;
};
using OdDbSortentsTablePtr = OdSmartPtr<OdDbSortentsTable>;

#endif // ODDBSORTENTSTABLE_H
