// The conversion of drawing entities into program elements: a protocol extension of
// the entity classes, found for an entity through its class or the nearest ancestor
// class that has one. This class itself serves the entity kinds that become nothing.
#ifndef ODDBENTITY_DUMPER_H
#define ODDBENTITY_DUMPER_H

#include "platform/drawingdb/oddbclass.h"
#include "platform/drawingdb/odge.h"
#include "platform/drawingdb/odrxobject.h"

class CTipiElementi;
class OdDbEntity;
class OdDbObject;

class OdDbEntity_Dumper : public OdRxObject
{
    ODDB_RX_CLASS(OdDbEntity_Dumper)
public:
    // Makes the elements of `entity` as children of `target` (a drawing layer's
    // container or a block's). `indent` is the nesting depth; it changes nothing.
    virtual void dump(OdDbEntity* entity, int indent, CTipiElementi* target);

    // The walker's transform, copied in before each top-level entity.
    OdGeMatrix3d m_matrix;
};

// The conversion of non-entity objects. Nothing is attached under it: the walker asks
// for it and passes such objects over.
class OdDbObject_Dumper : public OdRxObject
{
    ODDB_RX_CLASS(OdDbObject_Dumper)
public:
    virtual void dump(OdDbObject* object, int indent, CTipiElementi* target);
};

#endif // ODDBENTITY_DUMPER_H
