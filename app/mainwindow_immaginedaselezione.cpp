// "Immagine da selezione": the selected elements drawn into a new image element.
#include "app/mainwindow.h"

#include "core/utilitytavem.h"

void MainWindow::on_actionImmagine_da_selezione_triggered()
{
    utility::imageFromSelection(this);
}
