// Straight entities: the line between two points, the ray from a point and the
// infinite line through one.
#ifndef ODDBLINE_H
#define ODDBLINE_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbcurve.h"

// The two end points are the whole geometry of the line; thickness and normal are stored beside
// them, and setting one value leaves the others alone. Nothing here stops the two points from
// being equal.
class OdDbLine : public OdDbCurve
{
    ODDB_DB_CLASS(OdDbLine)
public:
    OdDbLine() = default;

    OdGePoint3d startPoint() const { return m_start; }
    void setStartPoint(const OdGePoint3d& point) { m_start = point; }
    OdGePoint3d endPoint() const { return m_end; }
    void setEndPoint(const OdGePoint3d& point) { m_end = point; }
    double thickness() const { return m_thickness; }
    void setThickness(double thickness) { m_thickness = thickness; }
    OdGeVector3d normal() const { return m_normal; }
    void setNormal(const OdGeVector3d& normal) { m_normal = normal; }

    OdResult getStartParam(double& param) const override;
    OdResult getEndParam(double& param) const override;
    OdResult getPointAtParam(double param, OdGePoint3d& point) const override;
    OdResult transformBy(const OdGeMatrix3d& transform) override;

private:
    // Private, so a line can't be copied by value from outside the class.
    OdDbLine(const OdDbLine& other) = default;

    OdGePoint3d m_start;
    OdGePoint3d m_end;
    double m_thickness = 0.0;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
};
using OdDbLinePtr = OdSmartPtr<OdDbLine>;

// What rays and infinite lines share: a base point and a unit direction.
class OdDbPuntoDirezione
{
public:
    OdGePoint3d basePoint() const { return m_base; }
    void setBasePoint(const OdGePoint3d& point) { m_base = point; }
    OdGeVector3d unitDir() const { return m_direction; }
    // Kept as given, without normalising: the caller must pass a vector of length 1 for unitDir to
    // return one.
    void setUnitDir(const OdGeVector3d& direction) { m_direction = direction; }

protected:
    // Protected because the base point and direction are private: the derived entities reach them
    // here or through the public accessors.
    void transformBase(const OdGeMatrix3d& transform);

private:
    OdGePoint3d m_base;
    OdGeVector3d m_direction = OdGeVector3d::kXAxis;
};

// The entity side comes from OdDbCurve and the geometry from OdDbPuntoDirezione. The two bases
// don't know each other, so transformBy is overridden here, where both are in reach.
class OdDbRay : public OdDbCurve, public OdDbPuntoDirezione
{
    ODDB_DB_CLASS(OdDbRay)
public:
    OdDbRay() = default;
    OdResult transformBy(const OdGeMatrix3d& transform) override;

private:
    OdDbRay(const OdDbRay& other) = default;
};
using OdDbRayPtr = OdSmartPtr<OdDbRay>;

// Holds the same data as a ray; the class alone tells the two apart.
class OdDbXline : public OdDbCurve, public OdDbPuntoDirezione
{
    ODDB_DB_CLASS(OdDbXline)
public:
    OdDbXline() = default;
    OdResult transformBy(const OdGeMatrix3d& transform) override;

private:
    OdDbXline(const OdDbXline& other) = default;
};
using OdDbXlinePtr = OdSmartPtr<OdDbXline>;

#endif // ODDBLINE_H
