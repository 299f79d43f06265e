// The strip under the hidden-line view. The view, its generation, its section and its
// options come with the hidden-line engine: until then each control says so and changes
// nothing.
#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "core/nondisponibile.h"

#include <QComboBox>
#include <QToolButton>

void MainWindow::on_toolButton_RefreshVR_clicked()
{
    nonDisponibile::comando(nonDisponibile::nomeDaTesto(ui->toolButton_RefreshVR->toolTip()));
}

void MainWindow::on_comboBox_copyVrToPlane_activated(int)
{
    nonDisponibile::comando(nonDisponibile::nomeDaTesto(ui->comboBox_copyVrToPlane->toolTip()));
}

void MainWindow::on_toolButton_opzioni_clicked()
{
    nonDisponibile::comando(nonDisponibile::nomeDaTesto(ui->toolButton_opzioni->toolTip()));
}
