// The scene's side of its view: auto-scroll near the border and the items whose bounding
// rectangles follow the zoom or shrink to their outline.
#include "scene/scene.h"

#include "core/ctipielementi.h"
#include "core/globaliunit.h"
#include "core/iscrizionelimitimobili.h"
#include "core/ordineindice.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/rispostaperclasse.h"

#include <QGraphicsView>
#include <QTimer>

#include <typeinfo>
#include <unordered_map>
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
    // A zoom smaller than any the segments' bounds hold needs a wider band; one far
    // larger would leave them much wider than their band, which every repaint and query
    // near them pays for: then they are prepared too, and hold the new zoom's band.
    const bool segmenti = !(m_zoomLimiti > 0 && nuovoZoom >= m_zoomLimiti
                            && nuovoZoom <= m_zoomLimiti * kFattoreZoomLimiti);
    if (segmenti) {
        preparaCambioLimiti();
        // A hair below, so that notches in and as many back, which land on the first zoom
        // give or take a rounding, find it held.
        m_zoomLimiti = nuovoZoom * (1 - kMargineArrotondamento);
        return;
    }
    // Only the other elements whose bounds follow the zoom.
    preparaElementi(elementiDeiTipi(items(kOrdineDellIndice), [](const QGraphicsItem* item) {
        return item->type() != kTipoSegmento && item->type() != kTipoTesto;
    }), [this] { svuotaIndice(); });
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
