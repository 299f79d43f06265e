// The Sposta menu's stacking entries: the scene reorders the selection, the plan takes
// the keyboard back so the next key acts on the drawing.
#include "app/mainwindow.h"

#include "scene/graphicsview.h"
#include "scene/scene.h"

namespace {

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
