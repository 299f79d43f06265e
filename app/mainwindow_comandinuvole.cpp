// Point-cloud import and the point-cloud tools. The tools need exactly one selected
// cloud.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"

#include "commands/addcommand.h"
#include "core/ctipielementi.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctipopixmaprec.h"
#include "exchange/dialogs/dialogsceltarisoluzione.h"
#include "pointcloud/ctipocloudrec.h"
#include "pointcloud/dialoggeolento.h"
#include "pointcloud/dialogisoipse.h"
#include "pointcloud/dialognubilo.h"
#include "pointcloud/dialogsuperficiecloud.h"
#include "scene/scene.h"
#include "view3d/ogre3dwin.h"

#include <QAction>
#include <QUndoStack>

namespace {

// Exactly one element selected, and it is a point cloud; otherwise the user is told.
bool unaNuvolaSelezionata(const MainWindow& win)
{
    // The size is tested first, so first() is never called on an empty list, and a null entry is
    // refused before type() is read. Two selected clouds fail as well, since the size is then 2.
    const auto& selezione = win.m_list_currentSelection;
    if (selezione.size() == 1 && selezione.first() && selezione.first()->type() == tipoItem(TYPE_CLOUD))
        return true;
    // The message is given here, so callers just return on false without telling the user again.
    utility::alertMessage(MainWindow::tr("Seleziona una nuvola di punti"));
    return false;
}

} // namespace

void MainWindow::on_actionNuvola_di_Punti_triggered()
{
    // Needs no selection, unlike the tools that work on an existing cloud.
    Ogre3DWin::readFileXYZClouds(this);
}

void MainWindow::on_actionImmagine_da_Cloud_triggered()
{
    if (!unaNuvolaSelezionata(*this))
        return;
    // The check above compares only the type number; the cast supplies the class whose image() is
    // needed and yields null if the object is not one.
    auto* cloud = dynamic_cast<CTipoCloudRec*>(m_list_currentSelection.first());
    DialogSceltaRisoluzione dialogo(this);
    // A null cloud ends the command before the dialog opens, because the left side is evaluated
    // first. After acceptance, a null result from image() pushes nothing, so no empty undo step is
    // left.
    if (!cloud || dialogo.exec() == QDialog::Rejected)
        return;
    // One undo step takes the image away again.
    if (CTipoPixmapRec* immagine = cloud->image(dialogo.getResolution()))
        undoStack->push(new AddCommand(immagine, m_scene, immagine->parentItem(), false));
}

void MainWindow::on_actionCloud_isoispe_triggered()
{
    if (!unaNuvolaSelezionata(*this))
        return;
    // The dialog is given only the main window, not the cloud, and initDialog() comes before the
    // blocking exec().
    DialogIsoipse dialogo(this);
    dialogo.initDialog();
    dialogo.exec();
}

void MainWindow::on_actionSuperficie_da_Cloud_triggered()
{
    if (!unaNuvolaSelezionata(*this))
        return;
    DialogSUperficieCloud dialogo(this);
    dialogo.initDialog();
    dialogo.exec();
}

void MainWindow::on_actionGeolento_triggered()
{
    // No selection check here or in the next command: both dialogs open even with nothing
    // selected.
    DialogGeolento dialogo(this);
    dialogo.exec();
}

void MainWindow::on_actionNubilodir_triggered()
{
    DialogNubilo dialogo(this);
    dialogo.exec();
}

// To be called once, after ui is built; a repeated call would connect every action twice and open
// each dialog a second time.
void MainWindow::collegaComandiNuvole()
{
    connect(ui->actionNuvola_di_Punti, &QAction::triggered, this, &MainWindow::on_actionNuvola_di_Punti_triggered);
    connect(ui->actionImmagine_da_Cloud, &QAction::triggered, this, &MainWindow::on_actionImmagine_da_Cloud_triggered);
    connect(ui->actionCloud_isoispe, &QAction::triggered, this, &MainWindow::on_actionCloud_isoispe_triggered);
    connect(ui->actionSuperficie_da_Cloud, &QAction::triggered, this,
            &MainWindow::on_actionSuperficie_da_Cloud_triggered);
    connect(ui->actionGeolento, &QAction::triggered, this, &MainWindow::on_actionGeolento_triggered);
    connect(ui->actionNubilodir, &QAction::triggered, this, &MainWindow::on_actionNubilodir_triggered);
}
