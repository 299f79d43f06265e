// Static helpers for circular arcs: the arc through three clicked points, the
// polar-to-cartesian step of the outline builders, a distance and the sign of a number.
#ifndef CALCSTATIC_H
#define CALCSTATIC_H

#include "core/globaliunit.h"

#include <QPointF>

class calcStatic
{
public:
    calcStatic() = default;

    static qreal Distanza(const qreal& X1, const qreal& Y1, const qreal& X2, const qreal& Y2);
    // Azimut in radians, no y flip.
    static void PolarCart(const qreal& XOr, const qreal& YOr, const qreal& Azimut, const qreal& Dist,
                          qreal& XP, qreal& YP);
    // -1, 0 or 1.
    static int sgn(double v);

    // The arc from p1 to p2 through p3: centre, radius, start angle and signed sweep in
    // degrees (counter-clockwise with y up; negative when the arc runs clockwise).
    // False, with nothing written, when the points are collinear or two coincide.
    static bool CalcolaArco3Pt(QPointF p1, QPointF p2, QPointF p3, QPointF& PC, double& R,
                               double& AngInizio, double& AngAmpiezza);
};

// The same as calcStatic::sgn.
int Segno(double v);

#endif // CALCSTATIC_H
