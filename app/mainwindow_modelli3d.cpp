// The 3D-model commands of the Esporta and Importa menus.
#include "app/mainwindow.h"

#include "exchange/modelli3d/import3dmodel.h"

void MainWindow::on_actionModell_3D_triggered()
{
    import3DModel(this);
}
