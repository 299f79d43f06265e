#include "scene/bandaselezione.h"

#include "core/globaliunit.h"
#include "scene/indiceelementipiano.h"
#include "scene/itemsnelpunto.h"
#include "scene/limitifinestra.h"

#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPainterPath>

#include <algorithm>
#include <vector>

#ifdef TAVEM_BANDA_SELEZIONE
#include <QtWidgets/private/qgraphicsitem_p.h>
#include <QtWidgets/private/qgraphicsscene_p.h>
#include <QtWidgets/private/qgraphicsview_p.h>
#endif

namespace bandaSelezione {

namespace {
int g_finestreDiQt = 0;
}

FinestraDiQt::FinestraDiQt()
{
    ++g_finestreDiQt;
}

FinestraDiQt::~FinestraDiQt()
{
    --g_finestreDiQt;
}

#ifdef TAVEM_BANDA_SELEZIONE
namespace {

struct Ricerca {
    const QPainterPath& area;
    Qt::ItemSelectionMode modo;
    const QTransform& dispositivo;
    // The area's bounds, where the floors' indexes are asked.
    QRectF rettangolo;
    // The floors' elements that hold selected items: their grips may stand outside the
    // element's filed bounds.
    std::vector<QGraphicsItem*> conSelezionati;
    QList<QGraphicsItem*> trovati;
};

bool contenere(Qt::ItemSelectionMode modo)
{
    return modo == Qt::ContainsItemShape || modo == Qt::ContainsItemBoundingRect;
}

bool perForma(Qt::ItemSelectionMode modo)
{
    return modo == Qt::ContainsItemShape || modo == Qt::IntersectsItemShape;
}

// The scene's test of one item against a path, with the item's window bounds for its
// bounding rectangle.
bool incontra(const Ricerca& r, const QGraphicsItem* item)
{
    const QRectF propri = allargaLatiNulli(limitiFinestra(item));
    const QGraphicsItemPrivate* d = QGraphicsItemPrivate::get(item);
    if (d->itemIsUntransformable()) {
        const QTransform t = item->deviceTransform(r.dispositivo);
        const QPainterPath locale = (r.dispositivo * t.inverted()).map(r.area);
        bool tiene = contenere(r.modo) ? locale.contains(propri) : locale.intersects(propri);
        if (tiene && perForma(r.modo))
            tiene = item->collidesWithPath(locale, r.modo);
        return tiene;
    }
    const QTransform t = item->sceneTransform();
    const bool traslazione = t.type() <= QTransform::TxTranslate;
    const QRectF inScena = traslazione ? propri.translated(t.dx(), t.dy()) : t.mapRect(propri);
    bool tiene = contenere(r.modo) ? r.area.contains(inScena) : r.area.intersects(inScena);
    if (tiene && perForma(r.modo)) {
        const QPainterPath locale = traslazione ? r.area.translated(-t.dx(), -t.dy()) : t.inverted().map(r.area);
        tiene = item->collidesWithPath(locale, r.modo);
    }
    return tiene;
}

// The floor's elements the area may hold, in the floor's stacking order.
std::vector<QGraphicsItem*> candidati(Ricerca& r, QGraphicsItem* piano, IndiceElementiPiano& indice)
{
    std::vector<QGraphicsItem*> elementi = indice.elementiIn(r.rettangolo);
    for (QGraphicsItem* e : r.conSelezionati)
        if (e->parentItem() == piano && !indice.limiti(e).intersects(r.rettangolo))
            elementi.push_back(e);
    std::sort(elementi.begin(), elementi.end(), qt_notclosestLeaf);
    elementi.erase(std::unique(elementi.begin(), elementi.end()), elementi.end());
    return elementi;
}

void visita(Ricerca& r, QGraphicsItem* item, qreal opacitaPadre);

// Asked by the kind alone: a floor's index brought up to date first delivers the scene's
// pending reports, which a walk must not do for every item it meets.
bool unPiano(const QGraphicsItem* item)
{
    return item->type() == tipoItem(TYPE_PIANI);
}

void visitaFigli(Ricerca& r, const std::vector<QGraphicsItem*>& figli, std::size_t& i, bool dietro, bool trasparente,
                 qreal opacita)
{
    for (; i < figli.size(); ++i) {
        QGraphicsItem* figlio = figli[i];
        if (dietro && !(figlio->flags() & QGraphicsItem::ItemStacksBehindParent))
            break;
        if (trasparente && !(figlio->flags() & QGraphicsItem::ItemIgnoresParentOpacity))
            continue;
        visita(r, figlio, opacita);
    }
}

// The scene's walk of one item and its children in painting order; a floor's children
// are the ones its index finds.
void visita(Ricerca& r, QGraphicsItem* item, qreal opacitaPadre)
{
    QGraphicsItemPrivate* d = QGraphicsItemPrivate::get(item);
    if (!d->visible)
        return;
    const qreal opacita = d->combineOpacityFromParent(opacitaPadre);
    const bool trasparente = QGraphicsItemPrivate::isOpacityNull(opacita);
    const bool conFigli = !d->children.isEmpty();
    if (trasparente && (!conFigli || d->childrenCombineOpacity()))
        return;
    const bool ritaglia = item->flags()
                          & (QGraphicsItem::ItemClipsChildrenToShape | QGraphicsItem::ItemContainsChildrenInShape);
    bool tenuto = !trasparente;
    if (tenuto) {
        tenuto = incontra(r, item);
        if (!tenuto && (!conFigli || ritaglia))
            return;
    }
    std::vector<QGraphicsItem*> figli;
    if (conFigli) {
        if (IndiceElementiPiano* indice = unPiano(item) ? indiceDelPiano(item) : nullptr) {
            figli = candidati(r, item, *indice);
        } else {
            d->ensureSortedChildren();
            figli.assign(d->children.cbegin(), d->children.cend());
        }
    }
    std::size_t i = 0;
    visitaFigli(r, figli, i, true, trasparente, opacita);
    if (tenuto)
        r.trovati.append(item);
    visitaFigli(r, figli, i, false, trasparente, opacita);
}

// The child of a floor that holds `item`, or null.
QGraphicsItem* elementoDelPiano(QGraphicsItem* item)
{
    for (QGraphicsItem* su = item->parentItem(); su; item = su, su = su->parentItem())
        if (unPiano(su))
            return item;
    return nullptr;
}

} // namespace
#endif

bool disponibile()
{
#ifdef TAVEM_BANDA_SELEZIONE
    return true;
#else
    return false;
#endif
}

QList<QGraphicsItem*> itemsNellArea(QGraphicsScene& scena, const QPainterPath& area, Qt::ItemSelectionMode modo,
                                    const QTransform& dispositivo)
{
#ifdef TAVEM_BANDA_SELEZIONE
    Ricerca r{area, modo, dispositivo, allargaLatiNulli(area.controlPointRect()), {}, {}};
    auto* ds = static_cast<QGraphicsScenePrivate*>(QObjectPrivate::get(&scena));
    ds->ensureSortedTopLevelItems();
    const QList<QGraphicsItem*> cima = ds->topLevelItems;
    // The floors' indexes brought up to date at once, before the walk.
    for (QGraphicsItem* item : cima)
        if (unPiano(item))
            indiceDelPiano(item);
    // A copy, and not through selectedItems(), which drops the items no longer selected
    // from the scene's set, as Qt's window leaves it: a floor's index brought up to date
    // may ask for them.
    const QSet<QGraphicsItem*> selezionati = ds->selectedItems;
    for (QGraphicsItem* selezionato : selezionati)
        if (QGraphicsItem* e = selezionato->isSelected() ? elementoDelPiano(selezionato) : nullptr)
            r.conSelezionati.push_back(e);
    std::sort(r.conSelezionati.begin(), r.conSelezionati.end());
    r.conSelezionati.erase(std::unique(r.conSelezionati.begin(), r.conSelezionati.end()), r.conSelezionati.end());
    for (QGraphicsItem* item : cima)
        visita(r, item, 1.0);
    // Found in painting order, given topmost first.
    std::reverse(r.trovati.begin(), r.trovati.end());
    return r.trovati;
#else
    return scena.items(area, modo, Qt::DescendingOrder, dispositivo);
#endif
}

void selezionaArea(QGraphicsScene& scena, const QPainterPath& area, Qt::ItemSelectionOperation operazione,
                   Qt::ItemSelectionMode modo, const QTransform& dispositivo)
{
#ifdef TAVEM_BANDA_SELEZIONE
    auto* ds = static_cast<QGraphicsScenePrivate*>(QObjectPrivate::get(&scena));
    ds->selectionArea = area;
    QSet<QGraphicsItem*> daLasciare = ds->selectedItems;
    // One selectionChanged for the whole window, as the scene's own selection sends.
    ++ds->selectionChanging;
    bool cambiata = false;
    const QList<QGraphicsItem*> presi = itemsNellArea(scena, area, modo, dispositivo);
    for (QGraphicsItem* item : presi) {
        if (!(item->flags() & QGraphicsItem::ItemIsSelectable))
            continue;
        if (!item->isSelected())
            cambiata = true;
        daLasciare.remove(item);
        item->setSelected(true);
    }
    if (operazione == Qt::ReplaceSelection) {
        for (QGraphicsItem* item : std::as_const(daLasciare)) {
            item->setSelected(false);
            cambiata = true;
        }
    }
    --ds->selectionChanging;
    if (!ds->selectionChanging && cambiata)
        emit scena.selectionChanged();
#else
    scena.setSelectionArea(area, operazione, modo, dispositivo);
#endif
}

void muovi(QGraphicsView& vista, const QMouseEvent* evento, const std::function<void()>& base)
{
#ifdef TAVEM_BANDA_SELEZIONE
    auto* d = static_cast<QGraphicsViewPrivate*>(QObjectPrivate::get(&vista));
    QGraphicsScene* scena = vista.scene();
    if (g_finestreDiQt > 0 || vista.dragMode() != QGraphicsView::RubberBandDrag || !d->sceneInteractionAllowed
        || !d->rubberBanding || !scena
        || (d->mousePressViewPoint - evento->position().toPoint()).manhattanLength() < QApplication::startDragDistance()) {
        base();
        return;
    }
    QWidget* viewport = vista.viewport();
    const QGraphicsView::ViewportUpdateMode aggiorna = vista.viewportUpdateMode();
    auto ridipingi = [&] {
        if (aggiorna == QGraphicsView::FullViewportUpdate)
            d->updateAll();
        else if (aggiorna != QGraphicsView::NoViewportUpdate)
            viewport->update(d->rubberBandRegion(viewport, d->rubberBandRect));
    };
    if (!d->rubberBandRect.isEmpty())
        ridipingi();
    if (!evento->buttons()) {
        // The buttons were let go without a release reaching the view: the window ends.
        d->rubberBanding = false;
        if (!d->rubberBandRect.isNull()) {
            d->rubberBandRect = QRect();
            emit vista.rubberBandChanged(d->rubberBandRect, QPointF(), QPointF());
        }
        base();
        return;
    }
    const QRect prima = d->rubberBandRect;
    const QPoint premuto = vista.mapFromScene(d->mousePressScenePoint);
    const QPoint qui = evento->position().toPoint();
    d->rubberBandRect = QRect(qMin(premuto.x(), qui.x()), qMin(premuto.y(), qui.y()), qAbs(premuto.x() - qui.x()) + 1,
                              qAbs(premuto.y() - qui.y()) + 1);
    if (d->rubberBandRect != prima || d->lastRubberbandScenePoint != d->lastMouseMoveScenePoint) {
        d->lastRubberbandScenePoint = d->lastMouseMoveScenePoint;
        emit vista.rubberBandChanged(d->rubberBandRect, d->mousePressScenePoint, d->lastRubberbandScenePoint);
    }
    ridipingi();
    QPainterPath area;
    area.addPolygon(vista.mapToScene(d->rubberBandRect));
    area.closeSubpath();
    selezionaArea(*scena, area, d->rubberBandSelectionOperation, d->rubberBandSelectionMode, vista.viewportTransform());
    // The view's own move then finds no window to trace: the scene gets the move as before.
    d->rubberBanding = false;
    struct Ripristina {
        QGraphicsViewPrivate* d;
        ~Ripristina() { d->rubberBanding = true; }
    } ripristina{d};
    base();
#else
    Q_UNUSED(vista);
    Q_UNUSED(evento);
    base();
#endif
}

} // namespace bandaSelezione
