// Polylines. The lightweight polyline keeps its vertices in its own plane (2D points,
// bulges, widths, elevation, normal). The old-style 2D and 3D polylines own vertex
// entities. The parameter of a vertex is its index; points are in world coordinates.
// Bulges are followed by getPointAtParam between vertices; explode gives lines and arcs.
#ifndef ODDBPOLYLINE_H
#define ODDBPOLYLINE_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbcurve.h"
#include "platform/drawingdb/oddbobjectiterator.h"
#include "platform/drawingdb/oddbvertex.h"

#include <vector>

class OdDbPolyline : public OdDbCurve
{
    ODDB_DB_CLASS(OdDbPolyline)
public:
    OdDbPolyline() = default;

    unsigned numVerts() const { return unsigned(m_vertices.size()); }
    // Inserts a vertex before `index` (appends when index >= numVerts()).
    void addVertexAt(unsigned index, const OdGePoint2d& point, double bulge = 0.0, double startWidth = -1.0,
                     double endWidth = -1.0);
    // Raise OdError_InvalidIndex for an index >= numVerts().
    void getPointAt(unsigned index, OdGePoint2d& point) const;
    void getPointAt(unsigned index, OdGePoint3d& point) const;
    double getBulgeAt(unsigned index) const;
    void getWidthsAt(unsigned index, double& startWidth, double& endWidth) const;
    void setClosed(bool closed) { m_closed = closed; }
    bool isClosed() const override { return m_closed; }
    double elevation() const { return m_elevation; }
    void setElevation(double elevation) { m_elevation = elevation; }
    double thickness() const { return m_thickness; }
    void setThickness(double thickness) { m_thickness = thickness; }
    OdGeVector3d normal() const { return m_normal; }
    void setNormal(const OdGeVector3d& normal) { m_normal = normal; }
    double getConstantWidth() const { return m_constantWidth; }
    void setConstantWidth(double width) { m_constantWidth = width; }

    OdResult getStartParam(double& param) const override;
    OdResult getEndParam(double& param) const override;
    OdResult getPointAtParam(double param, OdGePoint3d& point) const override;
    OdResult transformBy(const OdGeMatrix3d& transform) override;
    OdResult getTransformedCopy(const OdGeMatrix3d& transform, OdDbEntityPtr& copy) const override;
    OdResult explode(OdRxObjectPtrArray& entitySet) const override;

private:
    OdDbPolyline(const OdDbPolyline& other) = default;

    struct Vertex
    {
        OdGePoint2d point;
        double bulge = 0.0;
        double startWidth = 0.0;
        double endWidth = 0.0;
    };
    std::vector<Vertex> m_vertices;
    bool m_closed = false;
    double m_elevation = 0.0;
    double m_thickness = 0.0;
    double m_constantWidth = 0.0;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
};
using OdDbPolylinePtr = OdSmartPtr<OdDbPolyline>;

// What the polylines and meshes that own vertex entities share.
class OdDbVertexOwner
{
public:
    // The owned vertices; in a database through their ids, else directly.
    OdDbObjectIteratorPtr vertexIterator() const;
    int numOwnedVertices() const { return int(m_vertices.size()); }

protected:
    OdDbVertexOwner() = default;
    OdDbVertexOwner(const OdDbVertexOwner& other);
    OdDbVertexOwner& operator=(const OdDbVertexOwner&) = delete;
    void appendOwnedVertex(OdDbEntity* owner, OdDbVertex* vertex);
    void transformVertices(const OdGeMatrix3d& transform);
    void addVerticesToDatabase(OdDbDatabase* database, const OdDbObjectId& owner);
    const std::vector<OdDbEntityPtr>& ownedVertices() const { return m_vertices; }

private:
    std::vector<OdDbEntityPtr> m_vertices;
};

class OdDb2dPolyline : public OdDbCurve, public OdDbVertexOwner
{
    ODDB_DB_CLASS(OdDb2dPolyline)
public:
    OdDb2dPolyline() = default;

    OdDb::Poly2dType polyType() const { return m_type; }
    void setPolyType(OdDb::Poly2dType type) { m_type = type; }
    void makeClosed() { m_closed = true; }
    void makeOpen() { m_closed = false; }
    bool isClosed() const override { return m_closed; }
    double elevation() const { return m_elevation; }
    void setElevation(double elevation) { m_elevation = elevation; }
    OdGeVector3d normal() const { return m_normal; }
    void setNormal(const OdGeVector3d& normal) { m_normal = normal; }
    double thickness() const { return m_thickness; }
    void setThickness(double thickness) { m_thickness = thickness; }
    OdDbObjectId appendVertex(OdDb2dVertex* vertex);
    // The world point of a vertex position given in the polyline's plane.
    OdGePoint3d vertexPosition(const OdDb2dVertex* vertex) const;

    OdResult getStartParam(double& param) const override;
    OdResult getEndParam(double& param) const override;
    OdResult getPointAtParam(double param, OdGePoint3d& point) const override;
    OdResult transformBy(const OdGeMatrix3d& transform) override;
    OdResult explode(OdRxObjectPtrArray& entitySet) const override;
    void addedToDatabase(OdDbDatabase* database) override;

private:
    OdDb2dPolyline(const OdDb2dPolyline& other) = default;
    // The vertices the parameters count: every one but spline control vertices.
    std::vector<const OdDb2dVertex*> pathVertices() const;

    OdDb::Poly2dType m_type = OdDb::k2dSimplePoly;
    bool m_closed = false;
    double m_elevation = 0.0;
    double m_thickness = 0.0;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
};
using OdDb2dPolylinePtr = OdSmartPtr<OdDb2dPolyline>;

class OdDb3dPolyline : public OdDbCurve, public OdDbVertexOwner
{
    ODDB_DB_CLASS(OdDb3dPolyline)
public:
    OdDb3dPolyline() = default;

    OdDb::Poly3dType polyType() const { return m_type; }
    void setPolyType(OdDb::Poly3dType type) { m_type = type; }
    void makeClosed() { m_closed = true; }
    void makeOpen() { m_closed = false; }
    bool isClosed() const override { return m_closed; }
    OdDbObjectId appendVertex(OdDb3dPolylineVertex* vertex);

    OdResult getStartParam(double& param) const override;
    OdResult getEndParam(double& param) const override;
    OdResult getPointAtParam(double param, OdGePoint3d& point) const override;
    OdResult transformBy(const OdGeMatrix3d& transform) override;
    OdResult explode(OdRxObjectPtrArray& entitySet) const override;
    void addedToDatabase(OdDbDatabase* database) override;

private:
    OdDb3dPolyline(const OdDb3dPolyline& other) = default;
    std::vector<OdGePoint3d> pathPoints() const;

    OdDb::Poly3dType m_type = OdDb::k3dSimplePoly;
    bool m_closed = false;
};
using OdDb3dPolylinePtr = OdSmartPtr<OdDb3dPolyline>;

#endif // ODDBPOLYLINE_H
