// The preferences command, and the side of the properties panel that it may change.
#include "app/mainwindow.h"

#include "Dialog/dialogpreference.h"
#include "app/formmainwindow.h"
#include "scene/graphicsview.h"

#include <QAction>
#include <QSplitter>

void MainWindow::disponiPannelloElementi()
{
    if (!ui || !ui->splitter || !ui->parametri || !ui->graphicsViewPrincipale)
        return;
    QWidget* vista = ui->graphicsViewPrincipale;
    const bool pannelloPrima = posizionePannelloElementi == 0;
    // Inserting a widget the splitter holds moves it.
    ui->splitter->insertWidget(0, pannelloPrima ? ui->parametri : vista);
    ui->splitter->insertWidget(1, pannelloPrima ? vista : ui->parametri);
}

void MainWindow::on_actionPreferenze_triggered()
{
    DialogPreference dialogo(this);
    if (dialogo.exec() == QDialog::Accepted)
        disponiPannelloElementi();
}

void MainWindow::collegaPreferenze()
{
    connect(ui->actionPreferenze, &QAction::triggered, this, &MainWindow::on_actionPreferenze_triggered);
}
