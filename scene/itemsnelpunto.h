// The items a click at a point meets, as the scene's own lookup items(punto) gives them
// (same items, topmost first) but through the scene's index, without walking every
// element of every floor.
#ifndef ITEMSNELPUNTO_H
#define ITEMSNELPUNTO_H

#include <QList>
#include <QPointF>
#include <QRectF>

class QGraphicsItem;
class Scene;

QList<QGraphicsItem*> itemsNelPunto(const Scene& scena, QPointF punto);

// A side of no width still meets what it touches: the scene's lookup widens it by this.
inline QRectF allargaLatiNulli(QRectF r)
{
    constexpr qreal kAllargaLatoNullo = 0.00001;
    if (r.width() == 0)
        r.adjust(-kAllargaLatoNullo, 0, kAllargaLatoNullo, 0);
    if (r.height() == 0)
        r.adjust(0, -kAllargaLatoNullo, 0, kAllargaLatoNullo);
    return r;
}

#endif // ITEMSNELPUNTO_H
