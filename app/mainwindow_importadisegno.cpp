// The drawing import of the Importa menu.
#include "app/mainwindow.h"

#include "exchange/dxfimport/importadxfdwg.h"

void MainWindow::on_actionDxf_Dwg_Import_triggered()
{
    ImportaDxfDwg(this, QString());
}
