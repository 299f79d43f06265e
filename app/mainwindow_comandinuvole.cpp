// Point-cloud import and the point-cloud tools.
// Each command tells the user it is not available yet and changes nothing.
#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "core/nondisponibile.h"

void MainWindow::on_actionNuvola_di_Punti_triggered()
{
    nonDisponibile::comando(ui->actionNuvola_di_Punti);
}

void MainWindow::on_actionImmagine_da_Cloud_triggered()
{
    nonDisponibile::comando(ui->actionImmagine_da_Cloud);
}

void MainWindow::on_actionIsoipse_triggered()
{
    nonDisponibile::comando(ui->actionIsoipse);
}

void MainWindow::on_actionCloud_isoispe_triggered()
{
    nonDisponibile::comando(ui->actionCloud_isoispe);
}

void MainWindow::on_actionSuperficie_da_Cloud_triggered()
{
    nonDisponibile::comando(ui->actionSuperficie_da_Cloud);
}

void MainWindow::on_actionGeolento_triggered()
{
    nonDisponibile::comando(ui->actionGeolento);
}

void MainWindow::on_actionNubilodir_triggered()
{
    nonDisponibile::comando(ui->actionNubilodir);
}

