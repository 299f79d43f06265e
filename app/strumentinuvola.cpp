#include "app/strumentinuvola.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "core/ctipielementi.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctipoobjrec.h"
#include "pointcloud/ctipocloudrec.h"
#include "pointcloud/dialogcloudpoligoni.h"
#include "pointcloud/dialogdeletepointscloud.h"
#include "scene/scene.h"

#include <QUndoStack>

namespace {

bool unaNuvola(const MainWindow& win)
{
    const auto& selezione = win.m_list_currentSelection;
    return selezione.size() == 1 && selezione.first() && selezione.first()->type() == tipoItem(TYPE_CLOUD);
}

} // namespace

namespace strumentiNuvola {

void gestionePunti(MainWindow& win)
{
    // Modeless and on top: the regions are selected in the plan while it is open.
    auto* dialogo = new DialogDeletePointsCloud(&win);
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    dialogo->setWindowFlags(dialogo->windowFlags() | Qt::WindowStaysOnTopHint);
    dialogo->show();
}

void poligoniDaNuvola(MainWindow& win)
{
    DialogCloudPoligoni::esegui(&win);
}

void oggettoDaSezione(MainWindow& win)
{
    if (!unaNuvola(win))
        return;
    auto* cloud = dynamic_cast<CTipoCloudRec*>(win.m_list_currentSelection.first());
    CTipoObjRec* oggetto = cloud ? cloud->creaOggetto() : nullptr;
    if (!oggetto) {
        // Nothing made must not pass for done.
        utility::alertMessage(MainWindow::tr("Nessun punto nella sezione della nuvola"));
        return;
    }
    // One undo step takes the object and its points away again; the object stays selected.
    win.undoStack->push(new AddCommand(oggetto, win.getScene(), oggetto->parentItem(), false));
}

} // namespace strumentiNuvola
