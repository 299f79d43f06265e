/*
 * Ties the menu action to the shared generator launcher, passing true as its second argument; a
 * null window, form or action connects nothing.
 */
#include "app/comandosuperpipe.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "generators/aprigeneratore.h"
#include "generators/dialogsuperpipe.h"

#include <QAction>

void comandoSuperPipe::collega(MainWindow* win)
{
    if (win && win->ui && win->ui->actionSuperPipe)
        QObject::connect(win->ui->actionSuperPipe, &QAction::triggered, win,
                         [win] { apriGeneratore::esegui<DialogSuperPipe>(win, true); });
}
