/*
 * Opens a modal editor from a menu action, then rebuilds the combo from the window and restores
 * the row by its index.
 */
#include "app/comandotipilinea.h"

#include "Dialog/dialogtipilinea.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "styles/tipolineacombo.h"

#include <QAction>
#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>

namespace comandotipilinea {

int tratteggioCorrente(const MainWindow& win)
{
    // A combo with no current row gives -1, which becomes 0.
    return win.ui && win.ui->tipilinea ? std::max(0, win.ui->tipilinea->currentIndex()) : 0;
}

void apriEditor(MainWindow& win)
{
    DialogTipiLinea editor(&win);
    if (editor.exec() != QDialog::Accepted)
        return;
    // The refill leaves the combo on row 0: the current type stays shown where it still is.
    const int corrente = tratteggioCorrente(win);
    win.aggiornaMenuTipiLinea();
    // With row 5 current and 4 rows left, 5 < 4 fails and the refill's row stays.
    if (win.ui && win.ui->tipilinea && corrente < win.ui->tipilinea->count()) {
        // Restoring the row must not reach the combo's listeners as a new choice.
        const QSignalBlocker blocco(win.ui->tipilinea);
        win.ui->tipilinea->setCurrentIndex(corrente);
    }
}

void collega(MainWindow& win)
{
    if (!win.ui || !win.ui->actionTipi_di_linea)
        return;
    QObject::connect(win.ui->actionTipi_di_linea, &QAction::triggered, &win, [&win] { apriEditor(win); });
}

} // namespace comandotipilinea
