// The 3D view's images as commands: "Esporta immagine" saves the view to a picture
// file, the copy button lays it on the current floor as a picture element.
#include "app/mainwindow.h"

#include "app/immaginesulpiano.h"
#include "commands/addcommand.h"
#include "core/ctipolucrec.h"
#include "core/utilitytavem.h"
#include "elements/ctipopixmaprec.h"
#include "scene/scene.h"
#include "view3d/ogre3dwin.h"

#include <QDir>
#include <QImage>

void MainWindow::save3dView()
{
    const QImage immagine = m_ogreApp ? m_ogreApp->renderImage() : QImage();
    if (immagine.isNull()) {
        utility::alertMessage(tr("Immagine non esportata!"));
        return;
    }
    const QString percorso = immagineSulPiano::chiediFile(this);
    if (percorso.isEmpty()) {
        utility::alertMessage(tr("Immagine non esportata!"));
        return;
    }
    if (!utility::writeImageToFile(immagine, percorso))
        utility::alertMessage(tr("Non posso scrivere l'immagine nel file %1.").arg(QDir::toNativeSeparators(percorso)));
}

void MainWindow::copy3dView()
{
    if (!m_ogreApp || !m_scene || !undoStack)
        return;
    CTipoPixmapRec* elemento = immagineSulPiano::posa(this, m_ogreApp->renderImage());
    if (elemento)
        undoStack->push(new AddCommand(elemento, m_scene, currentLayer(), false));
}
