// The About command of the Aiuto menu.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"

#include "Dialog/dialogtavemcadabout2.h"
#include "core/globaliunit.h"
#include <QAction>

void MainWindow::on_actionTavem_Cad_triggered()
{
    DialogTavemCadAbout2 informazioni(this);
    // Modal: exec() returns only once the dialog closes, so a stack object lives long enough; its
    // result changes nothing here.
    informazioni.exec();
}

void MainWindow::collegaInformazioni()
{
    connect(ui->actionTavem_Cad, &QAction::triggered, this, &MainWindow::on_actionTavem_Cad_triggered);
}
