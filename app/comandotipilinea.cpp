#include "app/comandotipilinea.h"

#include "Dialog/dialogtipilinea.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "styles/tipolineacombo.h"

#include <QAction>
#include <QComboBox>

#include <algorithm>

namespace comandotipilinea {

int tratteggioCorrente(const MainWindow& win)
{
    return win.ui && win.ui->tipilinea ? std::max(0, win.ui->tipilinea->currentIndex()) : 0;
}

void apriEditor(MainWindow& win)
{
    DialogTipiLinea editor(&win);
    if (editor.exec() == QDialog::Accepted)
        win.aggiornaMenuTipiLinea();
}

void collega(MainWindow& win)
{
    if (!win.ui || !win.ui->actionTipi_di_linea)
        return;
    QObject::connect(win.ui->actionTipi_di_linea, &QAction::triggered, &win, [&win] { apriEditor(win); });
}

} // namespace comandotipilinea
