/*
 * Picks the corner by testing the camera as level, then vertical, then oblique, offsetting by half
 * the framed size.
 */
#include "app/copiavista3d.h"

#include <QtMath>

QPointF copiaVista3D::angoloInAlto(const QVector3D& occhio, const QVector3D& osservato, qreal larghezza,
                                   qreal altezza)
{
    const qreal mezzaL = larghezza / 2;
    const qreal mezzaH = altezza / 2;
    if (occhio.z() == osservato.z()) {
        const qreal x = occhio.x() == osservato.x() ? occhio.x() - mezzaL : -mezzaL;
        // Height 200 and eye z 150 give -100 - 150 = -250, putting the image's middle at -150.
        return QPointF(x, -mezzaH - occhio.z());
    }
    if (qAbs(occhio.x() - osservato.x()) < kToleranzaVerticale && qAbs(occhio.y() - osservato.y()) < kToleranzaVerticale)
        return QPointF(occhio.x() - mezzaL, occhio.y() - mezzaH);
    return QPointF(-mezzaL, -mezzaH);
}
