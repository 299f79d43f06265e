/*
 * Answers class questions for toolkit objects by going from the object's run-time class up through
 * its ancestors.
 */
#include "platform/drawingdb/odrxobject.h"

#include "core/globaliunit.h"
#include "platform/drawingdb/odrxclass.h"

#include <QString>

OdRxClass* OdRxObject::isA() const
{
    return desc();
}

OdRxObject* OdRxObject::queryX(const OdRxClass* protocolClass) const
{
    if (isKindOf(protocolClass))
        return const_cast<OdRxObject*>(this);
    const OdRxClass* cls = isA();
    return cls ? cls->getX(protocolClass) : nullptr;
}

bool OdRxObject::isKindOf(const OdRxClass* cls) const
{
    const OdRxClass* own = isA();
    // When either class is null, as the root is before the registry exists, the answer is false.
    return own && cls && own->isDerivedFrom(cls);
}

OdRxClass* OdRxObject::desc()
{
    return odrxFindClass(OdString(L"OdRxObject"));
}
