// A press just outside a closed outline: the pick band of an arc, an ellipse, a rectangle
// or a stair lies half outside the outline, where the item's bounds end. The index
// looks items up by their bounds before their shape, so for the length of the press
// those few items whose band holds the pressed point show it the band's bounds. Their
// bounds stay the outline's everywhere else: labels, captures and repaints go by them.
#include "scene/scene.h"

#include "core/ctipielementi.h"
#include "elements/elementicomuni.h"
#include "scene/graphicsview.h"
#include "scene/scenadelprogramma.h"

#include <QPainterPath>

#include <cmath>

namespace {

// Around the press, the widest pick band any element has: every band that may hold the
// pressed point crosses this square.
constexpr qreal kIntornoPresaPixel = kBandaSelezionePixel;

} // namespace

QRectF Scene::limitiDiPresa(const QGraphicsItem* item, const QRectF& propri)
{
    const Scene* scena = scenaDelProgramma::di(item);
    if (!scena || scena->m_limitiDiPresa.isEmpty())
        return propri;
    const auto banda = scena->m_limitiDiPresa.constFind(item);
    return banda == scena->m_limitiDiPresa.constEnd() ? propri : propri | *banda;
}

void Scene::allargaLimitiDiPresa(QPointF punto)
{
    ripristinaLimitiDiPresa();
    const qreal zoom = std::abs(GraphicsView::zoomPrimaVista(this));
    const qreal raggio = kIntornoPresaPixel / (zoom > kScalaNulla ? zoom : 1);
    const QRectF intorno(punto - QPointF(raggio, raggio), QSizeF(2 * raggio, 2 * raggio));
    const QList<QGraphicsItem*> vicini = elementiNellArea(intorno, Qt::IntersectsItemBoundingRect);
    for (QGraphicsItem* item : vicini) {
        auto* elemento = dynamic_cast<CTipiElementi*>(item);
        const QPointF locale = item->mapFromScene(punto);
        // Found by its bounds already, or a band that does not hold the point.
        if (!elemento || !item->isVisible() || item->boundingRect().contains(locale))
            continue;
        const QPainterPath banda = item->shape();
        if (!banda.contains(locale))
            continue;
        elemento->preparaCambioLimiti();
        m_limitiDiPresa.insert(item, banda.boundingRect());
    }
    if (!m_limitiDiPresa.isEmpty())
        m_intornoPresa = intorno;
}

void Scene::ripristinaLimitiDiPresa()
{
    if (m_limitiDiPresa.isEmpty())
        return;
    // Asked again rather than walked from the table: an item the press deleted has left
    // the index and is not touched.
    const QList<QGraphicsItem*> vicini = elementiNellArea(m_intornoPresa, Qt::IntersectsItemBoundingRect);
    for (QGraphicsItem* item : vicini) {
        if (!m_limitiDiPresa.contains(item))
            continue;
        if (auto* elemento = dynamic_cast<CTipiElementi*>(item))
            elemento->preparaCambioLimiti();
        m_limitiDiPresa.remove(item);
    }
    m_limitiDiPresa.clear();
}
