// The zoom commands of the View menu and the main toolbar that the plan view alone
// carries out.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"

#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"

#include <QAction>
#include <QTransform>
#include <QtDebug>

namespace {

// Zoom in doubles the scale, zoom out halves it: both exact in binary, so one undoes
// the other without drift.
constexpr qreal kFattoreZoomPiu = 2;

void zoomPer(MainWindow& win, qreal fattore)
{
    GraphicsView* vista = win.m_view;
    if (!vista)
        return;
    vista->scale(fattore, fattore);
    vista->updateScala();
    vista->setFocus();
}

} // namespace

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
    // A selection beyond the scrollable area (a large picture just placed) could be
    // scaled to but not scrolled to: the area grows to hold it, as fitting all does.
    if (!m_scene->sceneRect().contains(unione)) {
        const QRectF limiti = m_scene->sceneRect() | unione;
        m_scene->setSceneRect(limiti);
        vista->setSceneRect(GraphicsView::areaScorrimento(limiti));
    }
    vista->fitInView(unione, Qt::KeepAspectRatio);
    if (auto* pianta = qobject_cast<GraphicsView*>(vista))
        pianta->updateScala();
}

void MainWindow::on_actionZoomPiu_triggered()
{
    qCDebug(logApp) << "Start zoom più";
    zoomPer(*this, kFattoreZoomPiu);
}

void MainWindow::on_actionZoomMeno_triggered()
{
    zoomPer(*this, 1 / kFattoreZoomPiu);
}

void MainWindow::on_actionFitAll_triggered()
{
    if (!m_scene || !m_view)
        return;
    // The scrollable area always holds the working area; the view fits the drawing.
    QRectF limiti = gPOG.areaLavoro;
    QRectF disegno;
    bool vuoto = true;
    for (const CTipoLucRec* piano : std::as_const(mainHdl)) {
        if (!piano || !piano->isVisible())
            continue;
        const QList<QGraphicsItem*> figli = piano->childItems();
        for (const QGraphicsItem* figlio : figli) {
            if (!figlio->isVisible())
                continue;
            vuoto = false;
            // Grips and labels stick out of their element: they count too.
            const QRectF r = figlio->sceneBoundingRect() | figlio->mapRectToScene(figlio->childrenBoundingRect());
            disegno |= r;
            limiti |= r;
        }
    }
    if (vuoto)
        limiti = disegno = gPOG.areaLavoro;
    m_view->setSceneRect(GraphicsView::areaScorrimento(limiti));
    m_scene->setSceneRect(limiti);
    // Nothing to fit to: the zoom stays as it was.
    if (limiti.width() <= 0 || limiti.height() <= 0)
        return;
    // A drawing without width or height (a lone point) is only centred: the view would
    // drop its zoom and then find no scale to fit it.
    if (disegno.isEmpty()) {
        m_view->centerOn(disegno.center());
        return;
    }
    m_view->fitInView(disegno, Qt::KeepAspectRatio);
    m_view->updateScala();
}

void MainWindow::on_actionScala_Auromatica_triggered()
{
    on_actionFitAll_triggered();
}

void MainWindow::on_actionCentra_qui_triggered()
{
    if (m_scene && m_view)
        m_view->centerOn(m_scene->currentPos());
}

void MainWindow::collegaZoom()
{
    connect(ui->actionScala_Naturale, &QAction::triggered, this, &MainWindow::on_actionScala_Naturale_triggered);
    connect(ui->actionZoom_area_disegno, &QAction::triggered, this, &MainWindow::on_actionZoom_area_disegno_triggered);
    connect(ui->actionZoom_su_selezione, &QAction::triggered, this, &MainWindow::on_actionZoom_su_selezione_triggered);
    connect(ui->actionZoomPiu, &QAction::triggered, this, &MainWindow::on_actionZoomPiu_triggered);
    connect(ui->actionZoomMeno, &QAction::triggered, this, &MainWindow::on_actionZoomMeno_triggered);
    connect(ui->actionFitAll, &QAction::triggered, this, &MainWindow::on_actionFitAll_triggered);
    connect(ui->actionScala_Auromatica, &QAction::triggered, this, &MainWindow::on_actionScala_Auromatica_triggered);
    connect(ui->actionCentra_qui, &QAction::triggered, this, &MainWindow::on_actionCentra_qui_triggered);
}
