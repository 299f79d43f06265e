// A fill brush's transform read as an angle and two scales, and built back from them:
// the image and tile pages turn their brush without losing its size.
#ifndef TRASFORMAZIONEBRUSH_H
#define TRASFORMAZIONEBRUSH_H

#include <QTransform>
#include <QtMath>

namespace trasformazioneBrush {

struct Trasformazione {
    qreal angolo = 0; // degrees
    qreal sx = 1;
    qreal sy = 1;
};

inline Trasformazione scomponi(const QTransform& t)
{
    return {qRadiansToDegrees(qAtan2(t.m12(), t.m11())), qSqrt(t.m11() * t.m11() + t.m12() * t.m12()),
            qSqrt(t.m21() * t.m21() + t.m22() * t.m22())};
}

// The rotation by `angolo` degrees after the scales, with no translation.
inline QTransform componi(qreal angolo, qreal sx, qreal sy)
{
    return QTransform().rotate(angolo).scale(sx, sy);
}

} // namespace trasformazioneBrush

#endif // TRASFORMAZIONEBRUSH_H
