// Root of every object stored in a drawing database: its id and handle, its owner,
// the erased state, extended data and an optional extension dictionary. Objects are
// reference counted; the database holds one reference to each of its objects.
#ifndef ODDBOBJECT_H
#define ODDBOBJECT_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddb.h"
#include "platform/drawingdb/oddbclass.h"
#include "platform/drawingdb/oddbhandle.h"
#include "platform/drawingdb/oddbobjectid.h"
#include "platform/drawingdb/odresbuf.h"

class OdDbDatabase;
class OdDbObject;
using OdDbObjectPtr = OdSmartPtr<OdDbObject>;

class OdDbObject : public OdRxObject
{
    ODDB_RX_CLASS(OdDbObject)
public:
    OdDbObject() = default;
    ~OdDbObject() override = default;
    OdDbObject& operator=(const OdDbObject&) = delete;

    void addRef() override { ++m_refs; }
    void release() override;
    long numRefs() const override { return m_refs; }

    OdDbObjectId objectId() const { return m_id; }
    OdDbHandle getDbHandle() const { return m_id.getHandle(); }
    OdDbHandle handle() const { return getDbHandle(); }
    // The database the object belongs to; null for an object outside any (explode copies).
    OdDbDatabase* database() const;
    OdDbObjectId ownerId() const { return m_ownerId; }
    void setOwnerId(const OdDbObjectId& owner) { m_ownerId = owner; }

    bool isErased() const { return m_erased; }
    OdResult erase(bool erasing = true);

    // Objects stay open for the database's life: these only say what the caller intends.
    void upgradeOpen() {}
    void downgradeOpen() {}
    bool isReadEnabled() const { return true; }
    bool isWriteEnabled() const { return true; }

    OdDbObjectId extensionDictionary() const { return m_extensionDictionary; }
    void setExtensionDictionary(const OdDbObjectId& dictionary) { m_extensionDictionary = dictionary; }
    // Makes the extension dictionary when the object is in a database and has none yet.
    bool createExtensionDictionary();

    // The extended data of application `regappName`, or of every application when
    // null or empty: a chain that starts, for each application, with code 1001 and its
    // name. Null when there is none.
    OdResBufPtr xData(const OdChar* regappName = nullptr) const;
    void setXData(const OdResBuf* chain);

    // A copy of the object outside the database (no id, owner or references).
    virtual OdDbObjectPtr clone() const;
    // A form of the object that a file of version `version` can hold, or null when the
    // object can be saved as it is or has none. Solids and regions answer null here:
    // their bodies are not held by this database.
    virtual OdDbObjectPtr decomposeForSave(OdDb::DwgVersion version, OdDbObjectId& replaceId,
                                           bool& exchangeXData);
    // True for objects that stand for a class this database does not know.
    virtual bool isAProxy() const { return false; }

    // Called by the database when the object joins it: objects that own others give
    // them ids too.
    virtual void addedToDatabase(OdDbDatabase* database);
    void setObjectId(const OdDbObjectId& id) { m_id = id; }

protected:
    // A copy keeps the object's data but none of its identity: the copy is no one's.
    OdDbObject(const OdDbObject& other);

private:
    long m_refs = 0;
    OdDbObjectId m_id;
    OdDbObjectId m_ownerId;
    OdDbObjectId m_extensionDictionary;
    bool m_erased = false;
    OdResBufPtr m_xdata;
};

#endif // ODDBOBJECT_H
