// The IFC commands: the export of the Esporta menu and the import of the Importa menu.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"

#include "exchange/ifc/ifcexporter.h"
#include "exchange/ifc/importifc.h"
#include <QAction>

void MainWindow::on_actionDisegno_in_formato_IFC_triggered()
{
    IfcExporter exporter(this);
    exporter.exportIfc();
}

void MainWindow::on_actionIFC_triggered()
{
    importIFC(this);
}

void MainWindow::collegaEsportaIfc()
{
    connect(ui->actionDisegno_in_formato_IFC, &QAction::triggered, this,
            &MainWindow::on_actionDisegno_in_formato_IFC_triggered);
    connect(ui->actionIFC, &QAction::triggered, this, &MainWindow::on_actionIFC_triggered);
}
