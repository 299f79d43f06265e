// The strip under the hidden-line view. Its generation and the copy onto the plan come
// with the view's driver: until then each says so and changes nothing.
#include "app/mainwindow.h"

#include "RemoveHidden/dialogoptionhiddenremove.h"

#include "app/formmainwindow.h"
#include "core/nondisponibile.h"

#include <QComboBox>
#include <QToolButton>

void MainWindow::on_toolButton_RefreshVR_clicked()
{
    nonDisponibile::comando(nonDisponibile::nomeDaTesto(ui->toolButton_RefreshVR->toolTip()));
}

void MainWindow::on_toolButton_opzioni_clicked()
{
    // The parameters take effect at the next generation: nothing is redrawn here.
    DialogOptionHiddenRemove dialogo(this);
    dialogo.exec();
}
