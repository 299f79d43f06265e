// Quantity take-off, R.A.I. check, categories, sets, layers, stratigraphies, drawing
// information, parametric selection and material replacement.
// Each command tells the user it is not available yet and changes nothing.
#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "core/nondisponibile.h"

void MainWindow::on_actionGenera_computoi_triggered()
{
    nonDisponibile::comando(ui->actionGenera_computoi);
}

void MainWindow::on_actionVerifica_RAI_triggered()
{
    nonDisponibile::comando(ui->actionVerifica_RAI);
}

void MainWindow::on_actionCategoria_triggered()
{
    nonDisponibile::comando(ui->actionCategoria);
}

void MainWindow::on_actioninsieme_triggered()
{
    nonDisponibile::comando(ui->actioninsieme);
}

void MainWindow::on_actionStrati_triggered()
{
    nonDisponibile::comando(ui->actionStrati);
}

void MainWindow::on_actionStratigrafie_triggered()
{
    nonDisponibile::comando(ui->actionStratigrafie);
}

void MainWindow::on_actionInformazioni_triggered()
{
    nonDisponibile::comando(ui->actionInformazioni);
}

void MainWindow::on_actionSelezione_parametrica_triggered()
{
    nonDisponibile::comando(ui->actionSelezione_parametrica);
}

void MainWindow::on_action_cambiamateriale_triggered()
{
    nonDisponibile::comando(ui->action_cambiamateriale);
}

