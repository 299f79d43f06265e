/*
 * Turns four points into a shift, angle and scale, leaving valida false for degenerate lines.
 */
#include "scene/rototraslazionequattropunti.h"

#include <QLineF>

namespace {
// Below this length (centimetres) two clicks are one point.
constexpr qreal kLunghezzaMinima = 1e-9;
}

Rototraslazione rototraslazioneDaQuattroPunti(QPointF p1, QPointF p2, QPointF p3, QPointF p4, bool scalata)
{
    Rototraslazione r;
    const QLineF primo(p2, p1);
    const QLineF secondo(p3, p4);
    if (primo.length() <= kLunghezzaMinima || secondo.length() <= kLunghezzaMinima)
        return r;
    // primo runs backwards, from p2 to p1, hence the 180. Counter-clockwise is positive,
    // unnormalised: parallel lines give -360.
    r.angolo = -(secondo.angleTo(primo) + 180);
    r.scala = scalata ? secondo.length() / primo.length() : 1;
    r.centro = p3;
    r.spostamento = p3 - p1;
    r.valida = true;
    return r;
}
