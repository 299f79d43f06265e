// An xrecord: an object that holds a chain of (group code, value) pairs for an
// application, usually an entry of a dictionary.
#ifndef ODDBXRECORD_H
#define ODDBXRECORD_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbobject.h"

class OdDbXrecord : public OdDbObject
{
    ODDB_RX_CLASS(OdDbXrecord)
public:
    static OdSmartPtr<OdDbXrecord> createObject();

    // The data chain; null for an empty xrecord.
    OdResBufPtr rbChain() const { return m_chain; }
    void setFromRbChain(const OdResBuf* chain) { m_chain = chain; }

private:
    OdDbXrecord() = default;

    OdResBufPtr m_chain;
};
using OdDbXrecordPtr = OdSmartPtr<OdDbXrecord>;

#endif // ODDBXRECORD_H
