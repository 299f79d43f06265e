// The Sposta menu's stacking entries and the view tools armed from the toolbar and the
// menus: the scene does the work, the plan keeps the keyboard.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"

#include "scene/graphicsview.h"
#include "scene/scene.h"
#include <QAction>

namespace {

// Hands the keyboard back to the plan after a stacking command; a null view is accepted and
// ignored.
void fuocoAllaPianta(GraphicsView* vista)
{
    if (vista)
        vista->setFocus();
}

} // namespace

void MainWindow::on_actionIn_cima_triggered()
{
    if (m_scene)
        m_scene->PortaAvanti();
    // Runs even when there is no scene to reorder.
    fuocoAllaPianta(m_view);
}

void MainWindow::on_actionIn_fondo_triggered()
{
    if (m_scene)
        m_scene->PortaIndietro();
    fuocoAllaPianta(m_view);
}

void MainWindow::on_actionSopra_triggered()
{
    if (m_scene)
        m_scene->PortaSopra();
    fuocoAllaPianta(m_view);
}

void MainWindow::on_actionSotto_triggered()
{
    if (m_scene)
        m_scene->PortaSotto();
    fuocoAllaPianta(m_view);
}

void MainWindow::on_actionSeleziona_triggered()
{
    if (!m_scene)
        return;
    // The mode being left is remembered only when it is a different one. Choosing this tool twice
    // in a row would otherwise store kZoomWindow as its own predecessor, and the mode in use
    // before it would be lost.
    if (m_scene->sceneMode != kZoomWindow)
        m_scene->previousMode = m_scene->sceneMode;
    // The mode changes only after the old one has been saved, since the test above reads
    // sceneMode.
    m_scene->setMode(kZoomWindow);
    m_scene->impostaCursore(m_scene->m_ZoomCur);
}

void MainWindow::on_actionArea_disegno_triggered()
{
    if (!m_scene)
        return;
    // Same guard as for the zoom window, against this tool's own mode: coming from kZoomWindow
    // stores kZoomWindow, and a repeated choice leaves that value alone.
    if (m_scene->sceneMode != kAreaDisegno)
        m_scene->previousMode = m_scene->sceneMode;
    m_scene->setMode(kAreaDisegno);
    // This tool shares the zoom window's cursor.
    m_scene->impostaCursore(m_scene->m_ZoomCur);
}

void MainWindow::collegaOrdine()
{
    connect(ui->actionIn_cima, &QAction::triggered, this, &MainWindow::on_actionIn_cima_triggered);
    connect(ui->actionIn_fondo, &QAction::triggered, this, &MainWindow::on_actionIn_fondo_triggered);
    connect(ui->actionSopra, &QAction::triggered, this, &MainWindow::on_actionSopra_triggered);
    connect(ui->actionSotto, &QAction::triggered, this, &MainWindow::on_actionSotto_triggered);
    connect(ui->actionSeleziona, &QAction::triggered, this, &MainWindow::on_actionSeleziona_triggered);
    connect(ui->actionArea_disegno, &QAction::triggered, this, &MainWindow::on_actionArea_disegno_triggered);
}
