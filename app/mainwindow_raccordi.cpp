// The fillet and join-and-cut entries of the menu: each runs the palette button of the
// same command (mainwindow_palettecomandi.cpp), which checks the selection, so menu,
// shortcut and button behave alike.
#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "core/utilitytavem.h"

#include <QAction>
#include <QToolButton>

bool MainWindow::dueSegmentiODueMuri()
{
    if (m_statoSelezione == kSoloDueSegmenti || m_statoSelezione == kSoloDueMuri)
        return true;
    utility::alertMessage(tr("Devi selezionare 2 muri o due segmenti"));
    return false;
}

void MainWindow::on_actionRaccorda_con_arco_automatico_triggered()
{
    on_toolButton_raccorda_clicked();
}

void MainWindow::on_actionRaccorda_con_arco_e_raggio_triggered()
{
    on_toolButton_raccordaRaggio_clicked();
}

// The join entries press their button visibly, as the backslash key of the plan does.
void MainWindow::on_actionCongiungi_e_taglia_triggered()
{
    ui->toolButton_CongiungiTaglia->animateClick();
}

void MainWindow::on_actionCongiungi_e_elimina_triggered()
{
    ui->toolButton_CongiunziTagliaElimina->animateClick();
}
