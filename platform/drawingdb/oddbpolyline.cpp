#include "platform/drawingdb/oddbpolyline.h"

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbarc.h"
#include "platform/drawingdb/oddbdatabase.h"
#include "platform/drawingdb/oddbline.h"

#include <cmath>

namespace {

const double kBulgeNullo = 1e-12;

// The point at fraction t of the segment from a to b, along the arc of `bulge`
// (tangent of a quarter of the included angle, positive counter-clockwise).
OdGePoint2d puntoSegmentoBulge(const OdGePoint2d& a, const OdGePoint2d& b, double bulge, double t)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double chord = std::hypot(dx, dy);
    if (std::abs(bulge) < kBulgeNullo || chord == 0.0)
        return {a.x + dx * t, a.y + dy * t};
    const double included = 4.0 * std::atan(bulge);
    const double offset = (chord / 2.0) / std::tan(included / 2.0);
    const OdGePoint2d center(a.x + dx / 2.0 - dy / chord * offset, a.y + dy / 2.0 + dx / chord * offset);
    const double angle = included * t;
    const double rx = a.x - center.x;
    const double ry = a.y - center.y;
    return {center.x + rx * std::cos(angle) - ry * std::sin(angle), center.y + rx * std::sin(angle) + ry * std::cos(angle)};
}

OdGePoint3d inMondo(const OdGeVector3d& normal, const OdGePoint2d& point, double elevation)
{
    OdGePoint3d world(point.x, point.y, elevation);
    if (!normal.isEqualTo(OdGeVector3d::kZAxis))
        world.transformBy(OdGeMatrix3d::planeToWorld(normal));
    return world;
}

// A line or an arc for the segment a-b of a polyline in the plane of `normal`.
OdDbEntityPtr pezzoSegmento(const OdDbEntity* owner, const OdGeVector3d& normal, double elevation,
                            const OdGePoint2d& a, const OdGePoint2d& b, double bulge)
{
    const double chord = std::hypot(b.x - a.x, b.y - a.y);
    if (std::abs(bulge) < kBulgeNullo || chord == 0.0) {
        OdSmartPtr<OdDbLine> line = OdDbLine::createObject();
        line->setPropertiesFrom(owner);
        line->setStartPoint(inMondo(normal, a, elevation));
        line->setEndPoint(inMondo(normal, b, elevation));
        line->setNormal(normal);
        return OdDbEntityPtr(line.get());
    }
    const double included = 4.0 * std::atan(bulge);
    const double radius = chord / (2.0 * std::abs(std::sin(included / 2.0)));
    const double offset = (chord / 2.0) / std::tan(included / 2.0);
    const OdGePoint2d center(a.x + (b.x - a.x) / 2.0 - (b.y - a.y) / chord * offset,
                             a.y + (b.y - a.y) / 2.0 + (b.x - a.x) / chord * offset);
    double start = std::atan2(a.y - center.y, a.x - center.x);
    double end = std::atan2(b.y - center.y, b.x - center.x);
    if (bulge < 0.0)
        std::swap(start, end);
    OdSmartPtr<OdDbArc> arc = OdDbArc::createObject();
    arc->setPropertiesFrom(owner);
    arc->setCenter(inMondo(normal, center, elevation));
    arc->setRadius(radius);
    arc->setNormal(normal);
    arc->setStartAngle(start < 0.0 ? start + 2.0 * M_PI : start);
    arc->setEndAngle(end < 0.0 ? end + 2.0 * M_PI : end);
    return OdDbEntityPtr(arc.get());
}

// The segment and the fraction along it of a parameter; false outside 0..segments.
bool segmentoDelParametro(double param, size_t segments, size_t& segment, double& t)
{
    if (segments == 0 || param < -1e-10 || param > double(segments) + 1e-10)
        return false;
    const double clamped = std::max(0.0, std::min(param, double(segments)));
    segment = std::min(size_t(std::floor(clamped)), segments - 1);
    t = clamped - double(segment);
    return true;
}

} // namespace

void OdDbPolyline::addVertexAt(unsigned index, const OdGePoint2d& point, double bulge, double startWidth,
                               double endWidth)
{
    Vertex vertex;
    vertex.point = point;
    vertex.bulge = bulge;
    vertex.startWidth = startWidth < 0.0 ? 0.0 : startWidth;
    vertex.endWidth = endWidth < 0.0 ? 0.0 : endWidth;
    if (index >= m_vertices.size())
        m_vertices.push_back(vertex);
    else
        m_vertices.insert(m_vertices.begin() + index, vertex);
}

void OdDbPolyline::getPointAt(unsigned index, OdGePoint2d& point) const
{
    if (index >= m_vertices.size())
        throw OdError_InvalidIndex();
    point = m_vertices[index].point;
}

void OdDbPolyline::getPointAt(unsigned index, OdGePoint3d& point) const
{
    OdGePoint2d planar;
    getPointAt(index, planar);
    point = inMondo(m_normal, planar, m_elevation);
}

double OdDbPolyline::getBulgeAt(unsigned index) const
{
    if (index >= m_vertices.size())
        throw OdError_InvalidIndex();
    return m_vertices[index].bulge;
}

void OdDbPolyline::getWidthsAt(unsigned index, double& startWidth, double& endWidth) const
{
    if (index >= m_vertices.size())
        throw OdError_InvalidIndex();
    startWidth = m_vertices[index].startWidth;
    endWidth = m_vertices[index].endWidth;
}

OdResult OdDbPolyline::getStartParam(double& param) const
{
    param = 0.0;
    return m_vertices.empty() ? eNotApplicable : eOk;
}

OdResult OdDbPolyline::getEndParam(double& param) const
{
    if (m_vertices.empty()) {
        param = 0.0;
        return eNotApplicable;
    }
    param = double(m_closed ? m_vertices.size() : m_vertices.size() - 1);
    return eOk;
}

OdResult OdDbPolyline::getPointAtParam(double param, OdGePoint3d& point) const
{
    const size_t n = m_vertices.size();
    if (n == 1 && std::abs(param) < 1e-10) {
        getPointAt(0, point);
        return eOk;
    }
    size_t segment = 0;
    double t = 0.0;
    if (!segmentoDelParametro(param, m_closed ? n : n - 1, segment, t) || n < 2)
        return eInvalidInput;
    const Vertex& a = m_vertices[segment];
    const Vertex& b = m_vertices[(segment + 1) % n];
    point = inMondo(m_normal, puntoSegmentoBulge(a.point, b.point, a.bulge, t), m_elevation);
    return eOk;
}

OdResult OdDbPolyline::transformBy(const OdGeMatrix3d& transform)
{
    // The plane must stay a plane with right angles: otherwise the bulges would not
    // describe the new arcs.
    if (!transform.isUniScaledOrthoXY())
        return eNotApplicable;
    const bool mirrored = transform.determinant() < 0.0;
    OdGeVector3d normal = m_normal;
    normal.transformBy(transform).normalize();
    if (normal.isEqualTo(-OdGeVector3d::kZAxis, OdGeTol(1e-9, 1e-9)))
        normal = OdGeVector3d::kZAxis;
    const OdGeMatrix3d toPlane = OdGeMatrix3d::planeToWorld(normal);
    double elevation = m_elevation;
    for (Vertex& v : m_vertices) {
        OdGePoint3d world = inMondo(m_normal, v.point, m_elevation);
        world.transformBy(transform);
        const OdGeVector3d w = world.asVector();
        v.point = OdGePoint2d(w.x * toPlane.entry[0][0] + w.y * toPlane.entry[1][0] + w.z * toPlane.entry[2][0],
                              w.x * toPlane.entry[0][1] + w.y * toPlane.entry[1][1] + w.z * toPlane.entry[2][1]);
        elevation = w.x * toPlane.entry[0][2] + w.y * toPlane.entry[1][2] + w.z * toPlane.entry[2][2];
        const double scale = transform.scaleX();
        v.startWidth *= scale;
        v.endWidth *= scale;
    }
    // Seen in the new plane the arcs turn the other way when the transform mirrors
    // them, or when their plane was turned upside down onto +Z.
    OdGeVector3d turned = m_normal;
    turned.transformBy(transform).normalize();
    const bool flipped = mirrored != (turned.dotProduct(normal) < 0.0);
    if (flipped)
        for (Vertex& v : m_vertices)
            v.bulge = -v.bulge;
    m_normal = normal;
    m_elevation = m_vertices.empty() ? m_elevation : elevation;
    m_constantWidth *= transform.scaleX();
    m_thickness *= transform.scaleZ();
    return eOk;
}

OdResult OdDbPolyline::getTransformedCopy(const OdGeMatrix3d& transform, OdDbEntityPtr& copy) const
{
    if (transform.isUniScaledOrthoXY())
        return OdDbEntity::getTransformedCopy(transform, copy);
    // Scaled unevenly the arcs are no longer arcs: the vertices are kept, as a 3D
    // polyline in the new place.
    OdSmartPtr<OdDb3dPolyline> polyline = OdDb3dPolyline::createObject();
    polyline->setPropertiesFrom(this);
    for (unsigned i = 0; i < numVerts(); ++i) {
        OdGePoint3d point;
        getPointAt(i, point);
        point.transformBy(transform);
        OdSmartPtr<OdDb3dPolylineVertex> vertex = OdDb3dPolylineVertex::createObject();
        vertex->setPosition(point);
        polyline->appendVertex(vertex.get());
    }
    if (m_closed)
        polyline->makeClosed();
    copy = polyline;
    return eOk;
}

OdResult OdDbPolyline::explode(OdRxObjectPtrArray& entitySet) const
{
    const size_t n = m_vertices.size();
    if (n < 2)
        return eNotApplicable;
    const size_t segments = m_closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        const Vertex& a = m_vertices[i];
        const Vertex& b = m_vertices[(i + 1) % n];
        entitySet.append(OdRxObjectPtr(pezzoSegmento(this, m_normal, m_elevation, a.point, b.point, a.bulge).get()));
    }
    return eOk;
}

OdDbVertexOwner::OdDbVertexOwner(const OdDbVertexOwner& other)
{
    // Each copy owns copies of the vertices: moving one moves only its own.
    m_vertices.reserve(other.m_vertices.size());
    for (const OdDbEntityPtr& vertex : other.m_vertices)
        m_vertices.push_back(OdDbEntity::cast(vertex->clone().get()));
}

OdDbObjectIteratorPtr OdDbVertexOwner::vertexIterator() const
{
    return newOdDbObjectIterator(m_vertices);
}

void OdDbVertexOwner::appendOwnedVertex(OdDbEntity* owner, OdDbVertex* vertex)
{
    if (!vertex)
        throw OdError(eInvalidInput);
    m_vertices.push_back(OdDbEntityPtr(vertex));
    OdDbDatabase* db = owner->database();
    if (db && vertex->objectId().isNull())
        db->addOdDbObject(vertex, owner->objectId());
}

void OdDbVertexOwner::transformVertices(const OdGeMatrix3d& transform)
{
    for (OdDbEntityPtr& vertex : m_vertices)
        vertex->transformBy(transform);
}

void OdDbVertexOwner::addVerticesToDatabase(OdDbDatabase* database, const OdDbObjectId& owner)
{
    for (OdDbEntityPtr& vertex : m_vertices)
        if (vertex->objectId().isNull())
            database->addOdDbObject(vertex.get(), owner);
}

OdDbObjectId OdDb2dPolyline::appendVertex(OdDb2dVertex* vertex)
{
    appendOwnedVertex(this, vertex);
    return vertex->objectId();
}

OdGePoint3d OdDb2dPolyline::vertexPosition(const OdDb2dVertex* vertex) const
{
    const OdGePoint3d p = vertex->position();
    return inMondo(m_normal, OdGePoint2d(p.x, p.y), m_elevation);
}

std::vector<const OdDb2dVertex*> OdDb2dPolyline::pathVertices() const
{
    std::vector<const OdDb2dVertex*> path;
    for (const OdDbEntityPtr& entity : ownedVertices()) {
        auto* vertex = dynamic_cast<const OdDb2dVertex*>(entity.get());
        if (vertex && vertex->vertexType() != OdDb::k2dSplineCtlVertex)
            path.push_back(vertex);
    }
    return path;
}

OdResult OdDb2dPolyline::getStartParam(double& param) const
{
    param = 0.0;
    return pathVertices().empty() ? eNotApplicable : eOk;
}

OdResult OdDb2dPolyline::getEndParam(double& param) const
{
    const size_t n = pathVertices().size();
    param = n == 0 ? 0.0 : double(m_closed ? n : n - 1);
    return n == 0 ? eNotApplicable : eOk;
}

OdResult OdDb2dPolyline::getPointAtParam(double param, OdGePoint3d& point) const
{
    const std::vector<const OdDb2dVertex*> path = pathVertices();
    const size_t n = path.size();
    if (n == 1 && std::abs(param) < 1e-10) {
        point = vertexPosition(path[0]);
        return eOk;
    }
    size_t segment = 0;
    double t = 0.0;
    if (n < 2 || !segmentoDelParametro(param, m_closed ? n : n - 1, segment, t))
        return eInvalidInput;
    const OdGePoint3d a = path[segment]->position();
    const OdGePoint3d b = path[(segment + 1) % n]->position();
    const double bulge = m_type == OdDb::k2dSimplePoly ? path[segment]->bulge() : 0.0;
    point = inMondo(m_normal, puntoSegmentoBulge({a.x, a.y}, {b.x, b.y}, bulge, t), m_elevation);
    return eOk;
}

OdResult OdDb2dPolyline::transformBy(const OdGeMatrix3d& transform)
{
    if (!transform.isUniScaledOrthoXY())
        return eNotApplicable;
    // The vertices live in the plane: carry each through world coordinates into the
    // plane of the new normal.
    OdGeVector3d normal = m_normal;
    normal.transformBy(transform).normalize();
    const bool upsideDown = normal.isEqualTo(-OdGeVector3d::kZAxis, OdGeTol(1e-9, 1e-9));
    if (upsideDown)
        normal = OdGeVector3d::kZAxis;
    const OdGeMatrix3d toPlane = OdGeMatrix3d::planeToWorld(normal);
    const bool flipped = (transform.determinant() < 0.0) != upsideDown;
    double elevation = m_elevation;
    for (const OdDbEntityPtr& entity : ownedVertices()) {
        auto* vertex = dynamic_cast<OdDb2dVertex*>(entity.get());
        if (!vertex)
            continue;
        OdGePoint3d world = vertexPosition(vertex);
        world.transformBy(transform);
        const OdGeVector3d w = world.asVector();
        const double px = w.x * toPlane.entry[0][0] + w.y * toPlane.entry[1][0] + w.z * toPlane.entry[2][0];
        const double py = w.x * toPlane.entry[0][1] + w.y * toPlane.entry[1][1] + w.z * toPlane.entry[2][1];
        elevation = w.x * toPlane.entry[0][2] + w.y * toPlane.entry[1][2] + w.z * toPlane.entry[2][2];
        vertex->setPosition(OdGePoint3d(px, py, elevation));
        if (flipped)
            vertex->setBulge(-vertex->bulge());
    }
    m_normal = normal;
    m_elevation = elevation;
    m_thickness *= transform.scaleZ();
    return eOk;
}

OdResult OdDb2dPolyline::explode(OdRxObjectPtrArray& entitySet) const
{
    const std::vector<const OdDb2dVertex*> path = pathVertices();
    const size_t n = path.size();
    if (n < 2)
        return eNotApplicable;
    const size_t segments = m_closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        const OdGePoint3d a = path[i]->position();
        const OdGePoint3d b = path[(i + 1) % n]->position();
        const double bulge = m_type == OdDb::k2dSimplePoly ? path[i]->bulge() : 0.0;
        entitySet.append(OdRxObjectPtr(pezzoSegmento(this, m_normal, m_elevation, {a.x, a.y}, {b.x, b.y}, bulge).get()));
    }
    return eOk;
}

void OdDb2dPolyline::addedToDatabase(OdDbDatabase* database)
{
    addVerticesToDatabase(database, objectId());
}

OdDbObjectId OdDb3dPolyline::appendVertex(OdDb3dPolylineVertex* vertex)
{
    appendOwnedVertex(this, vertex);
    return vertex->objectId();
}

std::vector<OdGePoint3d> OdDb3dPolyline::pathPoints() const
{
    std::vector<OdGePoint3d> points;
    for (const OdDbEntityPtr& entity : ownedVertices()) {
        auto* vertex = dynamic_cast<const OdDb3dPolylineVertex*>(entity.get());
        if (!vertex)
            continue;
        if (m_type != OdDb::k3dSimplePoly && vertex->vertexType() == OdDb::k3dControlVertex)
            continue;
        points.push_back(vertex->position());
    }
    return points;
}

OdResult OdDb3dPolyline::getStartParam(double& param) const
{
    param = 0.0;
    return pathPoints().empty() ? eNotApplicable : eOk;
}

OdResult OdDb3dPolyline::getEndParam(double& param) const
{
    const size_t n = pathPoints().size();
    param = n == 0 ? 0.0 : double(m_closed ? n : n - 1);
    return n == 0 ? eNotApplicable : eOk;
}

OdResult OdDb3dPolyline::getPointAtParam(double param, OdGePoint3d& point) const
{
    const std::vector<OdGePoint3d> path = pathPoints();
    const size_t n = path.size();
    if (n == 1 && std::abs(param) < 1e-10) {
        point = path[0];
        return eOk;
    }
    size_t segment = 0;
    double t = 0.0;
    if (n < 2 || !segmentoDelParametro(param, m_closed ? n : n - 1, segment, t))
        return eInvalidInput;
    point = path[segment] + (path[(segment + 1) % n] - path[segment]) * t;
    return eOk;
}

OdResult OdDb3dPolyline::transformBy(const OdGeMatrix3d& transform)
{
    transformVertices(transform);
    return eOk;
}

OdResult OdDb3dPolyline::explode(OdRxObjectPtrArray& entitySet) const
{
    const std::vector<OdGePoint3d> path = pathPoints();
    const size_t n = path.size();
    if (n < 2)
        return eNotApplicable;
    const size_t segments = m_closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        OdSmartPtr<OdDbLine> line = OdDbLine::createObject();
        line->setPropertiesFrom(this);
        line->setStartPoint(path[i]);
        line->setEndPoint(path[(i + 1) % n]);
        entitySet.append(OdRxObjectPtr(line.get()));
    }
    return eOk;
}

void OdDb3dPolyline::addedToDatabase(OdDbDatabase* database)
{
    addVerticesToDatabase(database, objectId());
}
