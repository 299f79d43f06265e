#include "scene/itemsnelpunto.h"

#include "elements/ctiposegrec.h"
#include "scene/scene.h"

#include <QGraphicsItem>
#include <QRectF>

QList<QGraphicsItem*> itemsNelPunto(const Scene& scena, QPointF punto)
{
    // The snapping candidates hold the point in their shape; the scene's lookup also asks
    // that the bounds meet the unit square at the point. A segment's pick band reaches past
    // its bounds, the bare outline, at every zoom: it is taken by its band alone.
    QList<QGraphicsItem*> sotto = scena.itemsSottoPunto(punto);
    sotto.removeIf([punto](const QGraphicsItem* item) { return !limitiAlPunto(*item, punto) && !bandaOltreLimiti(item); });
    return sotto;
}
