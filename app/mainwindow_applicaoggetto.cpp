// The commands that fit library objects onto the selected elements and openings.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"

#include "scene/applicaoggetto.h"
#include <QAction>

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

void MainWindow::collegaApplicaOggetto()
{
    connect(ui->actionApplica_Oggetto, &QAction::triggered, this, &MainWindow::on_actionApplica_Oggetto_triggered);
}
