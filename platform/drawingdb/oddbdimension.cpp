/*
 * Explodes and transforms dimensions. The base class copies the entities of the dimension's block
 * for explode, and in transformBy handles the text position and normal itself before handing over
 * to the virtual transformPoints, where each kind moves its own defining points. Kinds with an
 * angle or a leader length adjust that value in the same step.
 */
#include "platform/drawingdb/oddbdimension.h"

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbblocktablerecord.h"

#include <cmath>

OdResult OdDbDimension::explode(OdRxObjectPtrArray& entitySet) const
{
    // The drawn graphics are in the dimension's block, in world coordinates.
    OdSmartPtr<OdDbBlockTableRecord> block = OdDbBlockTableRecord::cast(m_block.openObject().get());
    // Without a block nothing has been appended yet; an existing but empty block gives eOk
    // instead.
    if (!block)
        return eNotApplicable;
    for (OdDbObjectIteratorPtr it = block->newIterator(); !it->done(); it->step()) {
        OdDbEntityPtr entity = it->entity();
        if (!entity)
            continue;
        // The caller gets clones, so changing them leaves the block's entities alone. The
        // temporary from clone() ends with this statement, by which time copy holds the entity.
        OdDbEntityPtr copy = OdDbEntity::cast(entity->clone().get());
        if (copy)
            entitySet.append(OdRxObjectPtr(copy.get()));
    }
    return eOk;
}

OdResult OdDbDimension::transformBy(const OdGeMatrix3d& transform)
{
    m_textPosition.transformBy(transform);
    // Scaling would change the vector's length, so it is brought back to unit length.
    m_normal.transformBy(transform).normalize();
    transformPoints(transform);
    return eOk;
}

void OdDbAlignedDimension::transformPoints(const OdGeMatrix3d& transform)
{
    m_xLine1.transformBy(transform);
    m_xLine2.transformBy(transform);
    m_dimLine.transformBy(transform);
}

void OdDbRotatedDimension::transformPoints(const OdGeMatrix3d& transform)
{
    // The angle is turned into a direction because a transform need not add a fixed angle: at 45
    // degrees, doubling X alone gives about 26.6 degrees.
    OdGeVector3d direction(std::cos(m_rotation), std::sin(m_rotation), 0.0);
    direction.transformBy(transform);
    // atan2 gives an angle between -pi and pi, so a rotation of 3*pi/2 comes back as -pi/2 even
    // from an identity transform.
    m_rotation = std::atan2(direction.y, direction.x);
    m_xLine1.transformBy(transform);
    m_xLine2.transformBy(transform);
    m_dimLine.transformBy(transform);
}

void OdDbRadialDimension::transformPoints(const OdGeMatrix3d& transform)
{
    m_center.transformBy(transform);
    m_chord.transformBy(transform);
    // A length is no point and needs the scale factor: 2.5 under a scale of 2 becomes 5.
    m_leaderLength *= transform.scaleX();
}

void OdDbDiametricDimension::transformPoints(const OdGeMatrix3d& transform)
{
    m_chord.transformBy(transform);
    m_farChord.transformBy(transform);
    m_leaderLength *= transform.scaleX();
}

void OdDb2LineAngularDimension::setPoints(const OdGePoint3d& line1Start, const OdGePoint3d& line1End,
                                          const OdGePoint3d& line2Start, const OdGePoint3d& line2End,
                                          const OdGePoint3d& arcPoint)
{
    m_line1Start = line1Start;
    m_line1End = line1End;
    m_line2Start = line2Start;
    m_line2End = line2End;
    m_arc = arcPoint;
}

void OdDb2LineAngularDimension::transformPoints(const OdGeMatrix3d& transform)
{
    // A point missing from this list would stay behind while the others move.
    for (OdGePoint3d* p : {&m_line1Start, &m_line1End, &m_line2Start, &m_line2End, &m_arc})
        p->transformBy(transform);
}

void OdDb3PointAngularDimension::setPoints(const OdGePoint3d& center, const OdGePoint3d& xLine1,
                                           const OdGePoint3d& xLine2, const OdGePoint3d& arcPoint)
{
    m_center = center;
    m_xLine1 = xLine1;
    m_xLine2 = xLine2;
    m_arc = arcPoint;
}

void OdDb3PointAngularDimension::transformPoints(const OdGeMatrix3d& transform)
{
    for (OdGePoint3d* p : {&m_center, &m_xLine1, &m_xLine2, &m_arc})
        p->transformBy(transform);
}

void OdDbArcDimension::setPoints(const OdGePoint3d& center, const OdGePoint3d& xLine1, const OdGePoint3d& xLine2,
                                 const OdGePoint3d& arcPoint)
{
    m_center = center;
    m_xLine1 = xLine1;
    m_xLine2 = xLine2;
    m_arc = arcPoint;
}

void OdDbArcDimension::transformPoints(const OdGeMatrix3d& transform)
{
    for (OdGePoint3d* p : {&m_center, &m_xLine1, &m_xLine2, &m_arc})
        p->transformBy(transform);
}

// Stores the points and the axis choice unchecked; coinciding points are accepted.
void OdDbOrdinateDimension::setPoints(const OdGePoint3d& origin, const OdGePoint3d& defining,
                                      const OdGePoint3d& leaderEnd, bool usingXAxis)
{
    m_origin = origin;
    m_defining = defining;
    m_leaderEnd = leaderEnd;
    m_usingXAxis = usingXAxis;
}

void OdDbOrdinateDimension::transformPoints(const OdGeMatrix3d& transform)
{
    for (OdGePoint3d* p : {&m_origin, &m_defining, &m_leaderEnd})
        p->transformBy(transform);
}
