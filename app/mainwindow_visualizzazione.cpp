// Display switches of the plan and of the window: the origin axes, the smallest item
// drawn, the small window size, and the clean-up of orphan line-end terminators.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"

#include "core/utilitytavem.h"
#include "scene/scene.h"

#include <QAction>
#include <QRect>

namespace {
// Items smaller than one screen pixel are not drawn.
constexpr qreal kMinimaDimensioneDisegnata = 1.0;
const QRect kGeometriaPiccola(0, 0, 1000, 800);
}

void MainWindow::on_actionmostraAssi_triggered(bool checked)
{
    gPOG.origVisibile = checked;
    // The axes are part of the background: every layer is drawn again.
    if (m_scene)
        m_scene->invalidate();
}

void MainWindow::on_actionSetMinimumRendedSize_1_triggered()
{
    if (m_scene)
        m_scene->setMinimumRenderSize(kMinimaDimensioneDisegnata);
}

void MainWindow::on_actionPiccola_triggered()
{
    setGeometry(kGeometriaPiccola);
}

void MainWindow::on_actionOgre3D_triggered()
{
    utility::checkTerminator(m_scene);
}

void MainWindow::collegaVisualizzazione()
{
    connect(ui->actionmostraAssi, &QAction::triggered, this, &MainWindow::on_actionmostraAssi_triggered);
    connect(ui->actionSetMinimumRendedSize_1, &QAction::triggered, this,
            &MainWindow::on_actionSetMinimumRendedSize_1_triggered);
    connect(ui->actionPiccola, &QAction::triggered, this, &MainWindow::on_actionPiccola_triggered);
    connect(ui->actionOgre3D, &QAction::triggered, this, &MainWindow::on_actionOgre3D_triggered);
}
