// Which items of the plan lie inside a container outline: the lasso selection and the
// select-included command ask it.
#include "scene/scene.h"

#include "core/globaliunit.h"

#include <QPainterPath>

QList<QGraphicsItem*> Scene::myCollideItems(QGraphicsItem* container)
{
    QList<QGraphicsItem*> dentro;
    if (!container)
        return dentro;
    const QPainterPath contorno = container->mapToScene(container->shape());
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
        if (item->parentItem() && contorno.contains(item->mapToScene(item->shape())))
            dentro.append(item);
    }
    return dentro;
}
