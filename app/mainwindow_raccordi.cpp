// The fillet and join-and-cut commands of the main window: each checks that the
// selection is two segments or two walls; the operations themselves are not part of
// this version and say so.
#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "core/nondisponibile.h"
#include "core/utilitytavem.h"

#include <QAction>

bool MainWindow::dueSegmentiODueMuri()
{
    if (m_statoSelezione == kSoloDueSegmenti || m_statoSelezione == kSoloDueMuri)
        return true;
    utility::alertMessage(tr("Devi selezionare 2 muri o due segmenti"));
    return false;
}

void MainWindow::on_actionRaccorda_con_arco_automatico_triggered()
{
    if (dueSegmentiODueMuri())
        nonDisponibile::comando(ui->actionRaccorda_con_arco_automatico);
    m_statoSelezione = verificaSelezione(false);
}

void MainWindow::on_actionRaccorda_con_arco_e_raggio_triggered()
{
    if (dueSegmentiODueMuri())
        nonDisponibile::comando(ui->actionRaccorda_con_arco_e_raggio);
}

void MainWindow::on_actionCongiungi_e_taglia_triggered()
{
    if (dueSegmentiODueMuri())
        nonDisponibile::comando(ui->actionCongiungi_e_taglia);
}

void MainWindow::on_actionCongiungi_e_elimina_triggered()
{
    if (dueSegmentiODueMuri())
        nonDisponibile::comando(ui->actionCongiungi_e_elimina);
    m_statoSelezione = verificaSelezione(false);
}
