// The Elabora menu's conversions of the selection that this version has.
#include "app/mainwindow.h"

#include "scene/scene.h"

void MainWindow::on_actionSepara_in_segmenti_triggered()
{
    if (m_scene)
        m_scene->separaSelezioneInSegmenti();
}
