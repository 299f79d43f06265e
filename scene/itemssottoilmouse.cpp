#include "scene/itemssottoilmouse.h"

#include "scene/itemsnelpunto.h"
#include "scene/passaggiopiani.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainterPath>

namespace {

// Qt takes an item as wholly transparent below this opacity.
constexpr qreal kOpacitaNullaQt = 0.001;

bool ignoraTrasformazioni(const QGraphicsItem* item)
{
    for (const QGraphicsItem* su = item; su; su = su->parentItem())
        if (su->flags() & QGraphicsItem::ItemIgnoresTransformations)
            return true;
    return false;
}

// Whether the item's shape meets the scene rectangle, as Qt's lookup by rectangle tests it
// (bounds first, then the shape against the rectangle in the item's coordinates).
bool incontra(const QGraphicsItem* item, const QRectF& rettangolo, const QTransform& trasformazioneVista)
{
    const QRectF limiti = allargaLatiNulli(item->boundingRect());
    QPainterPath area;
    if (ignoraTrasformazioni(item)) {
        const QTransform verso = item->deviceTransform(trasformazioneVista);
        const QRectF nellItem = (trasformazioneVista * verso.inverted()).mapRect(rettangolo);
        if (!nellItem.intersects(limiti))
            return false;
        area.addRect(nellItem);
        return item->collidesWithPath(area, Qt::IntersectsItemShape);
    }
    const QTransform scena = item->sceneTransform();
    const bool traslazione = scena.type() <= QTransform::TxTranslate;
    const QRectF limitiScena = traslazione ? limiti.translated(scena.dx(), scena.dy()) : scena.mapRect(limiti);
    if (!rettangolo.intersects(limitiScena))
        return false;
    area.addRect(rettangolo);
    area = traslazione ? area.translated(-scena.dx(), -scena.dy()) : scena.inverted().map(area);
    return item->collidesWithPath(area, Qt::IntersectsItemShape);
}

// Whether Qt's walk of the item tree reaches the item and keeps it: every item on the way
// shown, no wholly transparent one passing its transparency on.
bool presoDalPercorso(const QGraphicsItem* item, const QRectF& rettangolo, const QTransform& trasformazioneVista)
{
    if (!item->isVisible() || item->effectiveOpacity() < kOpacitaNullaQt)
        return false;
    const QGraphicsItem* figlio = item;
    for (const QGraphicsItem* su = item->parentItem(); su; figlio = su, su = su->parentItem()) {
        if (!su->isVisible())
            return false;
        if (su->effectiveOpacity() < kOpacitaNullaQt && !(figlio->flags() & QGraphicsItem::ItemIgnoresParentOpacity))
            return false;
    }
    return incontra(item, rettangolo, trasformazioneVista);
}

} // namespace

std::optional<QList<QGraphicsItem*>> itemsSottoIlPixel(const QGraphicsScene& scena, const QGraphicsView& vista,
                                                        QPoint pixel)
{
    const QTransform trasformazione = vista.viewportTransform();
    if (!passaggioPiani::disponibile() || trasformazione.type() > QTransform::TxScale)
        return std::nullopt;
    const QRectF rettangolo = trasformazione.inverted().mapRect(QRectF(pixel, QSizeF(1, 1)));
    QList<QGraphicsItem*> sotto;
    for (QGraphicsItem* item : passaggioPiani::candidatiDellIndice(&scena, rettangolo)) {
        // A hidden item takes nothing under the pointer, nor do its children (a deleted
        // element, which holds them out of the index).
        if (!item->isVisible())
            continue;
        // A widget also counts its frame, which only Qt's own test knows; Qt's index leaves
        // out what an item clipping or holding its children has under it, which only its
        // walk finds. The plan has neither.
        if (item->isWidget()
            || item->flags() & (QGraphicsItem::ItemClipsChildrenToShape | QGraphicsItem::ItemContainsChildrenInShape))
            return std::nullopt;
        if (presoDalPercorso(item, rettangolo, trasformazione))
            sotto.append(item);
    }
    return sotto;
}

void preparaItemsSottoIlMouse(QGraphicsScene& scena, const QGraphicsSceneMouseEvent& event)
{
    QWidget* viewport = event.widget();
    const auto* vista = viewport ? qobject_cast<const QGraphicsView*>(viewport->parentWidget()) : nullptr;
    if (!vista)
        return;
    // The pixel Qt's dispatch takes: the event's screen position in the viewport.
    if (const auto sotto = itemsSottoIlPixel(scena, *vista, viewport->mapFromGlobal(event.screenPos())))
        passaggioPiani::impostaItemsSottoIlMouse(&scena, *sotto);
}
