/*
 * Turns the user's choice of view into the picture and background for the library writer. chiedi
 * collects the choice and prepara carries it out, starting from the plan's values and replacing
 * them when another view is chosen.
 */
#include "app/anteprimaoggetto.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/utilitytavem.h"
#include "render/dialogobjpreview.h"
#include "view3d/cameraitem.h"
#include "view3d/dockwidget3dwin.h"
#include "view3d/ogre3dwin.h"

#include <QCoreApplication>

namespace anteprimaOggetto {

Scelta chiedi(MainWindow* win)
{
    Scelta scelta;
    // Without a visible 3D dock no dialog opens, and the default choice stands: the plan, not
    // transparent.
    if (!win || !win->ui || !win->ui->dockWidget_Window3D || !win->ui->dockWidget_Window3D->isVisible())
        return scelta;
    DialogObjPreview dialogo;
    // Escape and the close button reject the dialog: 0, the plan.
    scelta.vista = dialogo.exec();
    scelta.trasparente = dialogo.isTrasparent();
    return scelta;
}

Anteprima prepara(MainWindow* win, const Scelta& scelta)
{
    Anteprima anteprima;
    // The plan's values come first, so a case that ends with the plan only has to leave them
    // alone.
    anteprima.sfondo = scelta.trasparente ? QColor(Qt::transparent) : QColor::fromRgb(win->gPOG.coloreSfondoRGB);
    switch (scelta.vista) {
    case DialogObjPreview::kPianta:
        break;
    case DialogObjPreview::kVista3D: {
        anteprima.conImmagine = true;
        anteprima.sfondo = QColor(Qt::transparent);
        if (m_ogreApp && m_ogreApp->getMainWindow() == win)
            anteprima.immagine = m_ogreApp->getImagePreview();
        if (scelta.trasparente) {
            // The colour the preview was drawn on: the camera's background.
            const cameraItem* camera = win->camera();
            utility::setTransparentColor(anteprima.immagine, camera ? camera->coloreFondo() : QColor(Qt::white));
        }
        break;
    }
    default: {
        // fromRgba keeps the alpha of the stored colour, while fromRgb above makes the plan's
        // background opaque.
        anteprima.immagine = MainWindow::getImageVR(
            win, scelta.trasparente ? QColor(Qt::transparent) : QColor::fromRgba(win->gPOG.coloreSfondoVR));
        // Leaves before conImmagine is set, so the plan's background chosen at the top still
        // holds.
        if (anteprima.immagine.isNull()) {
            // An empty vector view has no picture: the object still gets a preview.
            utility::alertMessage(QCoreApplication::translate(
                "anteprimaOggetto", "La vista vettoriale è vuota: come anteprima si usa la pianta"));
            break;
        }
        anteprima.conImmagine = true;
        anteprima.sfondo = QColor(Qt::transparent);
        break;
    }
    }
    return anteprima;
}

} // namespace anteprimaOggetto
