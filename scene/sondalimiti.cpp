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

// A point far beyond any drawing: a lookup there finds next to nothing.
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
    // Every lookup by area files the waiting items first; this one's area holds nothing.
    // A lookup through the scene's own items() would walk each floor's whole tree.
    itemsConLimitiNelQuadrato(scena, QRectF(kLontano, kLontano, 0, 0));
}
