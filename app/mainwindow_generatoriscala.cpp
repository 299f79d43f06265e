// The commands that open the extrusion and spiral stair generators.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"

#include "generators/aprigeneratore.h"
#include "generators/dialogestrusione.h"
#include "generators/dialogspiralstair.h"
#include <QAction>

void MainWindow::on_actionEstrusione_triggered()
{
    // No second argument is passed, unlike for the solid of revolution, so the default of esegui()
    // applies.
    apriGeneratore::esegui<DialogEstrusione>(this);
}

void MainWindow::on_actionSpiralStair_triggered()
{
    apriGeneratore::esegui<DialogSpiralStair>(this);
}

// Must follow the creation of ui, whose actions are dereferenced here; repeating the call would
// open each generator twice.
void MainWindow::collegaGeneratoriScala()
{
    connect(ui->actionEstrusione, &QAction::triggered, this, &MainWindow::on_actionEstrusione_triggered);
    connect(ui->actionSpiralStair, &QAction::triggered, this, &MainWindow::on_actionSpiralStair_triggered);
}
