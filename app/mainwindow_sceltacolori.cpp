/*
 * Lets the user pick the current colour in a modal dialog that starts from the present one;
 * cancelling leaves both `coloreAttuale` and the button that shows it unchanged.
 */
#include "Dialog/dialogsceltacolori.h"
#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "styles/colorbutton.h"
#include <QAction>

void MainWindow::on_actionScelta_Colori_triggered()
{
    DialogSceltaColori dialogo(coloreAttuale, this);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    coloreAttuale = dialogo.choosedColor();
    // The line-colour button shows the current colour.
    ui->sceltaColore->setColor(coloreAttuale);
}

void MainWindow::collegaSceltaColori()
{
    connect(ui->actionScelta_Colori, &QAction::triggered, this, &MainWindow::on_actionScelta_Colori_triggered);
}
