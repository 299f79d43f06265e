/*
 * Computes the ends of boundary curves and keeps a hatch's loops, which live in the
 * two-dimensional axes of the hatch plane. A loop is added either as vertices with bulges or as
 * edge curves the hatch owns, and the polyline bit in its type tells the two apart. transformBy()
 * decides on refusal before it changes anything, then maps loops, origin, pattern scale and
 * elevation while the normal stays as it is.
 */
#include "platform/drawingdb/oddbhatch.h"

#include "core/globaliunit.h"

#include <cmath>

bool OdGeLineSeg2d::hasStartPoint(OdGePoint2d& point) const
{
    point = m_start;
    return true;
}

bool OdGeLineSeg2d::hasEndPoint(OdGePoint2d& point) const
{
    point = m_end;
    return true;
}

OdGePoint2d OdGeCircArc2d::pointAt(double angle) const
{
    return {m_center.x + m_radius * std::cos(angle), m_center.y + m_radius * std::sin(angle)};
}

// Angles of a clockwise arc count clockwise from the x axis, as the loop edges store them.
bool OdGeCircArc2d::hasStartPoint(OdGePoint2d& point) const
{
    // A clockwise start angle of pi/2 becomes -pi/2: with centre (0, 0) and radius 1 the arc
    // starts at (0, -1).
    point = pointAt(m_clockwise ? -m_startAngle : m_startAngle);
    return true;
}

bool OdGeCircArc2d::hasEndPoint(OdGePoint2d& point) const
{
    point = pointAt(m_clockwise ? -m_endAngle : m_endAngle);
    return true;
}

OdGePoint2d OdGeEllipArc2d::pointAt(double angle) const
{
    // The minor axis is the major one turned a quarter left and scaled: (4, 0) with ratio 0.5
    // gives (0, 2). The angle is the ellipse's parameter, not the direction seen from the centre.
    const OdGeVector2d minor(-m_majorAxis.y * m_ratio, m_majorAxis.x * m_ratio);
    return {m_center.x + m_majorAxis.x * std::cos(angle) + minor.x * std::sin(angle),
            m_center.y + m_majorAxis.y * std::cos(angle) + minor.y * std::sin(angle)};
}

bool OdGeEllipArc2d::hasStartPoint(OdGePoint2d& point) const
{
    point = pointAt(m_clockwise ? -m_startAngle : m_startAngle);
    return true;
}

bool OdGeEllipArc2d::hasEndPoint(OdGePoint2d& point) const
{
    point = pointAt(m_clockwise ? -m_endAngle : m_endAngle);
    return true;
}

bool OdGeNurbCurve2d::hasStartPoint(OdGePoint2d& point) const
{
    // Without control points, point stays untouched and the caller has to look at the result.
    if (m_controlPoints.isEmpty())
        return false;
    point = m_controlPoints.front();
    return true;
}

bool OdGeNurbCurve2d::hasEndPoint(OdGePoint2d& point) const
{
    if (m_controlPoints.isEmpty())
        return false;
    point = m_controlPoints.back();
    return true;
}

OdDbHatch::OdDbHatch(const OdDbHatch& other)
    : OdDbEntity(other)
    , m_solidFill(other.m_solidFill)
    , m_objectType(other.m_objectType)
    , m_patternType(other.m_patternType)
    , m_patternName(other.m_patternName)
    , m_patternAngle(other.m_patternAngle)
    , m_patternScale(other.m_patternScale)
    , m_patternSpace(other.m_patternSpace)
    , m_patternDouble(other.m_patternDouble)
    , m_pattern(other.m_pattern)
    , m_origin(other.m_origin)
    , m_gradientName(other.m_gradientName)
    , m_style(other.m_style)
    , m_associative(other.m_associative)
    , m_elevation(other.m_elevation)
    , m_normal(other.m_normal)
{
    // The edges are held by unique_ptr, which rules out a default copy: each curve is duplicated
    // so that the two hatches do not share one. A field added to the class has to be added to the
    // list above as well.
    for (const Loop& loop : other.m_loops) {
        Loop copy;
        copy.type = loop.type;
        copy.vertices = loop.vertices;
        copy.bulges = loop.bulges;
        for (const auto& edge : loop.edges)
            copy.edges.emplace_back(edge->copy());
        m_loops.push_back(std::move(copy));
    }
}

OdDbHatch::~OdDbHatch() = default;

const OdDbHatch::Loop& OdDbHatch::loopAt(int index) const
{
    if (index < 0 || size_t(index) >= m_loops.size())
        throw OdError_InvalidIndex();
    return m_loops[size_t(index)];
}

int32_t OdDbHatch::loopTypeAt(int loopIndex) const
{
    return loopAt(loopIndex).type;
}

void OdDbHatch::getLoopAt(int loopIndex, OdGePoint2dArray& vertices, OdGeDoubleArray& bulges) const
{
    const Loop& loop = loopAt(loopIndex);
    vertices = loop.vertices;
    bulges = loop.bulges;
}

void OdDbHatch::getLoopAt(int loopIndex, EdgeArray& edges) const
{
    const Loop& loop = loopAt(loopIndex);
    edges.clear();
    for (const auto& edge : loop.edges)
        edges.append(edge.get());
}

void OdDbHatch::appendLoop(int32_t loopType, const OdGePoint2dArray& vertices, const OdGeDoubleArray& bulges)
{
    Loop loop;
    loop.type = loopType | kPolyline;
    loop.vertices = vertices;
    loop.bulges = bulges;
    // Brings the bulges to one per vertex: 4 vertices with 1 bulge get three zeros, meaning
    // straight segments; surplus bulges are dropped.
    loop.bulges.resize(vertices.size(), 0.0);
    m_loops.push_back(std::move(loop));
}

void OdDbHatch::appendLoop(int32_t loopType, const EdgeArray& edges)
{
    Loop loop;
    loop.type = loopType & ~int32_t(kPolyline);
    // Null entries are skipped. From here the hatch deletes the curves, so the caller must not
    // free them or pass pointers that getLoopAt() lent out.
    for (OdGeCurve2d* edge : edges)
        if (edge)
            loop.edges.emplace_back(edge);
    m_loops.push_back(std::move(loop));
}

void OdDbHatch::setPattern(HatchPatternType type, const OdString& name)
{
    m_patternType = type;
    m_patternName = name;
    // Overwrites an earlier setSolidFill(): "solid" in any letter case turns the fill on, another
    // name turns it off.
    m_solidFill = name.iCompare(OdString(L"SOLID")) == 0;
}

OdResult OdDbHatch::transformBy(const OdGeMatrix3d& transform)
{
    // Loops stay in the hatch's plane: only transforms that keep the plane and its
    // right angles (turns, moves, even scales, mirrors) are taken.
    if (!transform.isUniScaledOrthoXY())
        return eNotApplicable;
    OdGeVector3d normal = m_normal;
    normal.transformBy(transform).normalize();
    // The plane may turn over but not tilt, because the stored normal is not replaced.
    if (!normal.isEqualTo(m_normal, OdGeTol(1e-9, 1e-9)) && !normal.isEqualTo(-m_normal, OdGeTol(1e-9, 1e-9)))
        return eNotApplicable;
    const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(m_normal);
    auto nelPiano = [&](const OdGePoint2d& p) {
        OdGePoint3d w(p.x, p.y, m_elevation);
        w.transformBy(toWorld);
        w.transformBy(transform);
        // Back into the (unchanged) plane axes.
        const OdGeVector3d v = w.asVector();
        // The plane axes are the first two columns of toWorld, at right angles and of unit length,
        // so dot products with them give the plane coordinates.
        return OdGePoint2d(v.x * toWorld.entry[0][0] + v.y * toWorld.entry[1][0] + v.z * toWorld.entry[2][0],
                           v.x * toWorld.entry[0][1] + v.y * toWorld.entry[1][1] + v.z * toWorld.entry[2][1]);
    };
    // Tells whether the loops run the other way round as seen along the stored normal. A mirror
    // within the plane keeps the normal and flips; a half turn about an axis in the plane reverses
    // the normal and flips; a mirror through the plane reverses the normal and does not flip.
    // Flipping turns a bulge of 0.5 into -0.5.
    const bool flipped = transform.determinant() < 0.0 ? normal.isEqualTo(m_normal, OdGeTol(1e-9, 1e-9))
                                                       : !normal.isEqualTo(m_normal, OdGeTol(1e-9, 1e-9));
    const double scale = transform.scaleX();
    for (Loop& loop : m_loops) {
        for (OdGePoint2d& p : loop.vertices)
            p = nelPiano(p);
        if (flipped)
            for (double& b : loop.bulges)
                b = -b;
        for (auto& edge : loop.edges) {
            OdGePoint2d a;
            OdGePoint2d b;
            edge->hasStartPoint(a);
            edge->hasEndPoint(b);
            // Curved edges keep their ends: the loop stays closed and bounded where it was.
            edge = std::make_unique<OdGeLineSeg2d>(nelPiano(a), nelPiano(b));
        }
    }
    m_origin = nelPiano(m_origin);
    m_patternScale *= scale;
    OdGePoint3d elevationPoint(0.0, 0.0, m_elevation);
    elevationPoint.transformBy(toWorld);
    elevationPoint.transformBy(transform);
    // Measured along the stored normal: elevation 5 moved by 3 along it becomes 8.
    m_elevation = elevationPoint.asVector().dotProduct(m_normal);
    return eOk;
}
