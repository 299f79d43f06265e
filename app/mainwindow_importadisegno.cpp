// The drawing import of the Importa menu.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"

#include "exchange/dxfimport/importadxfdwg.h"
#include <QAction>

void MainWindow::on_actionDxf_Dwg_Import_triggered()
{
    ImportaDxfDwg(this, QString());
}

// Needs ui built first; a second call would connect the slot again and start the import twice per
// trigger.
void MainWindow::collegaImportaDisegno()
{
    connect(ui->actionDxf_Dwg_Import, &QAction::triggered, this, &MainWindow::on_actionDxf_Dwg_Import_triggered);
}
