// Plane curves that bound a hatch loop: segments, circular and elliptical arcs and
// splines, each able to give its start and end point.
#ifndef ODGECURVE2D_H
#define ODGECURVE2D_H

#include "core/globaliunit.h"
#include "platform/drawingdb/odge.h"

class OdGeCurve2d
{
public:
    enum Kind { kLineSeg2d, kCircArc2d, kEllipArc2d, kNurbCurve2d };

    virtual ~OdGeCurve2d() = default;
    virtual Kind type() const = 0;
    // True with the point when the curve has one (every bounded curve here has).
    virtual bool hasStartPoint(OdGePoint2d& point) const = 0;
    virtual bool hasEndPoint(OdGePoint2d& point) const = 0;
    virtual OdGeCurve2d* copy() const = 0;
};

class OdGeLineSeg2d : public OdGeCurve2d
{
public:
    OdGeLineSeg2d(const OdGePoint2d& start, const OdGePoint2d& end) : m_start(start), m_end(end) {}
    Kind type() const override { return kLineSeg2d; }
    bool hasStartPoint(OdGePoint2d& point) const override;
    bool hasEndPoint(OdGePoint2d& point) const override;
    OdGeCurve2d* copy() const override { return new OdGeLineSeg2d(*this); }
    OdGePoint2d startPoint() const { return m_start; }
    OdGePoint2d endPoint() const { return m_end; }

private:
    OdGePoint2d m_start;
    OdGePoint2d m_end;
};

// Angles in radians from the x axis; clockwise arcs run from start to end the other way.
class OdGeCircArc2d : public OdGeCurve2d
{
public:
    OdGeCircArc2d(const OdGePoint2d& center, double radius, double startAngle, double endAngle, bool clockwise)
        : m_center(center), m_radius(radius), m_startAngle(startAngle), m_endAngle(endAngle), m_clockwise(clockwise) {}
    Kind type() const override { return kCircArc2d; }
    bool hasStartPoint(OdGePoint2d& point) const override;
    bool hasEndPoint(OdGePoint2d& point) const override;
    OdGeCurve2d* copy() const override { return new OdGeCircArc2d(*this); }
    OdGePoint2d center() const { return m_center; }
    double radius() const { return m_radius; }
    double startAng() const { return m_startAngle; }
    double endAng() const { return m_endAngle; }
    bool isClockWise() const { return m_clockwise; }

private:
    OdGePoint2d pointAt(double angle) const;
    OdGePoint2d m_center;
    double m_radius;
    double m_startAngle;
    double m_endAngle;
    bool m_clockwise;
};

class OdGeEllipArc2d : public OdGeCurve2d
{
public:
    OdGeEllipArc2d(const OdGePoint2d& center, const OdGeVector2d& majorAxis, double ratio, double startAngle,
                   double endAngle, bool clockwise)
        : m_center(center), m_majorAxis(majorAxis), m_ratio(ratio), m_startAngle(startAngle),
          m_endAngle(endAngle), m_clockwise(clockwise) {}
    Kind type() const override { return kEllipArc2d; }
    bool hasStartPoint(OdGePoint2d& point) const override;
    bool hasEndPoint(OdGePoint2d& point) const override;
    OdGeCurve2d* copy() const override { return new OdGeEllipArc2d(*this); }
    OdGePoint2d center() const { return m_center; }
    OdGeVector2d majorAxis() const { return m_majorAxis; }
    double minorMajorRatio() const { return m_ratio; }
    double startAng() const { return m_startAngle; }
    double endAng() const { return m_endAngle; }
    bool isClockWise() const { return m_clockwise; }

private:
    OdGePoint2d pointAt(double angle) const;
    OdGePoint2d m_center;
    OdGeVector2d m_majorAxis;
    double m_ratio;
    double m_startAngle;
    double m_endAngle;
    bool m_clockwise;
};

// A spline edge kept by its control points (and fit points when it has only those):
// its ends are the first and last of them.
class OdGeNurbCurve2d : public OdGeCurve2d
{
public:
    OdGeNurbCurve2d(int degree, OdArray<OdGePoint2d> controlPoints, OdGeDoubleArray knots)
        : m_degree(degree), m_controlPoints(std::move(controlPoints)), m_knots(std::move(knots)) {}
    Kind type() const override { return kNurbCurve2d; }
    bool hasStartPoint(OdGePoint2d& point) const override;
    bool hasEndPoint(OdGePoint2d& point) const override;
    OdGeCurve2d* copy() const override { return new OdGeNurbCurve2d(*this); }
    int degree() const { return m_degree; }
    int numControlPoints() const { return m_controlPoints.length(); }
    OdGePoint2d controlPointAt(int index) const { return m_controlPoints[size_t(index)]; }

private:
    int m_degree;
    OdArray<OdGePoint2d> m_controlPoints;
    OdGeDoubleArray m_knots;
};

// The edges of a hatch loop; the hatch owns the curves.
using EdgeArray = OdArray<OdGeCurve2d*>;

#endif // ODGECURVE2D_H
