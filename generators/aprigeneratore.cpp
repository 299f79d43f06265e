/*
 * The parts of esegui that need MainWindow complete; a null window gives a null parent and no
 * redraw.
 */
#include "generators/aprigeneratore.h"

#include "app/mainwindow.h"

namespace apriGeneratore {

QWidget* genitore(MainWindow* win)
{
    return win;
}

void dopoChiusura(MainWindow* win, int esito, bool soloSeAccettato)
{
    if (win && (!soloSeAccettato || esito == QDialog::Accepted))
        win->usaRenderOneFrame();
}

}
