// The scene's side of its view: auto-scroll near the border and the items whose bounding
// rectangles follow the zoom or shrink to their outline.
#include "scene/scene.h"

#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/iscrizionelimitimobili.h"
#include "core/ordineindice.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/graphicsview.h"
#include "scene/indiceelementipiano.h"
#include "scene/passaggiopiani.h"
#include "scene/rispostaperclasse.h"

#include <QGraphicsView>
#include <QTimer>

#include <functional>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {
// Pointer distance from the view's border (pixels) at which auto-scroll starts.
constexpr int kMargineScroll = 15;
constexpr int kPeriodoScrollMs = 50;
// Zooming in beyond this factor of the zoom the segments' bounds hold prepares them anew.
constexpr qreal kFattoreZoomLimiti = 64;
// Up to this many elements are told of a zoom change one by one, the index kept.
constexpr std::size_t kPreparatiUnoAUno = 2000;
constexpr qreal kMargineArrotondamento = 1e-6;
const int kTipoSegmento = tipoItem(TYPE_SEGMENTI);
const int kTipoTesto = tipoItem(TYPE_TEXT);

// The kinds whose bounds shrink to their bare outline while an object is built.
bool limitiSeguonoCostruzione(const QGraphicsItem* item)
{
    const int tipo = item->type();
    return tipo == tipoItem(TYPE_POLYGON) || tipo == tipoItem(TYPE_WALL);
}

// Whether the item is of one of `Classi` or of a class made from one.
template <typename... Classi>
bool diClasse(const QGraphicsItem* item)
{
    static std::unordered_map<const std::type_info*, bool> risposte;
    return rispostaPerClasse(risposte, item, [](const QGraphicsItem* primo) {
        return (... || (dynamic_cast<const Classi*>(primo) != nullptr));
    });
}

// The classes whose bounds shrink to their outline on demand (not their pick band), and the
// classes made from them: every other element keeps its place in the index.
bool limitiSeguonoContorno(const QGraphicsItem* item)
{
    return diClasse<CTipoSegRec, CTipoMurRec, CTipoSolSpezRec, CTipoEllisseRec, CTipoMeshRec>(item);
}

// The elements among `tutti` that `scelto` accepts.
template <typename Scelta>
std::vector<CTipiElementi*> elementiDeiTipi(const QList<QGraphicsItem*>& tutti, Scelta scelto)
{
    std::vector<CTipiElementi*> elementi;
    for (QGraphicsItem* item : tutti) {
        if (!scelto(item))
            continue;
        if (auto* elemento = dynamic_cast<CTipiElementi*>(item))
            elementi.push_back(elemento);
    }
    return elementi;
}

// Tells each of `elementi` that its bounds change: one by one while the index holds them
// when they are few, else all at once after `svuotaIndice` empties it.
template <typename Svuota>
void preparaElementi(const std::vector<CTipiElementi*>& elementi, Svuota svuotaIndice)
{
    if (elementi.size() > kPreparatiUnoAUno)
        svuotaIndice();
    for (CTipiElementi* elemento : elementi)
        elemento->preparaCambioLimiti();
}
}

void Scene::checkScroll(QPointF scenePos)
{
    if (views().isEmpty())
        return;
    const QGraphicsView* vista = views().constFirst();
    const QRect interno = vista->rect().adjusted(kMargineScroll, kMargineScroll, -2 * kMargineScroll,
                                                 -2 * kMargineScroll);
    const QPoint p = vista->mapFromScene(scenePos);
    if (m_isScrolling == noScroll) {
        if (interno.contains(p))
            return;
        if (p.x() < kMargineScroll)
            m_isScrolling = leftScroll;
        else if (p.y() < kMargineScroll)
            m_isScrolling = upScroll;
        else if (p.x() > interno.width())
            m_isScrolling = rightScroll;
        else if (p.y() > interno.height())
            m_isScrolling = bottomScroll;
        else
            m_isScrolling = noScroll;
        m_timer->start(kPeriodoScrollMs);
    } else if (interno.contains(p)) {
        // The direction found at the start holds until the pointer is back inside.
        m_isScrolling = noScroll;
        m_timer->stop();
    }
}

void Scene::preparaCambioZoom(qreal nuovoZoom)
{
    // Until the first change the segments' bounds held the band of the zoom being left
    // (whatever the view started at, before it framed anything): going in from it, that
    // is the zoom they are prepared for, and nothing moves; going out, they are prepared.
    const qreal lasciato = GraphicsView::zoomPrimaVista(this);
    const bool primo = m_zoomLimiti <= 0;
    if (primo)
        m_zoomLimiti = lasciato;
    // Far larger, the bounds would be much wider than the band, which every repaint and
    // query near them pays for: then they are prepared anew and hold the new zoom's band.
    // Smaller, they keep theirs: telling every segment of a large drawing at each step
    // out costs seconds, and the band that reaches past them (pixels on screen) is looked
    // for where it is asked (a press, itemsSottoPunto) and painted within the tiles'
    // margin (CachePianta::kMargineTratto).
    if (nuovoZoom > m_zoomLimiti * kFattoreZoomLimiti || (primo && nuovoZoom < lasciato)) {
        preparaCambioLimiti();
        // A hair below, so that notches in and as many back, which land on this zoom
        // give or take a rounding, find it held.
        m_zoomLimiti = nuovoZoom * (1 - kMargineArrotondamento);
        return;
    }
    // The other elements whose bounds follow the zoom.
    preparaElementi(elementiDalloZoom(), [this] { svuotaIndice(); });
}

std::vector<CTipiElementi*> Scene::elementiDalloZoom()
{
    // Found without a walk of every item: a floor's index lists the few of its elements
    // (and of their children) where such bounds may be; items outside floors are few.
    std::unordered_set<QGraphicsItem*> visti;
    std::vector<CTipiElementi*> trovati;
    const std::function<void(QGraphicsItem*)> raccogli = [&](QGraphicsItem* item) {
        if (!visti.insert(item).second)
            return;
        if (item->type() != kTipoSegmento && item->type() != kTipoTesto)
            if (auto* elemento = dynamic_cast<CTipiElementi*>(item))
                trovati.push_back(elemento);
        const QList<QGraphicsItem*> figli = item->childItems();
        for (QGraphicsItem* figlio : figli)
            raccogli(figlio);
    };
    for (QGraphicsItem* primo : passaggioPiani::elementiDiPrimoLivello(this)) {
        if (!eDiTipo(primo, TYPE_PIANI)) {
            raccogli(primo);
            continue;
        }
        visti.insert(primo);
        if (auto* elemento = dynamic_cast<CTipiElementi*>(primo))
            trovati.push_back(elemento);
        for (QGraphicsItem* elemento : static_cast<CTipoLucRec*>(primo)->indiceElementi().conLimitiDalloZoom())
            raccogli(elemento);
    }
    // Grips just made on a selected element may not be filed yet.
    const QList<QGraphicsItem*> selezionati = selectedItems();
    for (QGraphicsItem* item : selezionati)
        raccogli(item);
    return trovati;
}

bool Scene::bandeOltreLimiti() const
{
    return m_zoomLimiti > 0 && GraphicsView::zoomPrimaVista(this) < m_zoomLimiti;
}

bool Scene::bandaOltreLimiti(const QGraphicsItem* item) const
{
    // The zoom first: at most zooms no item needs its class asked.
    return bandeOltreLimiti() && dynamic_cast<const CTipoSegRec*>(item);
}

void Scene::svuotaIndice()
{
    // Emptying it through its depth keeps the items in their list as they are, and the
    // list is walked in that order: a change of index method, or the usual list, would
    // sort them all by stacking order first.
    if (itemIndexMethod() == QGraphicsScene::BspTreeIndex) {
        const int profondita = bspTreeDepth();
        setBspTreeDepth(profondita + 1);
        setBspTreeDepth(profondita);
    }
}

void Scene::preparaCambioLimiti()
{
    // Every element is told, and an element still in the index leaves it when told: one
    // by one that takes time growing with the square of a large drawing at every zoom
    // step. The index is emptied first, every item waiting to go back in at once (lazily,
    // at the next paint or query); told then, an element has nothing to leave.
    svuotaIndice();
    const auto tutti = items(kOrdineDellIndice);
    for (QGraphicsItem* item : tutti) {
        // A text's bounds follow neither the zoom nor the phases.
        if (item->type() == kTipoTesto)
            continue;
        if (auto* elemento = dynamic_cast<CTipiElementi*>(item))
            elemento->preparaCambioLimiti();
    }
}

void Scene::preparaCambioMovimento()
{
    std::vector<CTipiElementi*> elementi;
    for (CTipiElementi* elemento : IscrizioneLimitiMobili::iscritti()) {
        const QGraphicsItem* item = elemento->graphicsItem();
        if (item && item->scene() == this)
            elementi.push_back(elemento);
    }
    preparaElementi(elementi, [this] { svuotaIndice(); });
}

void Scene::setLimitiAlContorno(bool alContorno)
{
    if (alContorno == m_limitiAlContorno)
        return;
    preparaElementi(elementiDeiTipi(items(kOrdineDellIndice), limitiSeguonoContorno), [this] { svuotaIndice(); });
    m_limitiAlContorno = alContorno;
}

void Scene::setStocreandoOggetto(bool b)
{
    if (b == m_stocreandoOggetto)
        return;
    // Only the kinds that follow the state are told: a large import builds its block
    // objects once the scene holds every other element too.
    preparaElementi(elementiDeiTipi(items(kOrdineDellIndice), limitiSeguonoCostruzione), [this] { svuotaIndice(); });
    m_stocreandoOggetto = b;
}
