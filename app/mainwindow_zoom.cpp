// The zoom commands of the View menu that the plan view alone carries out.
#include "app/mainwindow.h"

#include "core/globaliunit.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"

#include <QTransform>

void MainWindow::on_actionScala_Naturale_triggered()
{
    if (!m_view)
        return;
    const qreal fattore = pixelCm() / gPOF.scalaNaturale;
    m_view->resetTransform();
    m_view->scale(fattore, fattore);
    m_view->updateScala();
    m_naturalTransform = m_view->transform();
}

void MainWindow::on_actionZoom_area_disegno_triggered()
{
    if (!m_scene || m_scene->views().isEmpty())
        return;
    QGraphicsView* vista = m_scene->views().constFirst();
    vista->fitInView(gPOG.areaLavoro, Qt::KeepAspectRatio);
    // Every zoom change ends with the scale label and the constant-size items in step.
    if (auto* pianta = qobject_cast<GraphicsView*>(vista))
        pianta->updateScala();
}

void MainWindow::on_actionZoom_su_selezione_triggered()
{
    if (!m_scene || m_scene->views().isEmpty())
        return;
    QRectF unione;
    for (const QGraphicsItem* item : m_scene->selectedItems())
        unione = unione.united(item->sceneBoundingRect());
    if (unione.isEmpty())
        return;
    QGraphicsView* vista = m_scene->views().constFirst();
    vista->fitInView(unione, Qt::KeepAspectRatio);
    if (auto* pianta = qobject_cast<GraphicsView*>(vista))
        pianta->updateScala();
}
