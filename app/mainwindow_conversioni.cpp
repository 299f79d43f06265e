// The Elabora menu's conversions of the selection, vertices added at selected grips, and
// the hole tool armed with the selected shapes.
#include "app/mainwindow.h"

#include "scene/scene.h"

void MainWindow::on_actionSepara_in_segmenti_triggered()
{
    if (m_scene)
        m_scene->separaSelezioneInSegmenti();
}

void MainWindow::on_actionAggiungi_vertice_triggered()
{
    if (m_scene)
        m_scene->addVertexSelectedElements();
}

void MainWindow::on_actionFori_triggered()
{
    if (!m_scene)
        return;
    m_scene->setForatura();
    m_scene->previousMode = m_scene->sceneMode;
    m_scene->sceneMode = kMakeHole;
}
