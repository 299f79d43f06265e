#include "core/trasformazioneblocco.h"

#include <QtMath>

QTransform trasformazioneBlocco(const QTransform& blocco)
{
    const qreal angolo = qRadiansToDegrees(qAtan2(blocco.m12(), blocco.m11()));
    const qreal scalaX = qSqrt(blocco.m11() * blocco.m11() + blocco.m12() * blocco.m12());
    qreal scalaY = qSqrt(blocco.m21() * blocco.m21() + blocco.m22() * blocco.m22());
    // Lengths alone would turn a mirrored drawing by half a turn instead.
    if (blocco.determinant() < 0)
        scalaY = -scalaY;
    QTransform risultato;
    risultato.rotate(angolo);
    risultato.scale(scalaX, scalaY);
    return risultato;
}
