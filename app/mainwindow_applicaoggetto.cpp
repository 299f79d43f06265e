// The commands that fit library objects onto the selected elements and openings.
#include "app/mainwindow.h"

#include "scene/applicaoggetto.h"

void MainWindow::on_actionApplica_Oggetto_triggered()
{
    ApplicaOggetto applica(this);
    applica.SubApplicaOggetto();
}

void MainWindow::applicaInfisso()
{
    ApplicaOggetto applica(this);
    applica.SubApplicaInfisso();
}
