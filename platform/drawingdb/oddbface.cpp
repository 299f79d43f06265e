/*
 * Gives checked access to the four corners of faces, solids and traces and transforms them in
 * place. Accessors pass the index through controllaAngolo() before touching an array, so a bad
 * index surfaces as an exception and not as an OdResult. Transforms move the corners one by one,
 * and a face refuses no matrix; solids and traces update their normal and thickness too.
 */
#include "platform/drawingdb/oddbface.h"

#include "core/globaliunit.h"

namespace {

void controllaAngolo(uint16_t index)
{
    // The index is unsigned, so a caller's -1 arrives as 65535 and is caught by this one test.
    if (index > 3)
        throw OdError_InvalidIndex();
}

} // namespace

OdResult OdDbFace::getVertexAt(uint16_t index, OdGePoint3d& point) const
{
    controllaAngolo(index);
    point = m_corners[index];
    return eOk;
}

OdResult OdDbFace::setVertexAt(uint16_t index, const OdGePoint3d& point)
{
    controllaAngolo(index);
    m_corners[index] = point;
    return eOk;
}

bool OdDbFace::isEdgeVisibleAt(uint16_t index) const
{
    controllaAngolo(index);
    // Stored inverted: the all-false default means four visible edges, and hiding edge 2 stores
    // true at 2.
    return !m_invisibleEdges[index];
}

void OdDbFace::setEdgeVisibleAt(uint16_t index, bool visible)
{
    controllaAngolo(index);
    m_invisibleEdges[index] = !visible;
}

OdResult OdDbFace::transformBy(const OdGeMatrix3d& transform)
{
    for (OdGePoint3d& corner : m_corners)
        corner.transformBy(transform);
    return eOk;
}

OdResult OdDbSolid::getPointAt(uint16_t index, OdGePoint3d& point) const
{
    controllaAngolo(index);
    point = m_corners[index];
    return eOk;
}

OdResult OdDbSolid::setPointAt(uint16_t index, const OdGePoint3d& point)
{
    controllaAngolo(index);
    m_corners[index] = point;
    return eOk;
}

OdResult OdDbSolid::transformBy(const OdGeMatrix3d& transform)
{
    for (OdGePoint3d& corner : m_corners)
        corner.transformBy(transform);
    // A scaling transform can change the normal's length, so it is brought back to one.
    m_normal.transformBy(transform).normalize();
    m_thickness *= transform.scaleZ();
    return eOk;
}

OdResult OdDbTrace::getPointAt(uint16_t index, OdGePoint3d& point) const
{
    controllaAngolo(index);
    point = m_corners[index];
    return eOk;
}

OdResult OdDbTrace::setPointAt(uint16_t index, const OdGePoint3d& point)
{
    controllaAngolo(index);
    m_corners[index] = point;
    return eOk;
}

OdResult OdDbTrace::transformBy(const OdGeMatrix3d& transform)
{
    for (OdGePoint3d& corner : m_corners)
        corner.transformBy(transform);
    m_normal.transformBy(transform).normalize();
    m_thickness *= transform.scaleZ();
    return eOk;
}
