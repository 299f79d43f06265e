// The form built on a plain main window: what the form itself makes, without the
// program's own window around it.
#ifndef FORMDIPROVA_H
#define FORMDIPROVA_H

#include "app/formmainwindow.h"
#include "core/globaliunit.h"

#include <QMainWindow>

struct FormDiProva {
    QMainWindow finestra;
    Ui::MainWindow ui;
    FormDiProva() { ui.setupUi(&finestra); }
};

#endif // FORMDIPROVA_H
