/*
 * Keeps the postponement as a flag in the item's own data, raised by rinvia and cleared by
 * assicura when it makes the labels.
 */
#include "elements/etichetterinviate.h"

#include "core/ctipielementi.h"

#include <QGraphicsItem>

namespace etichetteRinviate {

void rinvia(QGraphicsItem* item)
{
    if (item)
        item->setData(kChiave, true);
}

bool rinviate(const QGraphicsItem* item)
{
    return item && item->data(kChiave).toBool();
}

void assicura(CTipiElementi* elemento)
{
    QGraphicsItem* item = elemento ? elemento->graphicsItem() : nullptr;
    if (!rinviate(item))
        return;
    // Cleared first, so a nested assicura during addLabels returns at once.
    item->setData(kChiave, QVariant());
    elemento->addLabels();
}

} // namespace etichetteRinviate
