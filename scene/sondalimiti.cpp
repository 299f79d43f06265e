#include "scene/sondalimiti.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>

namespace {

// A probe that meets every item whose scene bounds meet its rectangle. Hidden items are
// left out before their bounds are made: the index hands them out too, and the undo
// history keeps every deleted element in the scene, hidden.
class SondaLimiti : public QGraphicsRectItem
{
public:
    using QGraphicsRectItem::QGraphicsRectItem;
    bool collidesWithItem(const QGraphicsItem* altro, Qt::ItemSelectionMode) const override
    {
        if (!altro->isVisible())
            return false;
        const QRectF a = rect();
        const QRectF b = altro->sceneBoundingRect();
        return b.left() <= a.right() && a.left() <= b.right() && b.top() <= a.bottom() && a.top() <= b.bottom();
    }
};

// A probe that meets nothing: the lookup runs for what it does first, filing the waiting
// items. Whatever the index hands out near its rectangle is turned down unmeasured.
class SondaCieca : public QGraphicsRectItem
{
public:
    using QGraphicsRectItem::QGraphicsRectItem;
    bool collidesWithItem(const QGraphicsItem*, Qt::ItemSelectionMode) const override { return false; }
};

// A point far beyond any drawing: the index hands out one corner's leaf there.
constexpr qreal kLontano = -1e15;

} // namespace

QList<QGraphicsItem*> itemsConLimitiNelQuadrato(const QGraphicsScene& scena, const QRectF& quadrato)
{
    SondaLimiti sonda(quadrato);
    sonda.setPen(Qt::NoPen);
    return scena.collidingItems(&sonda, Qt::IntersectsItemBoundingRect);
}

void archiviaItemInAttesa(const QGraphicsScene& scena)
{
    // Only the tree index keeps items waiting; without it a lookup walks every item.
    if (scena.itemIndexMethod() != QGraphicsScene::BspTreeIndex)
        return;
    // Every lookup by area files the waiting items first. A lookup through the scene's own
    // items() would walk each floor's whole tree.
    SondaCieca sonda(QRectF(kLontano, kLontano, 0, 0));
    sonda.setPen(Qt::NoPen);
    scena.collidingItems(&sonda, Qt::IntersectsItemBoundingRect);
}
