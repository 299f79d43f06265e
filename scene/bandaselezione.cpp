#include "scene/bandaselezione.h"

#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "scene/campigrip.h"
#include "scene/indiceelementipiano.h"
#include "scene/itemsnelpunto.h"
#include "scene/limitifinestra.h"
#include "scene/passaggiopiani.h"
#include "scene/recthandle.h"
#include "scene/scene.h"

#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QPainterPath>

#include <QHash>
#include <QSet>

#include <algorithm>
#include <iterator>
#include <optional>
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

// What a window held at its last move while it is dragged: the items it held stay held by
// a window that covers that one (containment and crossing only grow with the area), so
// each move tests only what it may newly hold, not what the window held already.
struct Tenuti {
    const QGraphicsScene* scena = nullptr;
    Qt::ItemSelectionMode modo = Qt::ContainsItemShape;
    QTransform dispositivo;
    QRectF area;
    // Each item held with the window bounds it had then: an item that changed since (a
    // dimension whose labels a selection made) is tested again.
    QHash<const QGraphicsItem*, QRectF> items;
    // A floor's element whose whole subtree the window held, with what it found there in
    // painting order: while the element, its children and their bounds stay as they were,
    // a covering window finds the same there, and its grips and labels need no new look.
    struct Sottoalbero {
        QRectF limiti;
        QRectF limitiFigli;
        qsizetype figli = 0;
        qreal opacitaPadre = 1;
        qreal opacita = 1;
        QList<QGraphicsItem*> trovati;
    };
    QHash<const QGraphicsItem*, Sottoalbero> sottoalberi;

    void svuota()
    {
        scena = nullptr;
        items.clear();
        sottoalberi.clear();
    }
};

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
    // For a selection: the items that cannot be selected are left out of what is found,
    // and the floors' elements that neither can be nor hold children are not even tested.
    bool soloSelezionabili = false;
    // For a selection once the scene's grips take none until the next press: the grips not
    // selected already are left out untested, as each would refuse.
    bool gripChiusi = false;
    // The items a covered window held; null when every item is tested.
    Tenuti* tenuti = nullptr;
    // The items tested that the window does not hold, so far.
    int mancati = 0;
};

// The area as a rectangle square to the scene, when it is one: its corners as they are,
// which the area's control rectangle would round through its width and height.
bool rettangoloDi(const QPainterPath& area, QRectF& rettangolo)
{
    if (area.elementCount() < 4)
        return false;
    qreal sinistra = area.elementAt(0).x, destra = sinistra, sopra = area.elementAt(0).y, sotto = sopra;
    for (int i = 1; i < area.elementCount(); ++i) {
        const QPainterPath::Element e = area.elementAt(i);
        sinistra = std::min(sinistra, e.x);
        destra = std::max(destra, e.x);
        sopra = std::min(sopra, e.y);
        sotto = std::max(sotto, e.y);
    }
    for (int i = 0; i < area.elementCount(); ++i) {
        const QPainterPath::Element e = area.elementAt(i);
        if ((e.x != sinistra && e.x != destra) || (e.y != sopra && e.y != sotto))
            return false;
    }
    rettangolo.setCoords(sinistra, sopra, destra, sotto);
    return true;
}

bool selezionabile(const QGraphicsItem* item)
{
    return item->flags() & QGraphicsItem::ItemIsSelectable;
}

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

// What a held item is known by: its window bounds where the scene has them.
QRectF limitiInScena(const QGraphicsItem* item)
{
    return item->sceneTransform().mapRect(limitiFinestra(item));
}

// The floor's elements the area may hold, in the floor's stacking order.
std::vector<QGraphicsItem*> candidati(Ricerca& r, QGraphicsItem* piano, IndiceElementiPiano& indice)
{
    std::vector<QGraphicsItem*> elementi = indice.elementiIn(r.rettangolo);
    if (r.soloSelezionabili)
        elementi.erase(std::remove_if(elementi.begin(), elementi.end(),
                                      [](const QGraphicsItem* e) {
                                          return !selezionabile(e) && QGraphicsItemPrivate::get(e)->children.isEmpty();
                                      }),
                       elementi.end());
    for (QGraphicsItem* e : r.conSelezionati)
        if (e->parentItem() == piano && !indice.limiti(e).intersects(r.rettangolo))
            elementi.push_back(e);
    // By keys read once an element: Qt's comparison reads two items at every step, a cache
    // miss or two each on a large floor. An element found twice has its key twice, side by side.
    std::vector<std::pair<passaggioPiani::PostoTraFratelli, QGraphicsItem*>> chiavi;
    chiavi.reserve(elementi.size());
    for (QGraphicsItem* e : elementi)
        chiavi.emplace_back(passaggioPiani::postoTraFratelli(e), e);
    std::sort(chiavi.begin(), chiavi.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    elementi.clear();
    for (const auto& [posto, e] : chiavi)
        if (elementi.empty() || elementi.back() != e)
            elementi.push_back(e);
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

// `limitiNoti`: the item's window bounds in the scene when the caller has them already.
void visitaItem(Ricerca& r, QGraphicsItem* item, qreal opacitaPadre, const QRectF* limitiNoti = nullptr);

// What the window held under a floor's element at an earlier move, when it holds the same
// now: null when the subtree must be walked.
const Tenuti::Sottoalbero* sottoalberoTenuto(const Ricerca& r, const QGraphicsItem* elemento, const QRectF& limiti,
                                             qreal opacitaPadre)
{
    const auto voce = r.tenuti->sottoalberi.constFind(elemento);
    if (voce == r.tenuti->sottoalberi.cend())
        return nullptr;
    const QGraphicsItemPrivate* d = QGraphicsItemPrivate::get(elemento);
    if (voce->figli != d->children.size() || voce->limiti != limiti || voce->opacitaPadre != opacitaPadre
        || voce->opacita != d->opacity || voce->limitiFigli != elemento->childrenBoundingRect())
        return nullptr;
    return &*voce;
}

// The scene's walk of one item and its children in painting order; a floor's children
// are the ones its index finds. A floor's element that a covered window held whole, with
// everything under it, is found again without a walk.
void visita(Ricerca& r, QGraphicsItem* item, qreal opacitaPadre)
{
    const QGraphicsItemPrivate* d = QGraphicsItemPrivate::get(item);
    if (!r.tenuti || !d->parent || !unPiano(d->parent)) {
        visitaItem(r, item, opacitaPadre);
        return;
    }
    const QRectF limiti = limitiInScena(item);
    if (const Tenuti::Sottoalbero* tenuto = sottoalberoTenuto(r, item, limiti, opacitaPadre)) {
        r.trovati.append(tenuto->trovati);
        return;
    }
    const qsizetype inizio = r.trovati.size();
    const int mancatiPrima = r.mancati;
    visitaItem(r, item, opacitaPadre, &limiti);
    const auto tenuto = r.tenuti->items.constFind(item);
    if (r.mancati != mancatiPrima || tenuto == r.tenuti->items.cend() || *tenuto != limiti)
        return;
    Tenuti::Sottoalbero& voce = r.tenuti->sottoalberi[item];
    voce.limiti = limiti;
    voce.limitiFigli = item->childrenBoundingRect();
    voce.figli = d->children.size();
    voce.opacitaPadre = opacitaPadre;
    voce.opacita = d->opacity;
    voce.trovati = r.trovati.mid(inizio);
}

void visitaItem(Ricerca& r, QGraphicsItem* item, qreal opacitaPadre, const QRectF* limitiNoti)
{
    QGraphicsItemPrivate* d = QGraphicsItemPrivate::get(item);
    if (!d->visible)
        return;
    // A disabled item takes no selection, and neither does anything under it (a floor
    // that is not active): a window that selects need not ask for them at all.
    if (r.soloSelezionabili && !d->enabled)
        return;
    if (r.gripChiusi && !d->selected && d->children.isEmpty() && item->type() == tipoItem(TYPE_HANDLE))
        return;
    const qreal opacita = d->combineOpacityFromParent(opacitaPadre);
    const bool trasparente = QGraphicsItemPrivate::isOpacityNull(opacita);
    const bool conFigli = !d->children.isEmpty();
    if (trasparente && (!conFigli || d->childrenCombineOpacity()))
        return;
    const bool ritaglia = item->flags()
                          & (QGraphicsItem::ItemClipsChildrenToShape | QGraphicsItem::ItemContainsChildrenInShape);
    // An item that cannot be selected counts for a selection only as the clip of its children.
    const bool cercato = !r.soloSelezionabili || selezionabile(item);
    bool tenuto = !trasparente && (cercato || ritaglia);
    if (tenuto) {
        const QRectF limiti = !r.tenuti ? QRectF() : limitiNoti ? *limitiNoti : limitiInScena(item);
        const auto gia = r.tenuti ? r.tenuti->items.constFind(item) : QHash<const QGraphicsItem*, QRectF>::const_iterator();
        if (r.tenuti && gia != r.tenuti->items.cend() && *gia == limiti) {
            tenuto = true;
        } else {
            tenuto = incontra(r, item);
            if (tenuto && r.tenuti)
                r.tenuti->items.insert(item, limiti);
            if (!tenuto)
                ++r.mancati;
        }
        if (!tenuto && (!conFigli || ritaglia))
            return;
    }
    tenuto = tenuto && cercato;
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

#ifdef TAVEM_BANDA_SELEZIONE
namespace {

QList<QGraphicsItem*> trova(QGraphicsScene& scena, Ricerca& r)
{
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
}

} // namespace
#endif

QList<QGraphicsItem*> itemsNellArea(QGraphicsScene& scena, const QPainterPath& area, Qt::ItemSelectionMode modo,
                                    const QTransform& dispositivo)
{
#ifdef TAVEM_BANDA_SELEZIONE
    Ricerca r{area, modo, dispositivo, allargaLatiNulli(area.controlPointRect()), {}, {}};
    return trova(scena, r);
#else
    return scena.items(area, modo, Qt::DescendingOrder, dispositivo);
#endif
}

#ifdef TAVEM_BANDA_SELEZIONE
namespace {

// The items the dragged window held at its last move, when the new window covers it.
Tenuti* tenutiPer(Tenuti& tenuti, const QGraphicsScene& scena, const QPainterPath& area, Qt::ItemSelectionMode modo,
                  const QTransform& dispositivo)
{
    QRectF rettangolo;
    if (!rettangoloDi(area, rettangolo)) {
        tenuti.svuota();
        return nullptr;
    }
    if (tenuti.scena != &scena || tenuti.modo != modo || tenuti.dispositivo != dispositivo
        || !rettangolo.contains(tenuti.area)) {
        tenuti.svuota();
        tenuti.scena = &scena;
        tenuti.modo = modo;
        tenuti.dispositivo = dispositivo;
    }
    tenuti.area = rettangolo;
    return &tenuti;
}

// Qt marks an item it selects or lets go as changed, and its floor with it; the scene's
// next pass over its marks then visits every child of that floor, a hundred thousand for
// a window that took a few. The plan's view draws the selection live over tiles that follow
// the scene's reports, so on a floor where nothing else was marked the selection's marks
// give way to the reports Qt would send for them and a note to the floor's index, which
// then compares those elements' filed bounds. Only for the kinds whose selection, and that
// of their grips, changes nothing but their own subtree (the stacking lift, grips and
// labels); a floor where any other kind changed keeps Qt's marks.
class SegniDellaSelezione
{
public:
    explicit SegniDellaSelezione(QGraphicsScene& scena) : m_scena(scena)
    {
        auto* ds = static_cast<QGraphicsScenePrivate*>(QObjectPrivate::get(&scena));
        // Without a fixed rectangle the marks also grow the scene's rectangle.
        if (!ds->hasSceneRect)
            return;
        for (QGraphicsItem* item : std::as_const(ds->topLevelItems)) {
            const QGraphicsItemPrivate* d = QGraphicsItemPrivate::get(item);
            if (unPiano(item) && !d->dirty && !d->dirtyChildren)
                m_piani.insert(item, {});
        }
    }
    SegniDellaSelezione(const SegniDellaSelezione&) = delete;
    SegniDellaSelezione& operator=(const SegniDellaSelezione&) = delete;

    // `item` has just been selected or let go.
    void cambiato(QGraphicsItem* item)
    {
        QGraphicsItem* elemento = elementoDelPiano(item);
        const auto piano = elemento ? m_piani.find(elemento->parentItem()) : m_piani.end();
        if (piano == m_piani.end())
            return;
        if (!eDiTipo(elemento, TYPE_SEGMENTI) && !eDiTipo(elemento, TYPE_TEXT))
            m_piani.erase(piano);
        else
            piano->push_back(elemento);
    }

    ~SegniDellaSelezione()
    {
        auto* ds = static_cast<QGraphicsScenePrivate*>(QObjectPrivate::get(&m_scena));
        for (auto piano = m_piani.begin(); piano != m_piani.end(); ++piano) {
            if (piano->isEmpty())
                continue;
            auto* livello = static_cast<CTipoLucRec*>(piano.key());
            // An element and its grips may all have changed: each once.
            std::sort(piano->begin(), piano->end());
            piano->erase(std::unique(piano->begin(), piano->end()), piano->end());
            for (QGraphicsItem* elemento : std::as_const(*piano)) {
                ds->resetDirtyItem(elemento, true);
                m_scena.update(elemento->mapRectToScene(elemento->boundingRect() | elemento->childrenBoundingRect()));
                livello->segnaDaRiindicizzare(elemento);
            }
            ds->resetDirtyItem(livello);
        }
    }

private:
    QGraphicsScene& m_scena;
    // The floors with nothing marked under them before the selection, with the elements it
    // changed there.
    QHash<QGraphicsItem*, QList<QGraphicsItem*>> m_piani;
};

void seleziona(QGraphicsScene& scena, const QPainterPath& area, Qt::ItemSelectionOperation operazione,
               Qt::ItemSelectionMode modo, const QTransform& dispositivo, Tenuti* tenuti)
{
    auto* ds = static_cast<QGraphicsScenePrivate*>(QObjectPrivate::get(&scena));
    ds->selectionArea = area;
    // What was selected before, sorted to be asked by halving: a copy of the scene's set
    // would be made again in full by the first item the window selects.
    std::vector<QGraphicsItem*> primaScelti(ds->selectedItems.cbegin(), ds->selectedItems.cend());
    std::sort(primaScelti.begin(), primaScelti.end());
    // How many of them the window takes again: when that is all of them, as at each move
    // of a growing window, none is let go and nothing need be looked up to find them.
    std::size_t ripresi = 0;
    // The items the window selects.
    std::vector<QGraphicsItem*> tenutiOra;
    // One selectionChanged for the whole window, as the scene's own selection sends.
    ++ds->selectionChanging;
    bool cambiata = false;
    Ricerca r{area, modo, dispositivo, allargaLatiNulli(area.controlPointRect()), {}, {}};
    r.soloSelezionabili = true;
    if (const auto* s = dynamic_cast<const Scene*>(&scena))
        r.gripChiusi = RectHandle::selezioneChiusa(s, s->mainWin());
    r.tenuti = tenuti ? tenutiPer(*tenuti, scena, area, modo, dispositivo) : nullptr;
    const QList<QGraphicsItem*> presi = trova(scena, r);
    std::optional<SegniDellaSelezione> segni(std::in_place, scena);
    {
        const CTipiElementi::EtichetteRinviate rinviate;
        // The grips taken fill the panel once, for the last one, before anything else does.
        const campiGrip::Differiti campi;
        tenutiOra.reserve(std::size_t(presi.size()));
        for (QGraphicsItem* item : presi) {
            if (!selezionabile(item))
                continue;
            tenutiOra.push_back(item);
            const bool prima = item->isSelected();
            if (!prima)
                cambiata = true;
            else if (std::binary_search(primaScelti.cbegin(), primaScelti.cend(), item))
                ++ripresi;
            item->setSelected(true);
            // A grouped item has its group selected, which cambiato tells apart.
            if (!prima)
                segni->cambiato(item);
        }
    }
    if (operazione == Qt::ReplaceSelection && ripresi != primaScelti.size()) {
        std::sort(tenutiOra.begin(), tenutiOra.end());
        std::vector<QGraphicsItem*> daLasciare;
        std::set_difference(primaScelti.cbegin(), primaScelti.cend(), tenutiOra.cbegin(), tenutiOra.cend(),
                            std::back_inserter(daLasciare));
        for (QGraphicsItem* item : std::as_const(daLasciare)) {
            item->setSelected(false);
            cambiata = true;
            segni->cambiato(item);
        }
        // What is let go may free the grips and labels it made, whose places new ones
        // may take: what the window held is tested again.
        if (tenuti && !daLasciare.empty())
            tenuti->svuota();
    }
    segni.reset();
    --ds->selectionChanging;
    if (!ds->selectionChanging && cambiata)
        emit scena.selectionChanged();
}

// The window being dragged; one at a time.
Tenuti g_tenuti;

} // namespace
#endif

void selezionaArea(QGraphicsScene& scena, const QPainterPath& area, Qt::ItemSelectionOperation operazione,
                   Qt::ItemSelectionMode modo, const QTransform& dispositivo)
{
#ifdef TAVEM_BANDA_SELEZIONE
    seleziona(scena, area, operazione, modo, dispositivo, nullptr);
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
        // Qt's own window makes the labels as this one does.
        std::optional<CTipiElementi::EtichetteRinviate> rinviate;
        if (d->rubberBanding)
            rinviate.emplace();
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
    else
        g_tenuti.svuota();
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
    seleziona(*scena, area, d->rubberBandSelectionOperation, d->rubberBandSelectionMode, vista.viewportTransform(),
              &g_tenuti);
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
