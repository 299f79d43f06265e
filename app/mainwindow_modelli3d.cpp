// The 3D-model commands: the model export of the Esporta menu.
#include "app/mainwindow.h"

#include "exchange/modelli3d/cexportassimp3d.h"

void MainWindow::on_actionMOdello_3D_in_Formato_obj_artlantis_triggered()
{
    CExportAssimp3D esportatore(this);
    esportatore.exportModel();
}
