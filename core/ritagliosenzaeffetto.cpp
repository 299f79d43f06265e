#include "core/ritagliosenzaeffetto.h"

#include <QPainter>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

bool ritaglioSenzaEffetto(const QPainter& pittore, const QRectF& area)
{
    // A clip already set, or a window mapped onto the viewport, leaves the reach other
    // than the viewport: the clip is then kept.
    if (!pittore.isActive() || !area.isValid() || pittore.hasClipping() || pittore.viewTransformEnabled())
        return false;
    bool invertibile = false;
    const QTransform inversa = pittore.worldTransform().inverted(&invertibile);
    if (!invertibile)
        return false;
    // The area is convex: it holds the viewport when it holds its corners.
    const QPolygonF raggiunto = inversa.map(QPolygonF(QRectF(pittore.viewport())));
    for (const QPointF& angolo : raggiunto)
        if (!area.contains(angolo))
            return false;
    return true;
}
