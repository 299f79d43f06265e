// The items a click at a point meets, as the scene's own lookup items(punto) gives them
// (same items, topmost first) but through the scene's index, without walking every
// element of every floor.
#ifndef ITEMSNELPUNTO_H
#define ITEMSNELPUNTO_H

#include <QGraphicsItem>
#include <QList>
#include <QPointF>
#include <QRectF>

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

// Whether the scene's lookup at `punto` meets the item by its bounds: they must meet the
// unit square at the point (a side of no width widened).
inline bool limitiAlPunto(const QGraphicsItem& item, QPointF punto)
{
    return item.sceneTransform().mapRect(allargaLatiNulli(item.boundingRect())).intersects(QRectF(punto, QSizeF(1, 1)));
}

#endif // ITEMSNELPUNTO_H
