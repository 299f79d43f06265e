// "Immagine da selezione": the selected elements drawn into a new image element.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"

#include "core/utilitytavem.h"
#include <QAction>

void MainWindow::on_actionImmagine_da_selezione_triggered()
{
    utility::imageFromSelection(this);
}

void MainWindow::collegaImmagineDaSelezione()
{
    connect(ui->actionImmagine_da_selezione, &QAction::triggered, this,
            &MainWindow::on_actionImmagine_da_selezione_triggered);
}
