#include "core/globaliunit.h"
#include "platform/drawingdb/oddbbody.h"
#include "platform/drawingdb/oddbotherentities.h"
#include "platform/drawingdb/oddbrasterimage.h"

void OdDbRasterImage::getOrientation(OdGePoint3d& origin, OdGeVector3d& u, OdGeVector3d& v) const
{
    origin = m_origin;
    u = m_u;
    v = m_v;
}

void OdDbRasterImage::setOrientation(const OdGePoint3d& origin, const OdGeVector3d& u, const OdGeVector3d& v)
{
    m_origin = origin;
    m_u = u;
    m_v = v;
}

OdResult OdDbRasterImage::transformBy(const OdGeMatrix3d& transform)
{
    m_origin.transformBy(transform);
    m_u.transformBy(transform);
    m_v.transformBy(transform);
    return eOk;
}

void OdDbProxyEntity::setOriginal(const OdString& dxfName, const OdString& className, const OdString& application)
{
    m_dxfName = dxfName;
    m_className = className;
    m_application = application;
}

void OdDbProxyObject::setOriginal(const OdString& dxfName, const OdString& className, const OdString& application)
{
    m_dxfName = dxfName;
    m_className = className;
    m_application = application;
}

OdString OdDbProxyExt::originalClassName(const OdDbObject* proxy) const
{
    if (auto* entity = dynamic_cast<const OdDbProxyEntity*>(proxy))
        return entity->originalClassName();
    if (auto* object = dynamic_cast<const OdDbProxyObject*>(proxy))
        return object->originalClassName();
    return OdString();
}

OdString OdDbProxyExt::applicationDescription(const OdDbObject* proxy) const
{
    if (auto* entity = dynamic_cast<const OdDbProxyEntity*>(proxy))
        return entity->applicationDescription();
    if (auto* object = dynamic_cast<const OdDbProxyObject*>(proxy))
        return object->applicationDescription();
    return OdString();
}

OdString OdDbProxyExt::originalDxfName(const OdDbObject* proxy) const
{
    if (auto* entity = dynamic_cast<const OdDbProxyEntity*>(proxy))
        return entity->originalDxfName();
    if (auto* object = dynamic_cast<const OdDbProxyObject*>(proxy))
        return object->originalDxfName();
    return OdString();
}

OdResult OdDbViewport::transformBy(const OdGeMatrix3d& transform)
{
    m_center.transformBy(transform);
    m_width *= transform.scaleX();
    m_height *= transform.scaleY();
    return eOk;
}

OdResult OdDbPointListEntity::transformBy(const OdGeMatrix3d& transform)
{
    for (OdGePoint3d& point : m_points)
        point.transformBy(transform);
    return eOk;
}

OdResult OdDbPlacedEntity::transformBy(const OdGeMatrix3d& transform)
{
    m_position.transformBy(transform);
    return eOk;
}
