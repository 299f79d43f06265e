/*
 * Moves the edges a grip controls and rebuilds the box from the result.
 */
#include "elements/gripriquadro.h"

#include "core/utilitytavem.h"

QRectF GripRiquadro::conGripSpostato(QRectF r, int indice, QPointF p)
{
    switch (indice) {
    case kGripSinistra: r.setLeft(p.x()); break;
    case kGripDestra: r.setRight(p.x()); break;
    case kGripAlto: r.setTop(p.y()); break;
    case kGripBasso: r.setBottom(p.y()); break;
    case kGripAltoSinistra: r.setTopLeft(p); break;
    case kGripAltoDestra: r.setTopRight(p); break;
    case kGripBassoDestra: r.setBottomRight(p); break;
    case kGripBassoSinistra: r.setBottomLeft(p); break;
    default: break;
    }
    // With left 0 and right 10, dragging the left grip to 15 leaves 15 and 10, reordered to 10 and
    // 15.
    return utility::orientedRectF(r.topLeft(), r.bottomRight());
}
