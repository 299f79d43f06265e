// Walks a list of objects in order: the entities of a block record, the vertices of a
// polyline, the attributes of a block reference. Erased objects are skipped unless the
// iterator was made to keep them.
#ifndef ODDBOBJECTITERATOR_H
#define ODDBOBJECTITERATOR_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbentity.h"

#include <vector>

class OdDbObjectIterator : public OdRxObject
{
public:
    void start(bool atBeginning = true, bool skipErased = true);
    bool done() const;
    void step(bool forward = true, bool skipErased = true);
    OdDbObjectId objectId() const;
    // The current entity; null when the object is erased and openErasedEntity is false.
    OdDbEntityPtr entity(OdDb::OpenMode mode = OdDb::kForRead, bool openErasedEntity = false) const;
    bool seek(const OdDbObjectId& id);
    bool seek(const OdDbEntity* entity);

    // Entities in a database are reached through their ids; entities outside one (the
    // parts of an explode copy) directly. Made through newOdDbObjectIterator.
    OdDbObjectIterator(std::vector<OdDbObjectId> ids, std::vector<OdDbEntityPtr> entities, bool skipErased);

private:
    size_t count() const;
    bool erasedAt(size_t index) const;
    void skip(bool forward, bool skipErased);

    std::vector<OdDbObjectId> m_ids;
    std::vector<OdDbEntityPtr> m_entities;
    long m_index = 0;
};
using OdDbObjectIteratorPtr = OdSmartPtr<OdDbObjectIterator>;

// An iterator over `entities` (owned by the caller, kept alive by the iterator).
OdDbObjectIteratorPtr newOdDbObjectIterator(const std::vector<OdDbEntityPtr>& entities);
// An iterator over the objects `ids`.
OdDbObjectIteratorPtr newOdDbObjectIterator(const std::vector<OdDbObjectId>& ids, bool skipErased = true);

#endif // ODDBOBJECTITERATOR_H
