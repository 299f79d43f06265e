// Round curves: circle, arc (angles in radians, counter-clockwise in the plane of the
// normal) and ellipse (major axis, radius ratio, start and end parameters). Centres
// are in world coordinates. An ellipse explodes into a simple 2D polyline along it.
#ifndef ODDBARC_H
#define ODDBARC_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbcurve.h"

class OdDbCircle : public OdDbCurve
{
    ODDB_DB_CLASS(OdDbCircle)
public:
    OdDbCircle() = default;

    OdGePoint3d center() const { return m_center; }
    void setCenter(const OdGePoint3d& center) { m_center = center; }
    double radius() const { return m_radius; }
    void setRadius(double radius) { m_radius = radius; }
    double thickness() const { return m_thickness; }
    void setThickness(double thickness) { m_thickness = thickness; }
    OdGeVector3d normal() const { return m_normal; }
    void setNormal(const OdGeVector3d& normal) { m_normal = normal; }

    bool isClosed() const override { return true; }
    OdResult getStartParam(double& param) const override;
    OdResult getEndParam(double& param) const override;
    OdResult getPointAtParam(double param, OdGePoint3d& point) const override;
    OdResult transformBy(const OdGeMatrix3d& transform) override;
    OdResult getTransformedCopy(const OdGeMatrix3d& transform, OdDbEntityPtr& copy) const override;

protected:
    OdDbCircle(const OdDbCircle& other) = default;

private:
    OdGePoint3d m_center;
    double m_radius = 0.0;
    double m_thickness = 0.0;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
};
using OdDbCirclePtr = OdSmartPtr<OdDbCircle>;

class OdDbArc : public OdDbCurve
{
    ODDB_DB_CLASS(OdDbArc)
public:
    OdDbArc() = default;

    OdGePoint3d center() const { return m_center; }
    void setCenter(const OdGePoint3d& center) { m_center = center; }
    double radius() const { return m_radius; }
    void setRadius(double radius) { m_radius = radius; }
    double startAngle() const { return m_startAngle; }
    void setStartAngle(double angle) { m_startAngle = angle; }
    double endAngle() const { return m_endAngle; }
    void setEndAngle(double angle) { m_endAngle = angle; }
    double thickness() const { return m_thickness; }
    void setThickness(double thickness) { m_thickness = thickness; }
    OdGeVector3d normal() const { return m_normal; }
    void setNormal(const OdGeVector3d& normal) { m_normal = normal; }

    OdResult getStartParam(double& param) const override;
    OdResult getEndParam(double& param) const override;
    OdResult getPointAtParam(double param, OdGePoint3d& point) const override;
    OdResult transformBy(const OdGeMatrix3d& transform) override;
    OdResult getTransformedCopy(const OdGeMatrix3d& transform, OdDbEntityPtr& copy) const override;

private:
    OdDbArc(const OdDbArc& other) = default;

    OdGePoint3d m_center;
    double m_radius = 0.0;
    double m_startAngle = 0.0;
    double m_endAngle = 0.0;
    double m_thickness = 0.0;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
};
using OdDbArcPtr = OdSmartPtr<OdDbArc>;

class OdDbEllipse : public OdDbCurve
{
    ODDB_DB_CLASS(OdDbEllipse)
public:
    OdDbEllipse() = default;

    OdGePoint3d center() const { return m_center; }
    void setCenter(const OdGePoint3d& center) { m_center = center; }
    OdGeVector3d majorAxis() const { return m_majorAxis; }
    OdGeVector3d minorAxis() const;
    double radiusRatio() const { return m_radiusRatio; }
    OdGeVector3d normal() const { return m_normal; }
    // Start and end parameters (radians from the major axis); 0 and 2 pi for a whole one.
    double startAngle() const { return m_startParam; }
    double endAngle() const { return m_endParam; }
    void set(const OdGePoint3d& center, const OdGeVector3d& normal, const OdGeVector3d& majorAxis,
             double radiusRatio, double startParam = 0.0, double endParam = 6.283185307179586);

    bool isClosed() const override;
    OdResult getStartParam(double& param) const override;
    OdResult getEndParam(double& param) const override;
    OdResult getPointAtParam(double param, OdGePoint3d& point) const override;
    OdResult transformBy(const OdGeMatrix3d& transform) override;
    OdResult explode(OdRxObjectPtrArray& entitySet) const override;

private:
    OdDbEllipse(const OdDbEllipse& other) = default;

    OdGePoint3d m_center;
    OdGeVector3d m_majorAxis = OdGeVector3d::kXAxis;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
    double m_radiusRatio = 1.0;
    double m_startParam = 0.0;
    double m_endParam = 6.283185307179586;
};
using OdDbEllipsePtr = OdSmartPtr<OdDbEllipse>;

#endif // ODDBARC_H
