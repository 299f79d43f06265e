// The scene's side of its view: auto-scroll near the border and the items whose bounding
// rectangles follow the zoom or the rubber-band phase.
#include "scene/scene.h"

#include "commands/indicesospeso.h"
#include "core/ctipielementi.h"
#include "core/globaliunit.h"

#include <QGraphicsView>
#include <QTimer>

namespace {
// Pointer distance from the view's border (pixels) at which auto-scroll starts.
constexpr int kMargineScroll = 15;
constexpr int kPeriodoScrollMs = 50;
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
    // Every element is told, each told item leaving the index and coming back: one by one
    // that takes time growing with the square of a large drawing at every zoom step. Without
    // the index meanwhile, and with one index built afresh afterwards (lazily, at the next
    // paint or query, when the bounds have changed), it grows with the drawing.
    const IndiceSospeso senzaIndice(this);
    const auto tutti = items();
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
