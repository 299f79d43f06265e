// The floor buttons of the palette and the buttons of the function pages. The align tool
// is served here; the other commands belong to operations the program does not have yet:
// they say so in the log and leave the drawing as it was.
#include "app/mainwindow.h"

#include "core/globaliunit.h"
#include "scene/scene.h"

#include <QtGlobal>

namespace {

void comandoNonDisponibile(const char* comando)
{
    qWarning("MainWindow: %s is not available yet; nothing was done", comando);
}

} // namespace

void MainWindow::on_toolButton_piano_up_clicked()
{
    comandoNonDisponibile("moving to the next floor");
}

void MainWindow::on_toolButton_piano_down_clicked()
{
    comandoNonDisponibile("moving to the previous floor");
}

void MainWindow::on_toolButton_pnAtt_clicked()
{
    comandoNonDisponibile("the floors dialog");
}

void MainWindow::on_toolButton_piani_clicked()
{
    comandoNonDisponibile("the floor chooser");
}

void MainWindow::on_toolButton_CongiungiTaglia_clicked()
{
    comandoNonDisponibile("join and cut");
}

void MainWindow::on_toolButton_CongiunziTagliaElimina_clicked()
{
    comandoNonDisponibile("join, cut and delete the pieces");
}

void MainWindow::on_toolButton_raccorda_clicked()
{
    comandoNonDisponibile("the circular fillet");
}

void MainWindow::on_toolButton_raccordaRaggio_clicked()
{
    comandoNonDisponibile("the circular fillet of given radius");
}

void MainWindow::on_toolButton_stiramento_clicked()
{
    comandoNonDisponibile("the parametric stretch");
}

void MainWindow::on_toolButton_stiramento_2_clicked()
{
    comandoNonDisponibile("the parametric stretch");
}

void MainWindow::on_toolButton_allinea_su_segmento_clicked()
{
    on_actionAdegua_segmenti_su_allineamento_triggered();
}

void MainWindow::on_actionAdegua_segmenti_su_allineamento_triggered()
{
    if (!m_scene)
        return;
    // The tool snaps to axes while it runs; the user's setting comes back afterwards.
    salvaAggancioAsse = gPOG.aggancioAsse;
    m_scene->previousMode = m_scene->sceneMode;
    m_scene->sceneMode = kSetTrim;
    m_scene->setTrimCursor();
    gPOG.aggancioAsse = true;
    m_scene->saveCurrentSelection();
}

void MainWindow::on_toolButton_spezzoni_ptAgg_clicked()
{
    comandoNonDisponibile("subdividing at snap points");
}

void MainWindow::on_toolButton_suddividi_porzioni_clicked()
{
    comandoNonDisponibile("subdividing into portions");
}

void MainWindow::on_toolButton_secchiello_clicked()
{
    comandoNonDisponibile("the bucket fill");
}

void MainWindow::on_toolButton_unisciinpoligono_clicked()
{
    comandoNonDisponibile("joining lines and polylines");
}

void MainWindow::on_toolButton_muri_su_selezione_clicked()
{
    comandoNonDisponibile("generating walls on the selection");
}

void MainWindow::on_toolButton_muri_sotttofalda_clicked()
{
    comandoNonDisponibile("fitting walls below a roof");
}

void MainWindow::on_toolButton_muri_soprafalda_clicked()
{
    comandoNonDisponibile("fitting walls above a roof");
}

void MainWindow::on_toolButton_deletecloudpoints_clicked()
{
    comandoNonDisponibile("managing the point cloud");
}

void MainWindow::on_toolButton_deletecloudpoints_2_clicked()
{
    comandoNonDisponibile("an image from the point cloud");
}

void MainWindow::on_pushButton_raggruppa_oggetto_clicked()
{
    comandoNonDisponibile("grouping the selection into an object");
}

void MainWindow::on_pushButton_separa_oggetto_clicked()
{
    comandoNonDisponibile("separating the selected objects");
}

void MainWindow::on_toolButton_ritaglia_clicked()
{
    comandoNonDisponibile("trimming the active elements");
}
