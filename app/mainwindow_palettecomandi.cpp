// The floor buttons of the palette and the buttons of the function pages. The align tool
// and the bucket's cursor are served here; the other commands belong to operations the
// program does not have yet: they tell the user so and leave the drawing as it was.
#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "core/globaliunit.h"
#include "core/nondisponibile.h"
#include "scene/scene.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QToolButton>
#include <QtGlobal>

namespace {

// The command of `pulsante`, named by its tooltip.
void comandoNonDisponibile(const QAbstractButton* pulsante)
{
    nonDisponibile::comando(nonDisponibile::nomeDaTesto(pulsante->toolTip()));
}

} // namespace

void MainWindow::on_toolButton_piano_up_clicked()
{
    comandoNonDisponibile(ui->toolButton_piano_up);
}

void MainWindow::on_toolButton_piano_down_clicked()
{
    comandoNonDisponibile(ui->toolButton_piano_down);
}

void MainWindow::on_toolButton_pnAtt_clicked()
{
    // The button's tooltip names the floor; the command is the floors dialog of the menu.
    nonDisponibile::comando(nonDisponibile::nomeDaTesto(ui->actionPiani->text()));
}

void MainWindow::on_toolButton_piani_clicked()
{
    // The button shows the floor's name, not what it does.
    nonDisponibile::comando(tr("Scelta del piano"));
}

void MainWindow::on_toolButton_CongiungiTaglia_clicked()
{
    comandoNonDisponibile(ui->toolButton_CongiungiTaglia);
}

void MainWindow::on_toolButton_CongiunziTagliaElimina_clicked()
{
    comandoNonDisponibile(ui->toolButton_CongiunziTagliaElimina);
}

void MainWindow::on_toolButton_raccorda_clicked()
{
    comandoNonDisponibile(ui->toolButton_raccorda);
}

void MainWindow::on_toolButton_raccordaRaggio_clicked()
{
    comandoNonDisponibile(ui->toolButton_raccordaRaggio);
}

void MainWindow::on_toolButton_stiramento_clicked()
{
    comandoNonDisponibile(ui->toolButton_stiramento);
}

void MainWindow::on_toolButton_stiramento_2_clicked()
{
    comandoNonDisponibile(ui->toolButton_stiramento_2);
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
    comandoNonDisponibile(ui->toolButton_spezzoni_ptAgg);
}

void MainWindow::on_toolButton_suddividi_porzioni_clicked()
{
    comandoNonDisponibile(ui->toolButton_suddividi_porzioni);
}

void MainWindow::on_toolButton_secchiello_clicked()
{
    // The click also triggers the button's default action, which chooses the tool and
    // says whether it works (on_toolButton_secchiello_triggered).
    if (m_scene)
        m_scene->setSecchielloCursor();
}

void MainWindow::on_toolButton_unisciinpoligono_clicked()
{
    comandoNonDisponibile(ui->toolButton_unisciinpoligono);
}

void MainWindow::on_toolButton_muri_su_selezione_clicked()
{
    comandoNonDisponibile(ui->toolButton_muri_su_selezione);
}

void MainWindow::on_toolButton_muri_sotttofalda_clicked()
{
    comandoNonDisponibile(ui->toolButton_muri_sotttofalda);
}

void MainWindow::on_toolButton_muri_soprafalda_clicked()
{
    comandoNonDisponibile(ui->toolButton_muri_soprafalda);
}

void MainWindow::on_toolButton_deletecloudpoints_clicked()
{
    comandoNonDisponibile(ui->toolButton_deletecloudpoints);
}

void MainWindow::on_toolButton_deletecloudpoints_2_clicked()
{
    comandoNonDisponibile(ui->toolButton_deletecloudpoints_2);
}

void MainWindow::on_pushButton_raggruppa_oggetto_clicked()
{
    comandoNonDisponibile(ui->pushButton_raggruppa_oggetto);
}

void MainWindow::on_pushButton_separa_oggetto_clicked()
{
    comandoNonDisponibile(ui->pushButton_separa_oggetto);
}

