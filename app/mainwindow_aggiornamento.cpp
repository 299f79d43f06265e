// Updating the program.
// Each command tells the user it is not available yet and changes nothing.
#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "core/nondisponibile.h"

void MainWindow::on_actionAggiornamento_veloce_triggered()
{
    nonDisponibile::comando(ui->actionAggiornamento_veloce);
}

bool MainWindow::launchUpdater()
{
    nonDisponibile::comando(QStringLiteral("Updater"));
    return false;
}
