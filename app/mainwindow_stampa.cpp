// Print layouts.
// Each command tells the user it is not available yet and changes nothing.
#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "core/nondisponibile.h"

void MainWindow::on_actionStampa_triggered()
{
    nonDisponibile::comando(ui->actionStampa);
}

