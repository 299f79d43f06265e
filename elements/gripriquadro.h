// The nine grips of the elements drawn in a box (the ellipse and the rectangle): one at
// the centre, one at the middle of each side, one at each corner.
#ifndef GRIPRIQUADRO_H
#define GRIPRIQUADRO_H

#include <QPointF>
#include <QRectF>

struct GripRiquadro {
    // Grip 0 at the centre, 1 to 4 at the middles of the sides, 5 to 8 at the corners.
    enum Grip {
        kGripCentro = 0, kGripSinistra, kGripDestra, kGripAlto, kGripBasso,
        kGripAltoSinistra, kGripAltoDestra, kGripBassoDestra, kGripBassoSinistra,
        kNumeroGrip
    };

    // `r` with the side or corner of grip `indice` moved to `p`, normalised: an edge dragged
    // past the opposite one flips the box rather than inverting it. The centre and any other
    // index leave the box where it is.
    static QRectF conGripSpostato(QRectF r, int indice, QPointF p);
};

#endif // GRIPRIQUADRO_H
