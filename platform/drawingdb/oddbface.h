// Four-cornered entities: the 3D face (corners in outline order, each edge visible or
// not) and the 2D solid and trace (corners stored 0, 1, 3, 2 around the outline, in
// world coordinates, with a thickness along the normal).
#ifndef ODDBFACE_H
#define ODDBFACE_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbentity.h"

class OdDbFace : public OdDbEntity
{
    ODDB_DB_CLASS(OdDbFace)
public:
    OdDbFace() = default;

    // Raise OdError_InvalidIndex outside 0..3.
    OdResult getVertexAt(uint16_t index, OdGePoint3d& point) const;
    OdResult setVertexAt(uint16_t index, const OdGePoint3d& point);
    bool isEdgeVisibleAt(uint16_t index) const;
    void setEdgeVisibleAt(uint16_t index, bool visible);
    OdResult transformBy(const OdGeMatrix3d& transform) override;

private:
    OdDbFace(const OdDbFace& other) = default;

    OdGePoint3d m_corners[4];
    bool m_invisibleEdges[4] = {false, false, false, false};
};
using OdDbFacePtr = OdSmartPtr<OdDbFace>;

// What 2D solids and traces share: four corners in world coordinates, a thickness
// along the normal.
class OdDbQuattroAngoli
{
public:
    // Raise OdError_InvalidIndex outside 0..3.
    OdResult getPointAt(uint16_t index, OdGePoint3d& point) const;
    OdResult setPointAt(uint16_t index, const OdGePoint3d& point);
    double thickness() const { return m_thickness; }
    void setThickness(double thickness) { m_thickness = thickness; }
    OdGeVector3d normal() const { return m_normal; }
    void setNormal(const OdGeVector3d& normal) { m_normal = normal; }

protected:
    void transformCorners(const OdGeMatrix3d& transform);

private:
    OdGePoint3d m_corners[4];
    double m_thickness = 0.0;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
};

class OdDbSolid : public OdDbEntity, public OdDbQuattroAngoli
{
    ODDB_DB_CLASS(OdDbSolid)
public:
    OdDbSolid() = default;
    OdResult transformBy(const OdGeMatrix3d& transform) override;

private:
    OdDbSolid(const OdDbSolid& other) = default;
};
using OdDbSolidPtr = OdSmartPtr<OdDbSolid>;

class OdDbTrace : public OdDbEntity, public OdDbQuattroAngoli
{
    ODDB_DB_CLASS(OdDbTrace)
public:
    OdDbTrace() = default;
    OdResult transformBy(const OdGeMatrix3d& transform) override;

private:
    OdDbTrace(const OdDbTrace& other) = default;
};
using OdDbTracePtr = OdSmartPtr<OdDbTrace>;

#endif // ODDBFACE_H
