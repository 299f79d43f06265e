#include "app/mainwindow_parametripiantesecchiello.h"

#include "Dialog/dialogparametrisecchiello.h"
#include "Dialog/dialogparampiante.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"

#include <QAction>

namespace lanciatoriParametri {

void collega(MainWindow& finestra)
{
    if (!finestra.ui)
        return;
    QObject::connect(finestra.ui->actionParametri_Piante, &QAction::triggered, &finestra, [&finestra] {
        DialogParamPiante dialogo(&finestra);
        dialogo.exec();
    });
    QObject::connect(finestra.ui->actionPreferenze_secchiello, &QAction::triggered, &finestra, [&finestra] {
        DialogParametriSecchiello dialogo(&finestra);
        dialogo.exec();
    });
}

}
