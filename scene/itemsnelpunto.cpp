#include "scene/itemsnelpunto.h"

#include "scene/scene.h"

#include <QGraphicsItem>
#include <QRectF>

namespace {
// A side of no width still meets what it touches: the scene's lookup widens it by this.
constexpr qreal kAllargaLatoNullo = 0.00001;
}

QList<QGraphicsItem*> itemsNelPunto(const Scene& scena, QPointF punto)
{
    // The snapping candidates hold the point in their shape; the scene's lookup also asks
    // that the bounds meet the unit square at the point.
    const QRectF unitario(punto, QSizeF(1, 1));
    QList<QGraphicsItem*> sotto = scena.itemsSottoPunto(punto);
    sotto.removeIf([&unitario](const QGraphicsItem* item) {
        QRectF r = item->boundingRect();
        if (r.width() == 0)
            r.adjust(-kAllargaLatoNullo, 0, kAllargaLatoNullo, 0);
        if (r.height() == 0)
            r.adjust(0, -kAllargaLatoNullo, 0, kAllargaLatoNullo);
        return !item->sceneTransform().mapRect(r).intersects(unitario);
    });
    return sotto;
}
