// Where a copy of the 3D view lands on the plan: its top-left corner, from the plan
// camera's eye and looked-at point (x, y in the plan, z the height) and the real size
// the image frames (cm).
#ifndef COPIAVISTA3D_H
#define COPIAVISTA3D_H

#include "core/globaliunit.h"

#include <QPointF>
#include <QVector3D>

namespace copiaVista3D {

// A camera whose eye and target lie this close in the plan looks straight down.
inline constexpr qreal kToleranzaVerticale = 0.015;

// Looking straight down, the copy is centred under the camera; a level camera puts it
// upright below the origin (under the camera when it looks along the plan's y), its
// bottom edge above the eye's height; any other camera centres it on the origin.
QPointF angoloInAlto(const QVector3D& occhio, const QVector3D& osservato, qreal larghezza, qreal altezza);

}

#endif // COPIAVISTA3D_H
