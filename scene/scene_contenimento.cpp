// Which items of the plan lie inside a container outline: the lasso selection and the
// select-included command ask it.
#include "scene/scene.h"

#include "core/globaliunit.h"

#include <QGraphicsPolygonItem>
#include <QPainterPath>

QList<QGraphicsItem*> Scene::myCollideItems(QGraphicsItem* container)
{
    QList<QGraphicsItem*> dentro;
    if (!container)
        return dentro;
    // A polygon contains by its area, whatever its outline's stroke or fill.
    QPainterPath forma;
    if (const auto* poligono = dynamic_cast<const QGraphicsPolygonItem*>(container)) {
        forma.addPolygon(poligono->polygon());
        forma.closeSubpath();
    } else {
        forma = container->shape();
    }
    const QPainterPath contorno = container->mapToScene(forma);
    // Only what the index finds under the container's bounds can lie inside it: walking
    // every item of a large drawing would cost far more than the test itself.
    const QList<QGraphicsItem*> candidati =
        items(contorno.boundingRect(), Qt::IntersectsItemBoundingRect, Qt::DescendingOrder);
    dentro.reserve(candidati.size());
    for (QGraphicsItem* item : candidati) {
        if (item == container)
            continue;
        bool haGrip = false;
        bool tutti = true;
        const auto figli = item->childItems();
        for (QGraphicsItem* figlio : figli) {
            if (figlio->type() != tipoItem(TYPE_HANDLE))
                continue;
            haGrip = true;
            if (!contorno.intersects(figlio->mapToScene(figlio->shape()))) {
                tutti = false;
                break;
            }
        }
        if (haGrip) {
            if (tutti)
                dentro.append(item);
            continue;
        }
        // An item without grips (its grips are made at its first selection, or it has
        // none) is judged by its own outline, wherever its children lie.
        if (item->parentItem() && contorno.contains(item->sceneBoundingRect()))
            dentro.append(item);
    }
    return dentro;
}
