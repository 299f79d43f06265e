// A NURBS curve: degree, control points with optional weights, knots and fit points.
// A spline given by fit points alone runs through them as a polyline of degree 1.
#ifndef ODDBSPLINE_H
#define ODDBSPLINE_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbcurve.h"

class OdDbSpline : public OdDbCurve
{
    ODDB_DB_CLASS(OdDbSpline)
public:
    OdDbSpline() = default;

    // Sets the curve; knots and weights that do not match the control points (count
    // or order) are replaced by a clamped uniform knot vector and unit weights.
    void setNurbsData(int degree, bool rational, bool closed, bool periodic,
                      const OdGePoint3dArray& controlPoints, const OdGeDoubleArray& knots,
                      const OdGeDoubleArray& weights, double controlPtTol = 1e-10);
    void getNurbsData(int& degree, bool& rational, bool& closed, bool& periodic,
                      OdGePoint3dArray& controlPoints, OdGeDoubleArray& knots,
                      OdGeDoubleArray& weights, double& controlPtTol) const;
    void setFitPoints(const OdGePoint3dArray& fitPoints) { m_fitPoints = fitPoints; }
    int degree() const { return m_degree; }
    int numControlPoints() const { return m_controlPoints.length(); }
    int numFitPoints() const { return m_fitPoints.length(); }
    OdResult getControlPointAt(int index, OdGePoint3d& point) const;
    OdResult getFitPointAt(int index, OdGePoint3d& point) const;
    bool isRational() const { return m_rational; }
    bool isClosed() const override { return m_closed; }
    bool isPeriodic() const override { return m_periodic; }

    OdResult getStartParam(double& param) const override;
    OdResult getEndParam(double& param) const override;
    OdResult getPointAtParam(double param, OdGePoint3d& point) const override;
    OdResult transformBy(const OdGeMatrix3d& transform) override;

private:
    OdDbSpline(const OdDbSpline& other) = default;

    int m_degree = 3;
    bool m_rational = false;
    bool m_closed = false;
    bool m_periodic = false;
    double m_controlPtTol = 1e-10;
    OdGePoint3dArray m_controlPoints;
    OdGeDoubleArray m_knots;
    OdGeDoubleArray m_weights;
    OdGePoint3dArray m_fitPoints;
};
using OdDbSplinePtr = OdSmartPtr<OdDbSpline>;

#endif // ODDBSPLINE_H
