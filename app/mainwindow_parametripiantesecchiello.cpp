#include "Dialog/dialogparametrisecchiello.h"
#include "Dialog/dialogparampiante.h"
#include "app/mainwindow.h"

void MainWindow::on_actionParametri_Piante_triggered()
{
    DialogParamPiante dialogo(this);
    dialogo.exec();
}

void MainWindow::on_actionPreferenze_secchiello_triggered()
{
    DialogParametriSecchiello dialogo(this);
    dialogo.exec();
}
