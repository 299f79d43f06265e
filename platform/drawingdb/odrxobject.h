// Root of every toolkit object: reference counting left to the concrete class (a
// static object counts nothing, see OdStaticRxObject) and the run-time class with
// its protocol extensions.
#ifndef ODRXOBJECT_H
#define ODRXOBJECT_H

#include "core/globaliunit.h"

class OdRxClass;

class OdRxObject
{
public:
    virtual ~OdRxObject() = default;

    virtual void addRef() = 0;
    virtual void release() = 0;
    virtual long numRefs() const = 0;

    // The object's run-time class; the root class unless a subclass says otherwise.
    virtual OdRxClass* isA() const;
    // This object when it is of `protocolClass`, else the extension attached under
    // that key to its class or to the nearest ancestor class; null when none is.
    virtual OdRxObject* queryX(const OdRxClass* protocolClass) const;

    bool isKindOf(const OdRxClass* cls) const;

    // The registered root class "OdRxObject"; null while the toolkit is not initialised.
    static OdRxClass* desc();
};

#endif // ODRXOBJECT_H
