// A point entity.
#ifndef ODDBPOINT_H
#define ODDBPOINT_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbentity.h"

class OdDbPoint : public OdDbEntity
{
    ODDB_DB_CLASS(OdDbPoint)
public:
    OdDbPoint() = default;

    OdGePoint3d position() const { return m_position; }
    void setPosition(const OdGePoint3d& position) { m_position = position; }
    double thickness() const { return m_thickness; }
    void setThickness(double thickness) { m_thickness = thickness; }
    OdGeVector3d normal() const { return m_normal; }
    void setNormal(const OdGeVector3d& normal) { m_normal = normal; }
    OdResult transformBy(const OdGeMatrix3d& transform) override;

private:
    OdDbPoint(const OdDbPoint& other) = default;

    OdGePoint3d m_position;
    double m_thickness = 0.0;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
};
using OdDbPointPtr = OdSmartPtr<OdDbPoint>;

#endif // ODDBPOINT_H
