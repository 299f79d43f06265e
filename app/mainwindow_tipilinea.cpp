/*
 * Opens the line type editor modally, refreshes the line type menu only if it is accepted, and
 * reads the current line type from the combo box.
 */
#include "Dialog/dialogtipilinea.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "styles/tipolineacombo.h"

#include <QAction>
#include <QSignalBlocker>

#include <algorithm>

int MainWindow::tratteggioCorrente() const
{
    // With nothing chosen currentIndex() is -1, which becomes 0, as does a missing combo box.
    return ui && ui->tipilinea ? std::max(0, ui->tipilinea->currentIndex()) : 0;
}

void MainWindow::on_actionTipi_di_linea_triggered()
{
    DialogTipiLinea editor(this);
    if (editor.exec() != QDialog::Accepted)
        return;
    aggiornaMenuTipiLinea();
}

void MainWindow::collegaTipiLinea()
{
    connect(ui->actionTipi_di_linea, &QAction::triggered, this, &MainWindow::on_actionTipi_di_linea_triggered);
}
