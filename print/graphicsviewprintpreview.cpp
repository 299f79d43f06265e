/*
 * Turns Ctrl+wheel into a zoom held in one factor, m_zoom, and Shift+wheel into a horizontal
 * scroll, leaving other wheel events to the base class.
 */
#include "print/graphicsviewprintpreview.h"

#include <QScrollBar>
#include <QWheelEvent>

GraphicsViewPrintPreview::GraphicsViewPrintPreview(QWidget* parent)
    : QGraphicsView(parent)
{
}

void GraphicsViewPrintPreview::applicaZoom()
{
    setTransform(QTransform::fromScale(m_zoom, m_zoom));
}

void GraphicsViewPrintPreview::wheelEvent(QWheelEvent* event)
{
    // The transform may have been set elsewhere, as fitInView does, so the factor is read back
    // before use.
    m_zoom = transform().m11();
    if (event->modifiers() & Qt::ControlModifier) {
        // Four steps one way double the scale, four the other way halve it.
        m_zoom *= event->angleDelta().y() > 0 ? kPassoZoom : 1.0 / kPassoZoom;
        const QPoint p = event->position().toPoint();
        const QPointF s = mapToScene(p);
        applicaZoom();
        m_zoom = transform().m11();
        // Centre on s, then shift so that s comes back under the mouse.
        centerOn(s);
        const QPoint q = mapFromScene(s);
        const QPoint c(viewport()->width() / 2, viewport()->height() / 2);
        // With the centre c at x 200, the mouse p at 300 and s now at 200, centring on view point
        // 100 moves s right by 100, onto the mouse.
        centerOn(mapToScene(q - (p - c)));
        event->accept();
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier) {
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + event->angleDelta().x());
        event->accept();
        return;
    }
    QGraphicsView::wheelEvent(event);
}
