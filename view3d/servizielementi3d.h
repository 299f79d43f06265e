// What the mesh builder needs of the elements and the elements do not offer yet: adding
// a textured triangle to a mesh and a pyramid's apex. Each follows the element service of
// the same meaning; when an element class gains that service, its caller here should
// switch to it.
#ifndef SERVIZIELEMENTI3D_H
#define SERVIZIELEMENTI3D_H

#include <QPointF>

#include "core/globaliunit.h"

class CTipoMeshRec;
class CTipoRetRec;

namespace servizielementi3d {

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
