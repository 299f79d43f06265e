// Floors table, units of measure, drawing scale and the overlay floor.
// Each command tells the user it is not available yet and changes nothing.
#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "core/nondisponibile.h"

void MainWindow::on_actionPiani_triggered()
{
    nonDisponibile::comando(ui->actionPiani);
}

void MainWindow::on_actionUnit_di_misura_triggered()
{
    nonDisponibile::comando(ui->actionUnit_di_misura);
}

void MainWindow::on_actionImposta_Scala_triggered()
{
    nonDisponibile::comando(ui->actionImposta_Scala);
}

void MainWindow::on_actionGenera_Stato_Sovrapposto_triggered()
{
    nonDisponibile::comando(ui->actionGenera_Stato_Sovrapposto);
}

