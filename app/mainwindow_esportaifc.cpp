// The IFC export of the Esporta menu.
#include "app/mainwindow.h"

#include "exchange/ifc/ifcexporter.h"

void MainWindow::on_actionDisegno_in_formato_IFC_triggered()
{
    IfcExporter exporter(this);
    exporter.exportIfc();
}
