// The origins (the global one set by a click, the local one switched on or off, both
// moved by typed values) and the two offset switches of duplication, which exclude each
// other and may both be off.
#include "app/mainwindow.h"

#include "Dialog/dialogtrasla.h"
#include "app/formmainwindow.h"
#include "core/ctipolucrec.h"
#include "editing/sub1_unit.h"
#include "scene/scene.h"

#include <QAction>

void MainWindow::on_actionSetOrigineGlobale_triggered()
{
    if (!m_scene)
        return;
    // A toggle of the scene's tool, whatever the action's check shows.
    if (m_scene->sceneMode == kSetOrigin) {
        m_scene->setMode(m_scene->previousMode);
        return;
    }
    m_scene->previousMode = m_scene->sceneMode;
    m_scene->setMode(kSetOrigin);
}

void MainWindow::on_actionSetOrigineLocale_triggered()
{
    gPOX.origineLocale = ui->actionSetOrigineLocale->isChecked();
    if (m_scene)
        m_scene->invalidate();
}

void MainWindow::on_actionTranslaOrigGlobale_triggered()
{
    DialogTrasla dialogo(this, false);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    // The drawing moves the other way; each floor is its own undo entry.
    for (CTipoLucRec* piano : std::as_const(mainHdl))
        traslaPianoCm(piano, -dialogo.valueX(), -dialogo.valueY());
}

void MainWindow::on_actionTranslaOrigLocale_triggered()
{
    DialogTrasla dialogo(this, false);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    gPOF.origLocX += dialogo.valueX();
    gPOF.origLocY += dialogo.valueY();
}

void MainWindow::on_actionOffset_Coordinate_triggered(bool checked)
{
    if (checked) {
        gPOF.elaboraParallelo = false;
        ui->actionOffset_Parallelo->setChecked(false);
    }
    gPOG.offsetAttivo = checked;
    aggiustaMenu(m_statoSelezione);
}

void MainWindow::on_actionOffset_Parallelo_triggered(bool checked)
{
    if (checked) {
        gPOF.elaboraParallelo = true;
        ui->actionOffset_Coordinate->setChecked(false);
    }
    gPOG.offsetAttivo = checked;
    aggiustaMenu(m_statoSelezione);
}

void MainWindow::collegaOrigini()
{
    connect(ui->actionSetOrigineGlobale, &QAction::triggered, this, &MainWindow::on_actionSetOrigineGlobale_triggered);
    connect(ui->actionSetOrigineLocale, &QAction::triggered, this, &MainWindow::on_actionSetOrigineLocale_triggered);
    connect(ui->actionTranslaOrigGlobale, &QAction::triggered, this,
            &MainWindow::on_actionTranslaOrigGlobale_triggered);
    connect(ui->actionTranslaOrigLocale, &QAction::triggered, this, &MainWindow::on_actionTranslaOrigLocale_triggered);
    connect(ui->actionOffset_Coordinate, &QAction::triggered, this, &MainWindow::on_actionOffset_Coordinate_triggered);
    connect(ui->actionOffset_Parallelo, &QAction::triggered, this, &MainWindow::on_actionOffset_Parallelo_triggered);
}
