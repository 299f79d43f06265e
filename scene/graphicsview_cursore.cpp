// The cursor after a release. Qt's view, once an item has taken a release with every button
// up, shows the cursor of the topmost item under the pointer that has one, and asks the scene
// for those items by walking every element of the floors there: on a large drawing a third
// of a second at each release. Here Qt's lookup walks past the floors, and the items under
// them come from the floors' indexes, tested as Qt tests them; the cursor shown is the one
// Qt's own lookup would show.
#include "scene/graphicsview.h"

#include "core/globaliunit.h"
#include "scene/itemssottoilmouse.h"
#include "scene/passaggiopiani.h"

#include <QGraphicsSceneMouseEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>

#include <vector>

GraphicsView* GraphicsView::dellEvento(const QGraphicsSceneMouseEvent* event)
{
    QWidget* viewport = event ? event->widget() : nullptr;
    return viewport ? qobject_cast<GraphicsView*>(viewport->parentWidget()) : nullptr;
}

void GraphicsView::rilascioConsegnato(bool accettato, Qt::MouseButtons pulsanti)
{
    // Qt's view looks for the cursor right after this, under these conditions.
    if (!m_rilascioInCorso || !accettato || pulsanti != Qt::NoButton || !viewport()->testAttribute(Qt::WA_SetCursor)
        || !passaggioPiani::disponibile() || !scene())
        return;
    std::vector<QGraphicsItem*> piani;
    for (QGraphicsItem* item : passaggioPiani::elementiDiPrimoLivello(scene()))
        if (eDiTipo(item, TYPE_PIANI))
            piani.push_back(item);
    if (!piani.empty())
        m_pianiFuoriDalCursore = std::make_unique<passaggioPiani::PianiSaltati>(piani);
}

void GraphicsView::rilascioConCursore(QMouseEvent* event)
{
    {
        const QScopedValueRollback<bool> inCorso(m_rilascioInCorso, true);
        QGraphicsView::mouseReleaseEvent(event);
    }
    if (!m_pianiFuoriDalCursore)
        return;
    m_pianiFuoriDalCursore.reset();
    // Qt found the topmost item with a cursor among those outside the floors; one under a
    // floor above it shows its cursor instead, as Qt's whole lookup would have found.
    const QPoint pixel = event->position().toPoint();
    const auto sotto = itemsSottoIlPixel(*scene(), *this, pixel);
    const QList<QGraphicsItem*> items = sotto ? *sotto : QGraphicsView::items(pixel);
    for (QGraphicsItem* item : items) {
        if (!item->isEnabled() || !item->hasCursor())
            continue;
        if (eDiTipo(item->topLevelItem(), TYPE_PIANI))
            passaggioPiani::cursoreDiItemNellaVista(this, item->cursor());
        return;
    }
}
