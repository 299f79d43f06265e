// The IFC export of the Esporta menu.
#include "app/mainwindow.h"

#include "exchange/ifc/esportaifc.h"

void MainWindow::on_actionDisegno_in_formato_IFC_triggered()
{
    esportaIfcDaMenu(this);
}
