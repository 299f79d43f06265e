#include "core/globaliunit.h"
#include "platform/drawingdb/oddbbody.h"
#include "platform/drawingdb/oddbotherentities.h"
#include "platform/drawingdb/oddbrasterimage.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/oddbdictionary.h"
#include "platform/drawingdb/oderror.h"

namespace {
const OdChar* const kDizionarioImmagini = L"ACAD_IMAGE_DICT";
}

OdDbObjectId OdDbRasterImageDef::imageDictionary(OdDbDatabase* database)
{
    OdDbDictionaryPtr names =
        database ? OdDbDictionary::cast(database->getNamedObjectsDictionaryId().openObject().get()) : OdDbDictionaryPtr();
    return names ? names->getAt(OdString(kDizionarioImmagini)) : OdDbObjectId();
}

OdDbObjectId OdDbRasterImageDef::createImageDictionary(OdDbDatabase* database)
{
    const OdDbObjectId found = imageDictionary(database);
    if (!found.isNull())
        return found;
    OdDbDictionaryPtr names =
        database ? OdDbDictionary::cast(database->getNamedObjectsDictionaryId().openObject().get()) : OdDbDictionaryPtr();
    if (!names)
        throw OdError(eNullObjectId, OdString(L"The database has no named objects dictionary"));
    OdSmartPtr<OdDbDictionary> images = OdDbDictionary::createObject();
    return names->setAt(OdString(kDizionarioImmagini), images.get());
}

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

void OdDbOrigineProxy::setOriginal(const OdString& dxfName, const OdString& className, const OdString& application)
{
    m_dxfName = dxfName;
    m_className = className;
    m_application = application;
}

OdString OdDbProxyExt::originalClassName(const OdDbObject* proxy) const
{
    auto* origin = dynamic_cast<const OdDbOrigineProxy*>(proxy);
    return origin ? origin->originalClassName() : OdString();
}

OdString OdDbProxyExt::applicationDescription(const OdDbObject* proxy) const
{
    auto* origin = dynamic_cast<const OdDbOrigineProxy*>(proxy);
    return origin ? origin->applicationDescription() : OdString();
}

OdString OdDbProxyExt::originalDxfName(const OdDbObject* proxy) const
{
    auto* origin = dynamic_cast<const OdDbOrigineProxy*>(proxy);
    return origin ? origin->originalDxfName() : OdString();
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
