#include "Dialog/dialogtipilinea.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "styles/tipolineacombo.h"

#include <QSignalBlocker>

#include <algorithm>

int MainWindow::tratteggioCorrente() const
{
    return ui && ui->tipilinea ? std::max(0, ui->tipilinea->currentIndex()) : 0;
}

void MainWindow::on_actionTipi_di_linea_triggered()
{
    DialogTipiLinea editor(this);
    if (editor.exec() != QDialog::Accepted)
        return;
    // The refill leaves the combo on row 0: the current type stays shown where it still is.
    const int corrente = tratteggioCorrente();
    aggiornaMenuTipiLinea();
    if (ui->tipilinea && corrente < ui->tipilinea->count()) {
        const QSignalBlocker blocco(ui->tipilinea);
        ui->tipilinea->setCurrentIndex(corrente);
    }
}
