// The Elabora menu's conversions of the selection, and vertices added at selected grips.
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
