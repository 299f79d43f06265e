/*
 * Opens a modal dialog at each trigger of the menu action, and connects nothing without a window,
 * form or action.
 */
#include "app/comandoparametri3d.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "render/dialog3dparam.h"

#include <QAction>

void comandoParametri3D::collega(MainWindow* win)
{
    if (win && win->ui && win->ui->actionParametri_3D)
        QObject::connect(win->ui->actionParametri_3D, &QAction::triggered, win, [win] {
            Dialog3DParam dialogo(win);
            dialogo.exec();
        });
}
