#include "core/calcstatic.h"

#include "core/xgeometriaunit.h"

#include <QLineF>
#include <QtMath>

#include <cmath>

namespace {
// Below this the centre and a point share their x: the point is straight above or below.
constexpr qreal kVerticaleArco = 1e-12;
// A point this close to the line of the other two leaves no arc worth the name, and the
// perpendiculars' crossing would be rounding noise.
constexpr qreal kCollineari = kZeroExt6;

// The angle (degrees, counter-clockwise with y up, in [0, 360)) of p seen from the centre.
double angoloDalCentro(const QPointF& centro, const QPointF& p)
{
    if (std::abs(centro.x() - p.x()) <= kVerticaleArco)
        return centro.y() - p.y() > 0 ? 90.0 : 270.0;
    double a = -qRadiansToDegrees(std::atan((centro.y() - p.y()) / (centro.x() - p.x())));
    if (p.x() - centro.x() < 0)
        a += 180.0;
    if (a < 0)
        a += 360.0;
    return a;
}
}

qreal calcStatic::Distanza(const qreal& X1, const qreal& Y1, const qreal& X2, const qreal& Y2)
{
    return std::sqrt((Y2 - Y1) * (Y2 - Y1) + (X2 - X1) * (X2 - X1));
}

void calcStatic::PolarCart(const qreal& XOr, const qreal& YOr, const qreal& Azimut,
                           const qreal& Dist, qreal& XP, qreal& YP)
{
    XP = XOr + Dist * std::cos(Azimut);
    YP = YOr + Dist * std::sin(Azimut);
}

int calcStatic::sgn(double v)
{
    if (v < 0)
        return -1;
    if (v > 0)
        return 1;
    return 0;
}

int Segno(double v)
{
    return calcStatic::sgn(v);
}

bool calcStatic::CalcolaArco3Pt(QPointF p1, QPointF p2, QPointF p3, QPointF& PC, double& R,
                                double& AngInizio, double& AngAmpiezza)
{
    // Coincident points would still give perpendiculars (of a zero-length chord) that
    // meet somewhere: refuse them explicitly, like points in line.
    if (PuntiUgualiDbl(p1, p2) || PuntiUgualiDbl(p2, p3) || PuntiUgualiDbl(p1, p3))
        return false;
    if (DistanzaPtRettaDbl(p3, QLineF(p1, p2)) <= kCollineari)
        return false;

    const QLineF seg1(p1, p2);
    const QLineF seg2(p2, p3);
    QPointF bar1, bar2;
    BaricentroSegDbl(seg1, bar1);
    BaricentroSegDbl(seg2, bar2);
    QLineF perp1, perp2;
    RettaPerpendicolareDbl(bar1, seg1, perp1);
    RettaPerpendicolareDbl(bar2, seg2, perp2);
    QPointF centro;
    if (!IntersezioneRettaDbl(perp1, perp2, centro))
        return false;

    PC = centro;
    R = DistanzaPtPtDbl(p1, centro);

    const double a1 = angoloDalCentro(centro, p1);
    double a2 = angoloDalCentro(centro, p2);
    double a3 = angoloDalCentro(centro, p3);
    if (a1 > a2)
        a2 += 360.0;
    if (a1 > a3)
        a3 += 360.0;
    AngAmpiezza = a2 - a1;
    if (a2 < a3) // p3 is not on the counter-clockwise way from p1 to p2
        AngAmpiezza = a2 - a1 - 360.0;
    AngInizio = a1;
    return true;
}
