#include "Dialog/dialogriempimenti.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "scene/scene.h"
#include <QAction>

void MainWindow::on_actionRiempimenti_triggered()
{
    // The editor changes the window's tables as the user works; its result says nothing more.
    DialogRiempimenti editor(this);
    editor.exec();
    // Elements filled with a modified entry show it now, not at their next exposure.
    if (m_scene)
        m_scene->update();
}

void MainWindow::collegaEditorRiempimenti()
{
    connect(ui->actionRiempimenti, &QAction::triggered, this, &MainWindow::on_actionRiempimenti_triggered);
}
