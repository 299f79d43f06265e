// Quantity take-off, R.A.I. check, categories, sets, layers, stratigraphies, drawing
// information, parametric selection and material replacement: each command opens its
// window or dialog (building/).
#include "app/mainwindow.h"

#include "app/finestrestrumento.h"
#include "app/formmainwindow.h"
#include "building/dialogcambiamateriale.h"
#include "building/dialoginformazioni.h"
#include "building/dialoglistacodici.h"
#include "building/dialogselezioneparametrica.h"
#include "building/dialogstrati.h"
#include "building/dialogstratigrafie.h"
#include "building/windowcomputo.h"
#include "scene/graphicsview.h"
#include <QAction>

namespace {
// One window per mode: a second command brings the open one forward, report unchanged.
void mostraComputo(MainWindow* win, WindowComputo*& finestra, short modo)
{
    // The mode counts only when the window is created. With one already open, modo is ignored, so
    // each mode needs its own member pointer: computoWin and raiWin are never shared.
    if (!finestra) {
        finestra = new WindowComputo(win, modo);
        finestra->setAttribute(Qt::WA_DeleteOnClose);
        // Closing deletes the window, so the member must go back to null or the next command would
        // use a dangling pointer. The lambda copies the member's address, which means finestra
        // must refer to storage that outlives the window, not to a local variable.
        WindowComputo** membro = &finestra;
        QObject::connect(finestra, &QObject::destroyed, win, [membro]() { *membro = nullptr; });
    }
    // Reached on both paths, for a window just built and for one already open.
    finestreStrumento::mostra(finestra, win);
}
} // namespace

void MainWindow::on_actionGenera_computoi_triggered()
{
    mostraComputo(this, computoWin, WindowComputo::kModoComputo);
}

void MainWindow::on_actionVerifica_RAI_triggered()
{
    mostraComputo(this, raiWin, WindowComputo::kModoRAI);
}

void MainWindow::on_actionCategoria_triggered()
{
    DialogCategorie dialogo(this);
    dialogo.exec();
    // The result of exec() is not looked at, so the menu is refreshed after a cancel too.
    aggiornaMenuCategoria();
}

void MainWindow::on_actioninsieme_triggered()
{
    DialogInsieme dialogo(this);
    dialogo.exec();
    aggiornaMenuInsieme();
}

void MainWindow::on_actionStrati_triggered()
{
    DialogStrati dialogo(this);
    // The table is filled before exec(), which blocks until the dialog closes.
    dialogo.initTable();
    dialogo.exec();
}

void MainWindow::on_actionStratigrafie_triggered()
{
    DialogStratigrafie dialogo(this);
    dialogo.initTable();
    dialogo.exec();
    // Refreshed however the dialog was closed; the layers command above has no such step.
    aggiornaMenuStratigrafie();
}

void MainWindow::on_actionInformazioni_triggered()
{
    DialogInformazioni dialogo(this);
    dialogo.exec();
}

void MainWindow::on_actionSelezione_parametrica_triggered()
{
    DialogSelezioneParametrica dialogo(this);
    dialogo.exec();
    // Keyboard input goes back to the drawing once the dialog has closed, whatever its result.
    if (ui->graphicsViewPrincipale)
        ui->graphicsViewPrincipale->setFocus();
}

void MainWindow::on_action_cambiamateriale_triggered()
{
    DialogCambiaMateriale dialogo(this);
    dialogo.initTable();
    // The 3D model is updated only on acceptance; a cancelled dialog skips it.
    if (dialogo.exec() == QDialog::Accepted)
        aggiornaModello3D();
}

// Needs the actions of ui to exist already, and must run once: connect() does not filter
// duplicates, so a second call would make each command run twice.
void MainWindow::collegaComandiComputo()
{
    connect(ui->actionGenera_computoi, &QAction::triggered, this, &MainWindow::on_actionGenera_computoi_triggered);
    connect(ui->actionVerifica_RAI, &QAction::triggered, this, &MainWindow::on_actionVerifica_RAI_triggered);
    connect(ui->actionCategoria, &QAction::triggered, this, &MainWindow::on_actionCategoria_triggered);
    connect(ui->actioninsieme, &QAction::triggered, this, &MainWindow::on_actioninsieme_triggered);
    connect(ui->actionStrati, &QAction::triggered, this, &MainWindow::on_actionStrati_triggered);
    connect(ui->actionStratigrafie, &QAction::triggered, this, &MainWindow::on_actionStratigrafie_triggered);
    connect(ui->actionInformazioni, &QAction::triggered, this, &MainWindow::on_actionInformazioni_triggered);
    connect(ui->actionSelezione_parametrica, &QAction::triggered, this,
            &MainWindow::on_actionSelezione_parametrica_triggered);
    connect(ui->action_cambiamateriale, &QAction::triggered, this, &MainWindow::on_action_cambiamateriale_triggered);
}
