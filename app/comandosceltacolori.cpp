/*
 * Runs a modal chooser from a menu action and copies the accepted colour to both the window and
 * its button, which are set together to stay in agreement.
 */
#include "app/comandosceltacolori.h"

#include "Dialog/dialogsceltacolori.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "styles/colorbutton.h"

#include <QAction>

namespace comandoSceltaColori {

void collega(MainWindow& win)
{
    QObject::connect(win.ui->actionScelta_Colori, &QAction::triggered, &win, [&win] { esegui(win); });
}

void esegui(MainWindow& win)
{
    DialogSceltaColori dialogo(win.coloreAttuale, &win);
    // Leaving here keeps both at the old colour.
    if (dialogo.exec() != QDialog::Accepted)
        return;
    win.coloreAttuale = dialogo.choosedColor();
    // The line-colour button shows the current colour.
    win.ui->sceltaColore->setColor(win.coloreAttuale);
}

}
