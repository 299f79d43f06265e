// The id of a database object: stays valid while its database lives, opens the object
// and gives its handle. A null id opens nothing.
#ifndef ODDBOBJECTID_H
#define ODDBOBJECTID_H

#include "core/globaliunit.h"
#include "platform/drawingdb/odarray.h"
#include "platform/drawingdb/oddb.h"
#include "platform/drawingdb/oddbhandle.h"
#include "platform/drawingdb/odsmartptr.h"

class OdDbDatabase;
class OdDbObject;
struct OdDbStub;

class OdDbObjectId
{
public:
    OdDbObjectId() = default;
    explicit OdDbObjectId(OdDbStub* stub) : m_stub(stub) {}

    bool isNull() const { return !m_stub; }
    // Not null and the object exists (erased objects included).
    bool isValid() const;
    bool isErased() const;
    OdDbHandle getHandle() const;
    OdDbDatabase* database() const;

    // The object, or null when the id is null or the object is erased and
    // openErasedOne is false. Objects of this database are always open: the mode only
    // documents the caller's intent.
    OdSmartPtr<OdDbObject> openObject(OdDb::OpenMode mode = OdDb::kForRead, bool openErasedOne = false) const;
    OdResult openObject(OdSmartPtr<OdDbObject>& object, OdDb::OpenMode mode = OdDb::kForRead,
                        bool openErasedOne = false) const;
    // As openObject, but raises OdError eNullObjectId or eWasErased instead of answering null.
    OdSmartPtr<OdDbObject> safeOpenObject(OdDb::OpenMode mode = OdDb::kForRead, bool openErasedOne = false) const;

    OdDbStub* stub() const { return m_stub; }
    bool operator==(const OdDbObjectId& other) const { return m_stub == other.m_stub; }
    bool operator!=(const OdDbObjectId& other) const { return m_stub != other.m_stub; }
    bool operator<(const OdDbObjectId& other) const;

    static const OdDbObjectId kNull;

private:
    OdDbStub* m_stub = nullptr;
};

using OdDbObjectIdArray = OdArray<OdDbObjectId>;

#endif // ODDBOBJECTID_H
