// The commands that open the railing and solid-of-revolution generators.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"

#include "generators/aprigeneratore.h"
#include "generators/dialogsuperrailing.h"
#include "generators/dialogsuperrot.h"
#include <QAction>

void MainWindow::on_actionSuperRailing_triggered()
{
    apriGeneratore::esegui<DialogSuperRailing>(this);
}

void MainWindow::on_actionSuperRot_triggered()
{
    // The 3D view redraws only when something may have been made.
    apriGeneratore::esegui<DialogSuperRot>(this, true);
}

void MainWindow::collegaGeneratoriModella()
{
    connect(ui->actionSuperRailing, &QAction::triggered, this, &MainWindow::on_actionSuperRailing_triggered);
    connect(ui->actionSuperRot, &QAction::triggered, this, &MainWindow::on_actionSuperRot_triggered);
}
