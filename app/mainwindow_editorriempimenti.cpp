#include "Dialog/dialogriempimenti.h"
#include "app/mainwindow.h"

void MainWindow::on_actionRiempimenti_triggered()
{
    // The editor changes the window's tables as the user works; its result says nothing more.
    DialogRiempimenti editor(this);
    editor.exec();
}
