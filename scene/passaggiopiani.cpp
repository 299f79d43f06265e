#include "scene/passaggiopiani.h"

#include <algorithm>

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGraphicsItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>

#ifdef TAVEM_PASSAGGIO_PIANI
#include <QtWidgets/private/qgraphicsitem_p.h>
#include <QtWidgets/private/qgraphicsscene_p.h>
#include <QtWidgets/private/qgraphicssceneindex_p.h>
#include <QtWidgets/private/qgraphicsview_p.h>
#include <QtWidgets/private/qwidget_p.h>
#endif

namespace passaggioPiani {

bool disponibile()
{
#ifdef TAVEM_PASSAGGIO_PIANI
    return true;
#else
    return false;
#endif
}

PianiSaltati::PianiSaltati(const std::vector<QGraphicsItem*>& piani)
{
#ifdef TAVEM_PASSAGGIO_PIANI
    m_saltati.reserve(piani.size());
    for (QGraphicsItem* piano : piani) {
        QGraphicsItemPrivate* d = QGraphicsItemPrivate::get(piano);
        if (d->visible) {
            d->visible = 0;
            m_saltati.push_back(piano);
        }
    }
#else
    Q_UNUSED(piani);
#endif
}

PianiSaltati::~PianiSaltati()
{
#ifdef TAVEM_PASSAGGIO_PIANI
    for (QGraphicsItem* piano : m_saltati)
        QGraphicsItemPrivate::get(piano)->visible = 1;
#endif
}

PrimoLivelloSenzaIndice::PrimoLivelloSenzaIndice(QGraphicsScene* scena)
{
#ifdef TAVEM_PASSAGGIO_PIANI
    // The walk asks the index for the area only when the scene has one: without, it is
    // handed the sorted top-level items at once.
    if (!scena)
        return;
    auto* d = static_cast<QGraphicsScenePrivate*>(QObjectPrivate::get(scena));
    m_scena = scena;
    m_metodo = int(d->indexMethod);
    d->indexMethod = QGraphicsScene::NoIndex;
#else
    Q_UNUSED(scena);
#endif
}

PrimoLivelloSenzaIndice::~PrimoLivelloSenzaIndice()
{
#ifdef TAVEM_PASSAGGIO_PIANI
    if (m_scena)
        static_cast<QGraphicsScenePrivate*>(QObjectPrivate::get(m_scena))->indexMethod =
            QGraphicsScene::ItemIndexMethod(m_metodo);
#endif
}

int ordineTraFratelli(const QGraphicsItem* item)
{
#ifdef TAVEM_PASSAGGIO_PIANI
    return QGraphicsItemPrivate::get(item)->siblingIndex;
#else
    Q_UNUSED(item);
    return 0;
#endif
}

PostoTraFratelli postoTraFratelli(const QGraphicsItem* item)
{
    return {!(item->flags() & QGraphicsItem::ItemStacksBehindParent), item->zValue(), ordineTraFratelli(item)};
}

bool ordinaComeIFigli(QList<QGraphicsItem*>& fratelli)
{
#ifdef TAVEM_PASSAGGIO_PIANI
    std::sort(fratelli.begin(), fratelli.end(), qt_notclosestLeaf);
    return true;
#else
    Q_UNUSED(fratelli);
    return false;
#endif
}

bool cambiInAttesa(QGraphicsScene* scena)
{
#ifdef TAVEM_PASSAGGIO_PIANI
    if (!scena)
        return false;
    const auto* d = static_cast<const QGraphicsScenePrivate*>(QObjectPrivate::get(scena));
    return d->processDirtyItemsEmitted || d->calledEmitUpdated;
#else
    Q_UNUSED(scena);
    return false;
#endif
}

bool conCambiInSospeso(const QGraphicsItem* item)
{
#ifdef TAVEM_PASSAGGIO_PIANI
    const QGraphicsItemPrivate* d = QGraphicsItemPrivate::get(item);
    return d->dirty || d->dirtyChildren || d->dirtySceneTransform || d->geometryChanged
        || d->paintedViewBoundingRectsNeedRepaint;
#else
    Q_UNUSED(item);
    return true;
#endif
}

bool consegnaCambiInAttesa(QGraphicsScene* scena)
{
#ifdef TAVEM_PASSAGGIO_PIANI
    if (!scena)
        return true;
    const auto* d = static_cast<const QGraphicsScenePrivate*>(QObjectPrivate::get(scena));
    if (!d->hasSceneRect)
        return !cambiInAttesa(scena);
    // The scene's own slots, called as its queued calls would call them: those calls still
    // come, and find nothing left to do. The floors read Qt's marks under them before each
    // event of the scene, since processing clears them: an empty event lets them read now.
    QEvent primaDelleConsegne(QEvent::None);
    QCoreApplication::sendEvent(scena, &primaDelleConsegne);
    if (d->processDirtyItemsEmitted)
        QMetaObject::invokeMethod(scena, "_q_processDirtyItems", Qt::DirectConnection);
    if (d->calledEmitUpdated)
        QMetaObject::invokeMethod(scena, "_q_emitUpdated", Qt::DirectConnection);
    return !cambiInAttesa(scena);
#else
    return !cambiInAttesa(scena);
#endif
}

bool sottoIlPuntatore(const QGraphicsItem* item)
{
#ifdef TAVEM_PASSAGGIO_PIANI
    QGraphicsScene* scena = item ? item->scene() : nullptr;
    if (!scena)
        return false;
    const auto* d = static_cast<const QGraphicsScenePrivate*>(QObjectPrivate::get(scena));
    return d->hoverItems.contains(const_cast<QGraphicsItem*>(item));
#else
    return item && item->isUnderMouse();
#endif
}

bool dipintoAltrove(const QWidget* widget)
{
#ifdef TAVEM_PASSAGGIO_PIANI
    // A screen frame goes to the window's backing store, an image; a grab to a pixmap.
    const QPaintDevice* verso = widget ? QWidgetPrivate::get(widget)->redirected(nullptr) : nullptr;
    return verso && verso->devType() == QInternal::Pixmap;
#else
    Q_UNUSED(widget);
    return false;
#endif
}

void impostaZNelloStessoOrdine(QGraphicsItem* item, qreal z)
{
#ifdef TAVEM_PASSAGGIO_PIANI
    // What setZValue does besides: the siblings' order (unchanged here), the scene index's
    // sort cache (never enabled in Qt 6) and the repaint. No element follows z changes.
    QGraphicsItemPrivate::get(item)->z = z;
#else
    item->setZValue(z);
#endif
}

QList<QGraphicsItem*> elementiDiPrimoLivello(const QGraphicsScene* scena)
{
    if (!scena)
        return {};
#ifdef TAVEM_PASSAGGIO_PIANI
    return static_cast<const QGraphicsScenePrivate*>(QObjectPrivate::get(scena))->topLevelItems;
#else
    QList<QGraphicsItem*> primi = scena->items(Qt::SortOrder(-1));
    primi.removeIf([](const QGraphicsItem* item) { return item->parentItem() != nullptr; });
    return primi;
#endif
}

bool attivazioneDaiPrimiLivelli(QGraphicsScene& scena, QEvent* evento)
{
#ifdef TAVEM_PASSAGGIO_PIANI
    auto* d = static_cast<QGraphicsScenePrivate*>(QObjectPrivate::get(&scena));
    if (evento->type() == QEvent::WindowActivate) {
        if (d->activationRefCount != 0 || d->lastActivePanel || (d->tabFocusFirst && d->tabFocusFirst->isPanel()))
            return false;
        ++d->activationRefCount;
    } else if (evento->type() == QEvent::WindowDeactivate) {
        if (d->activationRefCount != 1 || d->activePanel)
            return false;
        --d->activationRefCount;
    } else {
        return false;
    }
    // Topmost first, as Qt's list of every item gives them; a copy, since an item told may
    // add or remove items.
    d->ensureSortedTopLevelItems();
    const QList<QGraphicsItem*> primi = d->topLevelItems;
    QEvent inoltrato(evento->type());
    for (auto it = primi.crbegin(); it != primi.crend(); ++it)
        if ((*it)->isVisible() && !(*it)->isPanel())
            scena.sendEvent(*it, &inoltrato);
    return true;
#else
    Q_UNUSED(scena);
    Q_UNUSED(evento);
    return false;
#endif
}

std::vector<QGraphicsItem*> selezionati(const QGraphicsScene* scena)
{
    if (!scena)
        return {};
#ifdef TAVEM_PASSAGGIO_PIANI
    // The set keeps items let go until selectedItems() next drops them.
    const auto* d = static_cast<const QGraphicsScenePrivate*>(QObjectPrivate::get(scena));
    std::vector<QGraphicsItem*> scelti;
    scelti.reserve(std::size_t(d->selectedItems.size()));
    for (QGraphicsItem* item : d->selectedItems)
        if (item->isSelected())
            scelti.push_back(item);
    return scelti;
#else
    const QList<QGraphicsItem*> scelti = scena->selectedItems();
    return {scelti.cbegin(), scelti.cend()};
#endif
}

QList<QGraphicsItem*> candidatiDellIndice(const QGraphicsScene* scena, const QRectF& rettangolo)
{
    if (!scena)
        return {};
#ifdef TAVEM_PASSAGGIO_PIANI
    const auto* d = static_cast<const QGraphicsScenePrivate*>(QObjectPrivate::get(scena));
    if (d->index)
        return d->index->estimateItems(rettangolo, Qt::DescendingOrder);
#endif
    return scena->items(rettangolo, Qt::IntersectsItemBoundingRect, Qt::DescendingOrder);
}

#ifdef TAVEM_PASSAGGIO_PIANI
namespace {

// Stands for "nothing under the pointer" in the dispatch's list, which Qt fills again
// when it finds it empty: it takes no button, no hover, no focus and has no cursor. It
// belongs to no scene and lives as long as the program.
QGraphicsItem* nienteSottoIlMouse()
{
    static QGraphicsItem* const niente = [] {
        auto* item = new QGraphicsRectItem;
        item->setAcceptedMouseButtons(Qt::NoButton);
        item->setAcceptHoverEvents(false);
        item->setVisible(false);
        return item;
    }();
    return niente;
}

} // namespace
#endif

void impostaItemsSottoIlMouse(QGraphicsScene* scena, const QList<QGraphicsItem*>& items)
{
#ifdef TAVEM_PASSAGGIO_PIANI
    if (!scena)
        return;
    auto* d = static_cast<QGraphicsScenePrivate*>(QObjectPrivate::get(scena));
    d->cachedItemsUnderMouse = items.isEmpty() ? QList<QGraphicsItem*>{nienteSottoIlMouse()} : items;
#else
    Q_UNUSED(scena);
    Q_UNUSED(items);
#endif
}

SenzaPassaggioDiQt::SenzaPassaggioDiQt(QGraphicsScene* scena)
{
#ifdef TAVEM_PASSAGGIO_PIANI
    // The flag Qt clears for good once any item takes hover events; set for the guard's
    // length, it makes the dispatch return at once. An item taking hover events meanwhile
    // clears it again, which the end leaves as it is.
    auto* d = scena ? static_cast<QGraphicsScenePrivate*>(QObjectPrivate::get(scena)) : nullptr;
    if (d && !d->allItemsIgnoreHoverEvents) {
        d->allItemsIgnoreHoverEvents = 1;
        m_scena = scena;
    }
#else
    Q_UNUSED(scena);
#endif
}

SenzaPassaggioDiQt::~SenzaPassaggioDiQt()
{
#ifdef TAVEM_PASSAGGIO_PIANI
    if (m_scena)
        static_cast<QGraphicsScenePrivate*>(QObjectPrivate::get(m_scena))->allItemsIgnoreHoverEvents = 0;
#endif
}

void cursoreDiItemNellaVista(QGraphicsView* vista, const QCursor& cursore)
{
    if (!vista)
        return;
#ifdef TAVEM_PASSAGGIO_PIANI
    static_cast<QGraphicsViewPrivate*>(QObjectPrivate::get(vista))->_q_setViewportCursor(cursore);
#else
    vista->viewport()->setCursor(cursore);
#endif
}

} // namespace passaggioPiani
