// What every class of the drawing database declares: its run-time class (registered
// with its parent when the toolkit starts, see oddbclasses.cpp), the checked cast and
// the creation of a new object held by a smart pointer.
#ifndef ODDBCLASS_H
#define ODDBCLASS_H

#include "core/globaliunit.h"
#include "platform/drawingdb/odrxclass.h"
#include "platform/drawingdb/odsmartptr.h"

#define ODDB_RX_CLASS(ClassName)                                                           \
public:                                                                                    \
    static OdRxClass* desc() { return descSlot(); }                                        \
    OdRxClass* isA() const override { return descSlot(); }                                 \
    static OdSmartPtr<ClassName> cast(const OdRxObject* object)                            \
    {                                                                                      \
        return odrxCastTo<ClassName>(object);                                              \
    }                                                                                      \
    static OdRxClass*& descSlot()                                                          \
    {                                                                                      \
        static OdRxClass* slot = nullptr;                                                  \
        return slot;                                                                       \
    }

// A class whose objects can be made on their own: createObject, and a copy outside the
// database (the copy constructor of OdDbObject leaves identity and references behind).
#define ODDB_DB_CLASS(ClassName)                                                           \
    ODDB_RX_CLASS(ClassName)                                                               \
    static OdSmartPtr<ClassName> createObject() { return OdSmartPtr<ClassName>(new ClassName()); } \
    OdSmartPtr<OdDbObject> clone() const override                                          \
    {                                                                                      \
        return OdSmartPtr<OdDbObject>(new ClassName(*this));                               \
    }

#endif // ODDBCLASS_H
