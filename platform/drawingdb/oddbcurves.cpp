/*
 * Gives the points, parameter ranges and transformed shapes of curves, and transforms point
 * entities. The start and end point of a curve come from its own parameter range fed to its own
 * getPointAtParam. Angles of circles and arcs are in radians, measured in the axes that assiPiano
 * derives from the normal, so a change of normal also changes what an angle means. Circles and
 * arcs refuse an uneven scale in transformBy; getTransformedCopy then builds an OdDbEllipse and
 * transforms that. An ellipse in turn explodes into a polyline of chords.
 */
#include "core/globaliunit.h"
#include "platform/drawingdb/oddbarc.h"
#include "platform/drawingdb/oddbline.h"
#include "platform/drawingdb/oddbpoint.h"
#include "platform/drawingdb/oddbpolyline.h"

#include <cmath>

namespace {

const double kDuePi = 2.0 * M_PI;
// Chords of an exploded ellipse per whole turn.
const int kCordeEllisse = 64;

// A normal turned to -Z by a mirror becomes +Z: the same curve seen from above, which
// every caller that reads the plan draws as it is.
bool normaleVersoIlBasso(const OdGeVector3d& normal)
{
    // Only a normal straight down within the tolerance counts; a tilted one that merely points
    // downwards keeps its own plane.
    return normal.isEqualTo(-OdGeVector3d::kZAxis, OdGeTol(1e-9, 1e-9));
}

double angoloNormalizzato(double angle)
{
    // fmod keeps the sign of its argument, so a negative rest needs one more turn: -pi/2 becomes
    // 3pi/2, while 5pi becomes pi.
    double a = std::fmod(angle, kDuePi);
    return a < 0.0 ? a + kDuePi : a;
}

// The x and y axes of the plane of `normal` (the arbitrary-axis rule).
void assiPiano(const OdGeVector3d& normal, OdGeVector3d& xAxis, OdGeVector3d& yAxis)
{
    // For +Z these are the world X and Y axes; for -Z the rule gives -X and +Y, so angle 0 then
    // lies on the opposite side.
    const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(normal);
    xAxis = OdGeVector3d::kXAxis;
    yAxis = OdGeVector3d::kYAxis;
    xAxis.transformBy(toWorld);
    yAxis.transformBy(toWorld);
}

} // namespace

OdResult OdDbCurve::getStartParam(double& param) const
{
    param = 0.0;
    return eNotApplicable;
}

OdResult OdDbCurve::getEndParam(double& param) const
{
    param = 0.0;
    return eNotApplicable;
}

OdResult OdDbCurve::getPointAtParam(double param, OdGePoint3d& point) const
{
    Q_UNUSED(param)
    Q_UNUSED(point)
    return eNotApplicable;
}

OdResult OdDbCurve::getStartPoint(OdGePoint3d& point) const
{
    double param = 0.0;
    const OdResult result = getStartParam(param);
    return result == eOk ? getPointAtParam(param, point) : result;
}

OdResult OdDbCurve::getEndPoint(OdGePoint3d& point) const
{
    double param = 0.0;
    const OdResult result = getEndParam(param);
    return result == eOk ? getPointAtParam(param, point) : result;
}

OdResult OdDbLine::getStartParam(double& param) const
{
    param = 0.0;
    return eOk;
}

OdResult OdDbLine::getEndParam(double& param) const
{
    param = m_start.distanceTo(m_end);
    return eOk;
}

OdResult OdDbLine::getPointAtParam(double param, OdGePoint3d& point) const
{
    const double length = m_start.distanceTo(m_end);
    // The parameter is the distance from the start: from (0,0,0) to (6,8,0) the range is 0 to 10,
    // and 5 gives (3,4,0). The small margin admits a parameter that rounding has pushed slightly
    // past an end.
    if (param < -1e-10 || param > length + 1e-10)
        return eInvalidInput;
    // A line of zero length would divide by zero, so it answers with its start.
    point = length > 0.0 ? m_start + (m_end - m_start) * (param / length) : m_start;
    return eOk;
}

OdResult OdDbLine::transformBy(const OdGeMatrix3d& transform)
{
    m_start.transformBy(transform);
    m_end.transformBy(transform);
    m_normal.transformBy(transform).normalize();
    m_thickness *= transform.scaleZ();
    return eOk;
}

OdResult OdDbRay::transformBy(const OdGeMatrix3d& transform)
{
    m_base.transformBy(transform);
    m_direction.transformBy(transform).normalize();
    return eOk;
}

OdResult OdDbXline::transformBy(const OdGeMatrix3d& transform)
{
    m_base.transformBy(transform);
    m_direction.transformBy(transform).normalize();
    return eOk;
}

OdResult OdDbPoint::transformBy(const OdGeMatrix3d& transform)
{
    m_position.transformBy(transform);
    m_normal.transformBy(transform).normalize();
    return eOk;
}

OdResult OdDbCircle::getStartParam(double& param) const
{
    param = 0.0;
    return eOk;
}

OdResult OdDbCircle::getEndParam(double& param) const
{
    param = kDuePi;
    return eOk;
}

OdResult OdDbCircle::getPointAtParam(double param, OdGePoint3d& point) const
{
    OdGeVector3d ax, ay;
    assiPiano(m_normal, ax, ay);
    point = m_center + ax * (m_radius * std::cos(param)) + ay * (m_radius * std::sin(param));
    return eOk;
}

OdResult OdDbCircle::transformBy(const OdGeMatrix3d& transform)
{
    // Tested before any member changes, so a refused circle stays as it was.
    if (!transform.isUniScaledOrthoXY())
        return eNotApplicable;
    m_center.transformBy(transform);
    m_radius *= transform.scaleX();
    m_thickness *= transform.scaleZ();
    m_normal.transformBy(transform).normalize();
    // A full circle can take the opposite normal without other changes; only the place of
    // parameter 0 moves.
    if (normaleVersoIlBasso(m_normal))
        m_normal = OdGeVector3d::kZAxis;
    return eOk;
}

OdResult OdDbCircle::getTransformedCopy(const OdGeMatrix3d& transform, OdDbEntityPtr& copy) const
{
    if (transform.isUniScaledOrthoXY())
        return OdDbEntity::getTransformedCopy(transform, copy);
    // Scaled unevenly a circle is an ellipse.
    OdSmartPtr<OdDbEllipse> ellipse = OdDbEllipse::createObject();
    ellipse->setPropertiesFrom(this);
    OdGeVector3d ax, ay;
    assiPiano(m_normal, ax, ay);
    // With the ratio 1.0 this ellipse is the circle itself, its parameter 0 at the same point.
    // With the normal +Z, radius 2 scaled by 3 along x gives the major axis (6,0,0), the minor
    // (0,2,0) and the ratio 1/3.
    ellipse->set(m_center, m_normal, ax * m_radius, 1.0);
    const OdResult result = ellipse->transformBy(transform);
    if (result == eOk)
        copy = ellipse;
    return result;
}

OdResult OdDbArc::getStartParam(double& param) const
{
    param = m_startAngle;
    return eOk;
}

OdResult OdDbArc::getEndParam(double& param) const
{
    param = m_endAngle;
    // An arc may cross angle 0: start 3pi/2 and end pi/2 give the end parameter 5pi/2, so the end
    // does not fall below the start.
    while (param < m_startAngle)
        param += kDuePi;
    return eOk;
}

OdResult OdDbArc::getPointAtParam(double param, OdGePoint3d& point) const
{
    OdGeVector3d ax, ay;
    assiPiano(m_normal, ax, ay);
    point = m_center + ax * (m_radius * std::cos(param)) + ay * (m_radius * std::sin(param));
    return eOk;
}

OdResult OdDbArc::transformBy(const OdGeMatrix3d& transform)
{
    if (!transform.isUniScaledOrthoXY())
        return eNotApplicable;
    // The ends must be taken while centre, radius and angles still belong together; the new angles
    // are worked out from the transformed ends.
    OdGePoint3d start, end;
    getStartPoint(start);
    getEndPoint(end);
    const bool mirrored = transform.determinant() < 0.0;
    start.transformBy(transform);
    end.transformBy(transform);
    m_center.transformBy(transform);
    m_radius *= transform.scaleX();
    m_thickness *= transform.scaleZ();
    m_normal.transformBy(transform).normalize();
    // A mirror reverses the arc's sense: it now runs from the old end to the old start.
    if (mirrored)
        std::swap(start, end);
    // Seen from the other side the sense turns round, hence a swap. After a mirror in z both swaps
    // happen and cancel, which leaves an arc lying in the XY plane as it was.
    if (normaleVersoIlBasso(m_normal)) {
        m_normal = OdGeVector3d::kZAxis;
        std::swap(start, end);
    }
    OdGeVector3d ax, ay;
    assiPiano(m_normal, ax, ay);
    const OdGeVector3d ds = start - m_center;
    const OdGeVector3d de = end - m_center;
    // The two dot products are the coordinates of the arc's end in the plane. A unit quarter arc
    // from 0 to pi/2 mirrored in x has its swapped ends at (0,1) and (-1,0), so it now runs from
    // pi/2 to pi. An end angle below the start angle is allowed, as getEndParam adds the turn.
    m_startAngle = angoloNormalizzato(std::atan2(ds.dotProduct(ay), ds.dotProduct(ax)));
    m_endAngle = angoloNormalizzato(std::atan2(de.dotProduct(ay), de.dotProduct(ax)));
    return eOk;
}

OdResult OdDbArc::getTransformedCopy(const OdGeMatrix3d& transform, OdDbEntityPtr& copy) const
{
    if (transform.isUniScaledOrthoXY())
        return OdDbEntity::getTransformedCopy(transform, copy);
    OdSmartPtr<OdDbEllipse> ellipse = OdDbEllipse::createObject();
    ellipse->setPropertiesFrom(this);
    OdGeVector3d ax, ay;
    assiPiano(m_normal, ax, ay);
    double end = m_endAngle;
    while (end < m_startAngle)
        end += kDuePi;
    // The major axis lies along the zero angle of the arc and the ratio is 1.0, so the arc's
    // angles serve as ellipse parameters.
    ellipse->set(m_center, m_normal, ax * m_radius, 1.0, m_startAngle, end);
    const OdResult result = ellipse->transformBy(transform);
    if (result == eOk)
        copy = ellipse;
    return result;
}

void OdDbEllipse::set(const OdGePoint3d& center, const OdGeVector3d& normal, const OdGeVector3d& majorAxis,
                      double radiusRatio, double startParam, double endParam)
{
    m_center = center;
    m_normal = normal.normal();
    m_majorAxis = majorAxis;
    m_radiusRatio = radiusRatio;
    m_startParam = startParam;
    m_endParam = endParam;
}

OdGeVector3d OdDbEllipse::minorAxis() const
{
    // Derived on each call, so it follows the normal, the major axis and the ratio. It relies on a
    // unit normal at right angles to the major axis: +Z, (4,0,0) and 0.5 give (0,2,0).
    return m_normal.crossProduct(m_majorAxis) * m_radiusRatio;
}

bool OdDbEllipse::isClosed() const
{
    // Equal parameters count as a whole turn, not as an empty arc.
    return std::abs(m_endParam - m_startParam) >= kDuePi - 1e-10 || std::abs(m_endParam - m_startParam) < 1e-12;
}

OdResult OdDbEllipse::getStartParam(double& param) const
{
    param = m_startParam;
    return eOk;
}

OdResult OdDbEllipse::getEndParam(double& param) const
{
    param = m_endParam;
    while (param <= m_startParam && !isClosed())
        param += kDuePi;
    if (isClosed())
        param = m_startParam + kDuePi;
    return eOk;
}

OdResult OdDbEllipse::getPointAtParam(double param, OdGePoint3d& point) const
{
    point = m_center + m_majorAxis * std::cos(param) + minorAxis() * std::sin(param);
    return eOk;
}

OdResult OdDbEllipse::transformBy(const OdGeMatrix3d& transform)
{
    // The images of the two axes are conjugate diameters of the new ellipse; for the
    // transforms of block references (turns, mirrors, scales along the block axes)
    // they stay perpendicular, and the longer one becomes the major axis.
    OdGeVector3d major = m_majorAxis;
    OdGeVector3d minor = minorAxis();
    const bool mirrored = transform.determinant() < 0.0;
    major.transformBy(transform);
    minor.transformBy(transform);
    m_center.transformBy(transform);
    double start = m_startParam;
    double end = m_endParam;
    if (mirrored) {
        // Reversing the minor axis keeps a right-handed frame; the parameters turn round.
        minor = -minor;
        // With the minor axis reversed, the point once at t is found at -t, so the range 0 to pi/2
        // becomes -pi/2 to 0.
        start = -m_endParam;
        end = -m_startParam;
    }
    if (minor.length() > major.length()) {
        // The new major axis is a quarter turn ahead of the old one, so the parameters drop by
        // pi/2. Half-axes (2,0,0) and (0,1,0) stretched by 4 in y become (0,4,0) and (-2,0,0), and
        // the old parameter 0, now -pi/2, still gives (2,0,0).
        const OdGeVector3d oldMajor = major;
        major = minor;
        minor = -oldMajor;
        start -= M_PI / 2.0;
        end -= M_PI / 2.0;
    }
    const double majorLength = major.length();
    // Major is the longer axis by now, so zero here means that both have collapsed, and the ratio
    // below would divide by zero.
    if (majorLength <= 0.0)
        return eInvalidInput;
    m_majorAxis = major;
    m_radiusRatio = minor.length() / majorLength;
    OdGeVector3d normal = major.crossProduct(minor);
    m_normal = normal.length() > 0.0 ? normal.normal() : m_normal;
    m_startParam = start;
    m_endParam = end;
    return eOk;
}

OdResult OdDbEllipse::explode(OdRxObjectPtrArray& entitySet) const
{
    double start = 0.0;
    double end = 0.0;
    getStartParam(start);
    getEndParam(end);
    const bool closed = isClosed();
    const double sweep = end - start;
    // From 0 to pi/2 this makes 16 chords; a very short arc still gets 4.
    const int chords = std::max(4, int(std::ceil(kCordeEllisse * sweep / kDuePi)));
    // The pieces lie in the plane of the ellipse: world points into its coordinates.
    const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(m_normal);
    OdSmartPtr<OdDb2dPolyline> polyline = OdDb2dPolyline::createObject();
    polyline->setPropertiesFrom(this);
    polyline->setNormal(m_normal);
    const int count = closed ? chords : chords + 1;
    for (int i = 0; i < count; ++i) {
        OdGePoint3d world;
        getPointAtParam(start + sweep * i / chords, world);
        const OdGeVector3d w = world.asVector();
        // Multiplying by the columns of the matrix, that is by its transpose, undoes the rotation,
        // because the plane axes are unit vectors at right angles. z is then the same for each
        // vertex up to rounding, so the first one can give the elevation.
        const OdGePoint3d plane(w.x * toWorld.entry[0][0] + w.y * toWorld.entry[1][0] + w.z * toWorld.entry[2][0],
                                w.x * toWorld.entry[0][1] + w.y * toWorld.entry[1][1] + w.z * toWorld.entry[2][1],
                                w.x * toWorld.entry[0][2] + w.y * toWorld.entry[1][2] + w.z * toWorld.entry[2][2]);
        if (i == 0)
            polyline->setElevation(plane.z);
        OdSmartPtr<OdDb2dVertex> vertex = OdDb2dVertex::createObject();
        vertex->setPosition(OdGePoint3d(plane.x, plane.y, plane.z));
        polyline->appendVertex(vertex.get());
    }
    if (closed)
        polyline->makeClosed();
    entitySet.append(OdRxObjectPtr(polyline.get()));
    return eOk;
}
