// Runs a change of an item's geometry without the item hearing of it.
#ifndef SENZANOTIFICHE_H
#define SENZANOTIFICHE_H

#include <QGraphicsItem>

// Runs `f` with the item's geometry-change notification off, then puts it back as it was:
// moves made by the item's own code must not come back to it as user moves.
template <typename F>
void senzaNotifiche(QGraphicsItem* item, F f)
{
    const bool notifica = item->flags() & QGraphicsItem::ItemSendsGeometryChanges;
    item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    f();
    item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, notifica);
}

#endif // SENZANOTIFICHE_H
