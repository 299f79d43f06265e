// The commands that open the extrusion and spiral stair generators.
#include "app/mainwindow.h"

#include "generators/aprigeneratore.h"
#include "generators/dialogestrusione.h"
#include "generators/dialogspiralstair.h"

void MainWindow::on_actionEstrusione_triggered()
{
    apriGeneratore::esegui<DialogEstrusione>(this);
}

void MainWindow::on_actionSpiralStair_triggered()
{
    apriGeneratore::esegui<DialogSpiralStair>(this);
}
