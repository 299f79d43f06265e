#include "scene/pitturaelemento.h"

#include "core/rettangolointero.h"
#include "scene/passaggiopiani.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QPainterPath>

namespace pitturaElemento {

namespace {

// Below this opacity the scene paints nothing of an item.
constexpr qreal kOpacitaNulla = 0.001;

// Clipping to an item's shape, in the item's own coordinates.
void ritaglia(QPainter* painter, const QGraphicsItem* item, const QTransform& vista)
{
    painter->setWorldTransform(item->deviceTransform(vista));
    painter->setClipPath(item->shape(), Qt::IntersectClip);
}

void dipingiSoloLui(QPainter* painter, QGraphicsItem* item, const QTransform& vista, QWidget* widget,
                    bool ritagliaLui)
{
    painter->save();
    if (ritagliaLui)
        ritaglia(painter, item, vista);
    painter->setWorldTransform(item->deviceTransform(vista));
    painter->setOpacity(item->effectiveOpacity());
    const QStyleOptionGraphicsItem opzione = opzioneStile(item);
    item->paint(painter, &opzione, widget);
    painter->restore();
}

} // namespace

QStyleOptionGraphicsItem opzioneStile(const QGraphicsItem* item)
{
    QStyleOptionGraphicsItem opzione;
    const QRectF limiti = item->boundingRect();
    opzione.state = QStyle::State_None;
    // An element reaching past the int range (an arc through nearly aligned points) keeps
    // its real bounds as the exposed area; no element paints from the integer rectangle.
    opzione.rect = rettangoloIntero::arrotondato(limiti);
    opzione.exposedRect = limiti;
    if (item->isSelected())
        opzione.state |= QStyle::State_Selected;
    if (item->isEnabled())
        opzione.state |= QStyle::State_Enabled;
    if (item->hasFocus())
        opzione.state |= QStyle::State_HasFocus;
    if (passaggioPiani::sottoIlPuntatore(item))
        opzione.state |= QStyle::State_MouseOver;
    if (item->scene() && item->scene()->mouseGrabberItem() == item)
        opzione.state |= QStyle::State_Sunken;
    return opzione;
}

void dipingi(QPainter* painter, QGraphicsItem* item, const QTransform& vista, QWidget* widget)
{
    dipingi(painter, item, vista, widget, nullptr);
}

void dipingi(QPainter* painter, QGraphicsItem* item, const QTransform& vista, QWidget* widget, Salto salta)
{
    if (!item || !item->isVisible())
        return;
    const QGraphicsItem::GraphicsItemFlags flag = item->flags();
    const bool ritagliaFigli = flag & QGraphicsItem::ItemClipsChildrenToShape;
    // Sorted as the scene sorts them: stacked behind the parent first, then by z and by
    // the order they were added.
    const QList<QGraphicsItem*> figli = item->childItems();
    // Most elements have no children: their own paint saves and restores the state already.
    if (figli.isEmpty()) {
        if (!(flag & QGraphicsItem::ItemHasNoContents) && item->effectiveOpacity() >= kOpacitaNulla)
            dipingiSoloLui(painter, item, vista, widget,
                           (flag & QGraphicsItem::ItemClipsToShape) && !(flag & QGraphicsItem::ItemClipsChildrenToShape));
        return;
    }
    int i = 0;
    painter->save();
    if (ritagliaFigli && !figli.isEmpty())
        ritaglia(painter, item, vista);
    auto figlio = [&](QGraphicsItem* f) {
        if (!salta || !salta(f))
            dipingi(painter, f, vista, widget, salta);
    };
    for (; i < figli.size() && (figli.at(i)->flags() & QGraphicsItem::ItemStacksBehindParent); ++i)
        figlio(figli.at(i));
    if (!(flag & QGraphicsItem::ItemHasNoContents) && item->effectiveOpacity() >= kOpacitaNulla)
        dipingiSoloLui(painter, item, vista, widget, (flag & QGraphicsItem::ItemClipsToShape) && !ritagliaFigli);
    for (; i < figli.size(); ++i)
        figlio(figli.at(i));
    painter->restore();
}

} // namespace pitturaElemento
