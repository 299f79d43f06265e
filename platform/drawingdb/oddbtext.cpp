/*
 * Moves texts under a matrix and manages the multi-line text that an attribute or attribute
 * definition may carry. The rotation is stored relative to the plane of the normal, so transformBy
 * recomputes both together. Copying an attribute or definition clones its multi-line text.
 */
#include "platform/drawingdb/oddbtext.h"

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbmtext.h"

#include <cmath>

namespace {

// The angle of the transformed x axis in the plane of the transformed normal.
double rotazioneTrasformata(double rotation, const OdGeVector3d& normal, const OdGeMatrix3d& transform,
                            OdGeVector3d& newNormal)
{
    const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(normal);
    OdGeVector3d direction(std::cos(rotation), std::sin(rotation), 0.0);
    // The baseline goes from the text plane to world coordinates first, since the matrix applies
    // to world directions.
    direction.transformBy(toWorld).transformBy(transform);
    newNormal = normal;
    newNormal.transformBy(transform).normalize();
    // A normal of -Z is stored as +Z. The angle below is then measured on the axes of the +Z
    // plane, so the baseline keeps its world direction.
    if (newNormal.isEqualTo(-OdGeVector3d::kZAxis, OdGeTol(1e-9, 1e-9)))
        newNormal = OdGeVector3d::kZAxis;
    const OdGeMatrix3d newToWorld = OdGeMatrix3d::planeToWorld(newNormal);
    OdGeVector3d ax(newToWorld.entry[0][0], newToWorld.entry[1][0], newToWorld.entry[2][0]);
    OdGeVector3d ay(newToWorld.entry[0][1], newToWorld.entry[1][1], newToWorld.entry[2][1]);
    return std::atan2(direction.dotProduct(ay), direction.dotProduct(ax));
}

} // namespace

OdResult OdDbText::transformBy(const OdGeMatrix3d& transform)
{
    m_position.transformBy(transform);
    m_alignmentPoint.transformBy(transform);
    OdGeVector3d normal;
    m_rotation = rotazioneTrasformata(m_rotation, m_normal, transform, normal);
    m_normal = normal;
    const double sx = transform.scaleX();
    const double sy = transform.scaleY();
    // The guard avoids dividing by zero. With sx 2 and sy 4, height 2.5 becomes 10 and width
    // factor 1 becomes 0.5, so the width grows by 2 in all.
    if (sy > 0.0) {
        m_height *= sy;
        m_widthFactor *= sx / sy;
    }
    m_thickness *= transform.scaleZ();
    return eOk;
}

OdDbAttribute::OdDbAttribute(const OdDbAttribute& other)
    : OdDbText(other)
    , m_tag(other.m_tag)
    , m_invisible(other.m_invisible)
    , m_constant(other.m_constant)
{
    if (other.m_mtext)
        m_mtext = OdDbEntity::cast(other.m_mtext->clone().get());
}

OdDbMTextPtr OdDbAttribute::getMTextAttribute() const
{
    return OdDbMText::cast(m_mtext.get());
}

void OdDbAttribute::setMTextAttribute(OdDbMText* mtext)
{
    m_mtext = OdDbEntityPtr(mtext);
}

OdDbAttributeDefinition::OdDbAttributeDefinition(const OdDbAttributeDefinition& other)
    : OdDbText(other)
    , m_tag(other.m_tag)
    , m_prompt(other.m_prompt)
    , m_invisible(other.m_invisible)
    , m_constant(other.m_constant)
{
    if (other.m_mtext)
        m_mtext = OdDbEntity::cast(other.m_mtext->clone().get());
}

OdDbMTextPtr OdDbAttributeDefinition::getMTextAttributeDefinition() const
{
    return OdDbMText::cast(m_mtext.get());
}

void OdDbAttributeDefinition::setMTextAttributeDefinition(OdDbMText* mtext)
{
    m_mtext = OdDbEntityPtr(mtext);
}
