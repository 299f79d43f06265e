// Curves: the entities with a parameter along them (lines, arcs, circles, ellipses,
// polylines, splines). Points are in world coordinates.
#ifndef ODDBCURVE_H
#define ODDBCURVE_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbentity.h"

class OdDbCurve : public OdDbEntity
{
    ODDB_RX_CLASS(OdDbCurve)
public:
    virtual bool isClosed() const { return false; }
    virtual bool isPeriodic() const { return false; }
    virtual OdResult getStartParam(double& param) const;
    virtual OdResult getEndParam(double& param) const;
    // The point at `param`; eInvalidInput outside the curve's parameter range.
    virtual OdResult getPointAtParam(double param, OdGePoint3d& point) const;
    OdResult getStartPoint(OdGePoint3d& point) const;
    OdResult getEndPoint(OdGePoint3d& point) const;

protected:
    OdDbCurve() = default;
    OdDbCurve(const OdDbCurve& other) = default;
};
using OdDbCurvePtr = OdSmartPtr<OdDbCurve>;

#endif // ODDBCURVE_H
