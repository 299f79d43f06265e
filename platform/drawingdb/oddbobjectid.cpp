#include "platform/drawingdb/oddbobjectid.h"

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/oddbobject.h"

const OdDbObjectId OdDbObjectId::kNull;

bool OdDbObjectId::isValid() const
{
    return m_stub && m_stub->object;
}

bool OdDbObjectId::isErased() const
{
    return m_stub && m_stub->object && m_stub->object->isErased();
}

OdDbHandle OdDbObjectId::getHandle() const
{
    return m_stub ? m_stub->handle : OdDbHandle();
}

OdDbDatabase* OdDbObjectId::database() const
{
    return m_stub ? m_stub->database : nullptr;
}

OdDbObjectPtr OdDbObjectId::openObject(OdDb::OpenMode mode, bool openErasedOne) const
{
    Q_UNUSED(mode)
    if (!m_stub || !m_stub->object)
        return OdDbObjectPtr();
    if (m_stub->object->isErased() && !openErasedOne)
        return OdDbObjectPtr();
    return OdDbObjectPtr(m_stub->object);
}

OdResult OdDbObjectId::openObject(OdDbObjectPtr& object, OdDb::OpenMode mode, bool openErasedOne) const
{
    object = openObject(mode, openErasedOne);
    if (object)
        return eOk;
    if (!m_stub || !m_stub->object)
        return eNullObjectId;
    return eWasErased;
}

OdDbObjectPtr OdDbObjectId::safeOpenObject(OdDb::OpenMode mode, bool openErasedOne) const
{
    OdDbObjectPtr object;
    const OdResult result = openObject(object, mode, openErasedOne);
    if (result != eOk)
        throw OdError(result);
    return object;
}

bool OdDbObjectId::operator<(const OdDbObjectId& other) const
{
    if (!m_stub || !other.m_stub)
        return !m_stub && other.m_stub;
    if (m_stub->handle != other.m_stub->handle)
        return m_stub->handle < other.m_stub->handle;
    return m_stub < other.m_stub;
}
