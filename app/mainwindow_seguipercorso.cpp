// "Segui percorso": the camera walk of the 3D view, along the selected polygon or
// around the point the camera looks at.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"

#include "core/utilitytavem.h"
#include "view3d/ogre3dwin.h"
#include <QAction>

void MainWindow::on_actionSegui_percorso_triggered()
{
    // The walk renders through the 3D view: without one there is nothing to show.
    if (!m_ogreApp) {
        utility::alertMessage(tr("La vista 3D non e' disponibile."));
        return;
    }
    utility::creaFilmato(this);
}

void MainWindow::collegaSeguiPercorso()
{
    connect(ui->actionSegui_percorso, &QAction::triggered, this, &MainWindow::on_actionSegui_percorso_triggered);
}
