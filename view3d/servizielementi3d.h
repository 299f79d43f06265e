// What the mesh builder needs of the elements and the elements do not offer yet: the
// absolute base elevation of meshes, adding a triangle to a mesh and a pyramid's apex.
// Each follows the element service of the same meaning; when an element class gains that service, its
// caller here should switch to it.
#ifndef SERVIZIELEMENTI3D_H
#define SERVIZIELEMENTI3D_H

#include <QList>
#include <QPointF>
#include <QPolygonF>

#include "core/globaliunit.h"

class QGraphicsItem;
class CTipoMeshRec;
class CTipoRetRec;

namespace servizielementi3d {

// `m_meshQuota` under a floor, plus the enclosing groups' elevation otherwise.
qreal quotaAssolutaMesh(CTipoMeshRec* mesh);

// Appends a triangle to a triangle mesh: with `riusa` a corner equal in position and
// height to a vertex already there takes that vertex; a triangle whose corners are not
// three different vertices is not added; the index order follows the turning sense of
// the reference points r1, r2, r3.
void addTriangle(CTipoMeshRec* target, QPointF p1, QPointF p2, QPointF p3, qreal z1, qreal z2, qreal z3,
                 QPointF r1, QPointF r2, QPointF r3, bool riusa);

// Appends the triangle p[0], p[1], p[2] in this order, heights z, texture pairs uv: with
// `riusa` a corner equal in position, height and texture pair to a vertex already there
// takes that vertex. The texture list is kept one pair per vertex (missing pairs 0). A
// triangle whose corners are not three different vertices is not added (false).
bool addTriangleTexture(CTipoMeshRec* target, const QPointF p[3], const qreal z[3], const QPointF uv[3],
                        bool riusa);

// The pyramid's apex in the rectangle's item coordinates: the rectangle's centre, where
// a normalised rectangle keeps it.
QPointF puntoPiramide(CTipoRetRec* rettangolo);

}

#endif // SERVIZIELEMENTI3D_H
