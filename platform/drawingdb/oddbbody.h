// Entities whose shape this database does not hold as geometry: 3D solids, regions
// and bodies (their modeller data is kept as read, not interpreted), and proxies of
// classes of other applications. They explode and decompose to nothing.
#ifndef ODDBBODY_H
#define ODDBBODY_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbentity.h"

#include <vector>

// What the three modeller entities share: the modeller data lines.
class OdDbModelerEntity : public OdDbEntity
{
    ODDB_RX_CLASS(OdDbModelerEntity)
public:
    const std::vector<OdString>& modelerData() const { return m_data; }
    void setModelerData(std::vector<OdString> data) { m_data = std::move(data); }

protected:
    OdDbModelerEntity() = default;
    OdDbModelerEntity(const OdDbModelerEntity& other) = default;

private:
    std::vector<OdString> m_data;
};

class OdDb3dSolid : public OdDbModelerEntity
{
    ODDB_DB_CLASS(OdDb3dSolid)
public:
    OdDb3dSolid() = default;

private:
    OdDb3dSolid(const OdDb3dSolid& other) = default;
};
using OdDb3dSolidPtr = OdSmartPtr<OdDb3dSolid>;

class OdDbRegion : public OdDbModelerEntity
{
    ODDB_DB_CLASS(OdDbRegion)
public:
    OdDbRegion() = default;

private:
    OdDbRegion(const OdDbRegion& other) = default;
};
using OdDbRegionPtr = OdSmartPtr<OdDbRegion>;

class OdDbBody : public OdDbModelerEntity
{
    ODDB_DB_CLASS(OdDbBody)
public:
    OdDbBody() = default;

private:
    OdDbBody(const OdDbBody& other) = default;
};
using OdDbBodyPtr = OdSmartPtr<OdDbBody>;

// What proxies remember of the class they stand for.
class OdDbOrigineProxy
{
public:
    OdString originalDxfName() const { return m_dxfName; }
    OdString originalClassName() const { return m_className; }
    OdString applicationDescription() const { return m_application; }
    void setOriginal(const OdString& dxfName, const OdString& className, const OdString& application);

private:
    OdString m_dxfName;
    OdString m_className;
    OdString m_application;
};

// An entity of a class this database does not know.
class OdDbProxyEntity : public OdDbEntity, public OdDbOrigineProxy
{
    ODDB_DB_CLASS(OdDbProxyEntity)
public:
    OdDbProxyEntity() = default;
    bool isAProxy() const override { return true; }

private:
    OdDbProxyEntity(const OdDbProxyEntity& other) = default;
};
using OdDbProxyEntityPtr = OdSmartPtr<OdDbProxyEntity>;

// An object of a class this database does not know.
class OdDbProxyObject : public OdDbObject, public OdDbOrigineProxy
{
    ODDB_DB_CLASS(OdDbProxyObject)
public:
    OdDbProxyObject() = default;
    bool isAProxy() const override { return true; }

private:
    OdDbProxyObject(const OdDbProxyObject& other) = default;
};
using OdDbProxyObjectPtr = OdSmartPtr<OdDbProxyObject>;

// The protocol extension that describes a proxy: attached to the proxy entity and
// proxy object classes while the toolkit runs.
class OdDbProxyExt : public OdRxObject
{
    ODDB_RX_CLASS(OdDbProxyExt)
public:
    void addRef() override {}
    void release() override {}
    long numRefs() const override { return 1; }

    // Empty texts for an object that is not a proxy.
    OdString originalClassName(const OdDbObject* proxy) const;
    OdString applicationDescription(const OdDbObject* proxy) const;
    OdString originalDxfName(const OdDbObject* proxy) const;
};
using OdDbProxyExtPtr = OdSmartPtr<OdDbProxyExt>;

#endif // ODDBBODY_H
