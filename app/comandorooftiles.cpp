/*
 * Ties the menu action to the shared generator launcher, instantiated for the tile dialog; a null
 * window, form or action connects nothing.
 */
#include "app/comandorooftiles.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "generators/aprigeneratore.h"
#include "generators/dialogrooftiles.h"

#include <QAction>

void comandoRoofTiles::collega(MainWindow* win)
{
    if (win && win->ui && win->ui->actionRoofTiles)
        QObject::connect(win->ui->actionRoofTiles, &QAction::triggered, win,
                         [win] { apriGeneratore::esegui<DialogRoofTiles>(win); });
}
