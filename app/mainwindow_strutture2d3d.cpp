// The floor-and-roof generator and the 2D-to-3D converter, each opened modally over the
// window from its command.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"

#include "generators/dialogfloorandroof.h"
#include "generators/dialogsuper2dto3d.h"
#include "generators/aprigeneratore.h"
#include <QAction>

void MainWindow::on_actionFloorAndRoof_triggered()
{
    apriGeneratore::esegui<DialogFloorAndRoof>(this);
}

void MainWindow::on_actionSuper2Dto3D_triggered()
{
    apriGeneratore::esegui<DialogSuper2Dto3D>(this, false, [](DialogSuper2Dto3D& d) { d.initTable(); });
}

void MainWindow::collegaStrutture2d3d()
{
    connect(ui->actionFloorAndRoof, &QAction::triggered, this, &MainWindow::on_actionFloorAndRoof_triggered);
    connect(ui->actionSuper2Dto3D, &QAction::triggered, this, &MainWindow::on_actionSuper2Dto3D_triggered);
}
