// The view tools drawn as a rectangle: the zoom window fits the view to it, the work-area
// tool makes it the drawing's area. Both end at the release and give the previous tool
// back; the drag direction does not matter.
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "scene/graphicsview.h"

#include <QGraphicsRectItem>
#include <QPen>

namespace {

constexpr qreal kOpacitaRiquadroZoom = 0.1;

} // namespace

void Scene::premiRiquadroVista()
{
    if (!views().isEmpty())
        views().constFirst()->setDragMode(QGraphicsView::NoDrag);
    if (!m_zoomRectItem)
        m_zoomRectItem = new QGraphicsRectItem;
    m_zoomRectItem->setRotation(0);
    m_zoomRectItem->setTransform(QTransform());
    m_zoomRectItem->setRect(QRectF(mclickedPoint, QSizeF()));
    m_zoomRectItem->setZValue(1e99);
    QPen penna;
    penna.setJoinStyle(Qt::MiterJoin);
    penna.setWidth(1);
    penna.setCosmetic(true);
    m_zoomRectItem->setPen(penna);
    m_zoomRectItem->setBrush(QBrush(Qt::green, Qt::SolidPattern));
    m_zoomRectItem->setOpacity(kOpacitaRiquadroZoom);
    if (m_zoomRectItem->scene() != this)
        addItem(m_zoomRectItem);
    impostaCursore(m_ZoomCur);
}

void Scene::muoviRiquadroVista()
{
    impostaCursore(m_ZoomCur);
    if (m_zoomRectItem && m_zoomRectItem->scene() == this)
        m_zoomRectItem->setRect(QRectF(m_zoomRectItem->mapFromScene(morigPoint),
                                       m_zoomRectItem->mapFromScene(mcurrentPos)).normalized());
}

bool Scene::rilasciaRiquadroVista(QPointF rilascio)
{
    MainWindow* win = m_mainWin;
    if (!m_zoomRectItem)
        return false;
    const QRectF area =
        QRectF(m_zoomRectItem->mapFromScene(morigPoint), m_zoomRectItem->mapFromScene(rilascio)).normalized();
    auto* vista = views().isEmpty() ? nullptr : qobject_cast<GraphicsView*>(views().constFirst());
    if (sceneMode == kZoomWindow) {
        m_zoomRectItem->setRect(area);
        if (vista) {
            vista->fitInView(m_zoomRectItem->mapRectToScene(area), Qt::KeepAspectRatio);
            vista->updateScala();
        }
    } else if (area.width() > 0 && area.height() > 0) {
        // A click without a drag would leave no area at all: the one there stays.
        const QRectF lavoro = m_zoomRectItem->mapRectToScene(area);
        win->gPOG.areaLavoro = lavoro;
        setSceneRect(lavoro);
        if (vista)
            vista->setSceneRect(GraphicsView::areaScorrimento(lavoro));
    }
    if (m_zoomRectItem->scene() == this)
        removeItem(m_zoomRectItem);
    setMode(previousMode);
    win->resetToolBar();
    setModoDisegno(win->modoDisegno);
    return true;
}
