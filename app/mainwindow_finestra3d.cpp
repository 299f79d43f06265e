// The 3D dock shown and hidden from the View menu (and hidden from its own title bar,
// which comes here too), and the 3D view's bounding-box switch.
#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "core/globaliunit.h"
#include "view3d/cameraitem.h"
#include "view3d/dockwidget3dwin.h"
#include "view3d/ogre3dwin.h"

#include <OgreSceneManager.h>

#include <QAction>
#include <QStackedWidget>

namespace {
// The palette's empty sub-tool page: the camera has no drawing options.
constexpr int kPaletteSenzaOpzioni3D = 1;
}

void MainWindow::on_actionVista_tridimensionale_triggered(bool checked)
{
    ui->dockWidget_Window3D->setVisible(checked);
    if (checked) {
        ui->stackedWidget_Palette_1->setCurrentIndex(kPaletteSenzaOpzioni3D);
        setStackedWidget(kCameraoPanel);
        currentPanel = kCameraoPanel;
        aggiornaSubito3D = true;
        cameraItem::fillUserFields(this);
    }
    // Closing the dock from its title bar comes here with false: the check follows.
    ui->actionVista_tridimensionale->setChecked(checked);
}

void MainWindow::allineaComandoVista3D()
{
    if (!ui || !ui->actionVista_tridimensionale || !ui->dockWidget_Window3D)
        return;
    // Before the window is on screen nothing is visible: the dock counts as shown unless
    // it was hidden.
    ui->actionVista_tridimensionale->setChecked(ui->dockWidget_Window3D->isVisibleTo(this));
}

void MainWindow::on_actionShow_Pgre3D_boxes_triggered()
{
    if (!m_ogreApp || !m_ogreApp->sceneManager())
        return;
    Ogre::SceneManager* scena = m_ogreApp->sceneManager();
    scena->showBoundingBoxes(!scena->getShowBoundingBoxes());
    m_ogreApp->modelloCambiato();
}

void MainWindow::collegaFinestra3d()
{
    connect(ui->actionVista_tridimensionale, &QAction::triggered, this,
            &MainWindow::on_actionVista_tridimensionale_triggered);
    connect(ui->actionShow_Pgre3D_boxes, &QAction::triggered, this, &MainWindow::on_actionShow_Pgre3D_boxes_triggered);
}
