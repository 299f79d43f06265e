// The scene's side of its view: auto-scroll near the border and the items whose bounding
// rectangles follow the zoom or the rubber-band phase.
#include "scene/scene.h"

#include "core/ctipielementi.h"
#include "core/globaliunit.h"

#include <QGraphicsView>
#include <QTimer>

namespace {
// Pointer distance from the view's border (pixels) at which auto-scroll starts.
constexpr int kMargineScroll = 15;
constexpr int kPeriodoScrollMs = 50;
// Asked with no order, the scene's index gives its items as it holds them, unsorted.
constexpr auto kOrdineDellIndice = Qt::SortOrder(-1);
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

void Scene::preparaCambioZoom()
{
    preparaCambioLimiti();
}

void Scene::preparaCambioLimiti()
{
    // Every element is told, and an element still in the index leaves it when told: one
    // by one that takes time growing with the square of a large drawing at every zoom
    // step. The index is emptied first, every item waiting to go back in at once (lazily,
    // at the next paint or query); told then, an element has nothing to leave. Emptying
    // it through its depth keeps the items in their list as they are, and the list is
    // walked in that order: a change of index method, or the usual list, would sort them
    // all by stacking order first.
    if (itemIndexMethod() == QGraphicsScene::BspTreeIndex) {
        const int profondita = bspTreeDepth();
        setBspTreeDepth(profondita + 1);
        setBspTreeDepth(profondita);
    }
    const auto tutti = items(kOrdineDellIndice);
    for (QGraphicsItem* item : tutti) {
        if (auto* elemento = dynamic_cast<CTipiElementi*>(item))
            elemento->preparaCambioLimiti();
    }
}

void Scene::setFaseTracRect(bool fase)
{
    if (fase == m_faseTracRect)
        return;
    preparaCambioLimiti();
    m_faseTracRect = fase;
}

void Scene::setStocreandoOggetto(bool b)
{
    if (b == m_stocreandoOggetto)
        return;
    preparaCambioLimiti();
    m_stocreandoOggetto = b;
}
