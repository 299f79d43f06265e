/*
 * Two menu actions each open a settings dialog that blocks until it is closed; the result of
 * exec() is ignored, so the dialogs do their own applying. The connecting method dereferences ui,
 * which must exist by then.
 */
#include "Dialog/dialogparametrisecchiello.h"
#include "Dialog/dialogparampiante.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include <QAction>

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

void MainWindow::collegaParametriPianteSecchiello()
{
    connect(ui->actionParametri_Piante, &QAction::triggered, this, &MainWindow::on_actionParametri_Piante_triggered);
    connect(ui->actionPreferenze_secchiello, &QAction::triggered, this,
            &MainWindow::on_actionPreferenze_secchiello_triggered);
}
