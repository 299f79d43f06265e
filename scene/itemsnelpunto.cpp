#include "scene/itemsnelpunto.h"

#include "scene/scene.h"

#include <QGraphicsItem>
#include <QRectF>

QList<QGraphicsItem*> itemsNelPunto(const Scene& scena, QPointF punto)
{
    // The snapping candidates hold the point in their shape; the scene's lookup also asks
    // that the bounds meet the unit square at the point. Zoomed out past the zoom the
    // segments' bounds were made for, a segment's band holding the point reaches past them.
    const QRectF unitario(punto, QSizeF(1, 1));
    QList<QGraphicsItem*> sotto = scena.itemsSottoPunto(punto);
    sotto.removeIf([&scena, &unitario](const QGraphicsItem* item) {
        return !scena.bandaOltreLimiti(item)
            && !item->sceneTransform().mapRect(allargaLatiNulli(item->boundingRect())).intersects(unitario);
    });
    return sotto;
}
