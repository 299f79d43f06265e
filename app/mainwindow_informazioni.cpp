// The About command of the Aiuto menu.
#include "app/mainwindow.h"

#include "Dialog/dialogtavemcadabout2.h"
#include "core/globaliunit.h"

void MainWindow::on_actionTavem_Cad_triggered()
{
    DialogTavemCadAbout2 informazioni(this);
    informazioni.exec();
}
