// Commands that open a dialog of their own. The dialogs below are not part of this
// version: the user is told so rather than left with a command that does nothing.
#include "app/mainwindow.h"

#include "core/utilitytavem.h"

namespace {
QString nonDisponibile(const QString& comando)
{
    return MainWindow::tr("%1: comando non ancora disponibile in questa versione.").arg(comando);
}
}

void MainWindow::on_actionInformazioni_triggered()
{
    utility::alertMessage(nonDisponibile(tr("Informazioni")));
}

void MainWindow::on_actionPiani_triggered()
{
    utility::alertMessage(nonDisponibile(tr("Piani")));
}
