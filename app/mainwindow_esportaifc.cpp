// The IFC commands: the export of the Esporta menu and the import of the Importa menu.
#include "app/mainwindow.h"

#include "exchange/ifc/ifcexporter.h"
#include "exchange/ifc/importifc.h"

void MainWindow::on_actionDisegno_in_formato_IFC_triggered()
{
    IfcExporter exporter(this);
    exporter.exportIfc();
}

void MainWindow::on_actionIFC_triggered()
{
    importIFC(this);
}
