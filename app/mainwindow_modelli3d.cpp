// The 3D-model commands of the Esporta and Importa menus.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"

#include "exchange/modelli3d/cexportassimp3d.h"
#include "exchange/modelli3d/import3dmodel.h"
#include <QAction>

void MainWindow::on_actionMOdello_3D_in_Formato_obj_artlantis_triggered()
{
    // The exporter lives on the stack, so it exists only for this one call and each export starts
    // with a new one.
    CExportAssimp3D esportatore(this);
    esportatore.exportModel();
}

void MainWindow::on_actionModell_3D_triggered()
{
    import3DModel(this);
}

// Needs ui already built. A second call would double the connections, and one click would then run
// its command twice.
void MainWindow::collegaModelli3d()
{
    connect(ui->actionMOdello_3D_in_Formato_obj_artlantis, &QAction::triggered, this,
            &MainWindow::on_actionMOdello_3D_in_Formato_obj_artlantis_triggered);
    connect(ui->actionModell_3D, &QAction::triggered, this, &MainWindow::on_actionModell_3D_triggered);
}
