// The copy of the vector view onto the plan is still being written: each way in says
// so and changes nothing. This file goes when the copy lands.
#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "core/nondisponibile.h"

#include <QAction>
#include <QComboBox>

void MainWindow::copiaVistaVR(bool)
{
    nonDisponibile::comando(nonDisponibile::nomeDaTesto(ui->comboBox_copyVrToPlane->toolTip()));
}

void MainWindow::on_comboBox_copyVrToPlane_activated(int)
{
    copiaVistaVR(true);
}

void MainWindow::on_actionRaster_vettoriale_triggered()
{
    nonDisponibile::comando(ui->actionRaster_vettoriale);
}
