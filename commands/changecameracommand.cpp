/*
 * Swaps the window's camera between the one before an edit and its edited copy. The constructor
 * installs the copy at once for the caller to change; pushing the command then runs redo, and undo
 * is the same swap with the roles exchanged. Commands share a count of holders per camera, because
 * the copy made by one edit can be the old camera of the next.
 */
#include "commands/changecameracommand.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "scene/scene.h"
#include "view3d/cameraitem.h"
#include "view3d/ogre3dwin.h"

#include <QComboBox>
#include <QGraphicsScene>
#include <QHash>
#include <QPen>
#include <QSignalBlocker>

namespace {

// Pixels per centimetre at which the camera's pen has its two-pixel width.
constexpr qreal kPixelCmPennaCamera = 28;
constexpr qreal kPixelPennaCamera = 2;

// How many commands hold each camera: a camera no command holds, that is not the
// window's and stands in no scene, is no one's any more and is freed.
QHash<cameraItem*, int>& riferimentiCamere()
{
    static QHash<cameraItem*, int> riferimenti;
    return riferimenti;
}

void tieni(cameraItem* camera)
{
    if (camera)
        ++riferimentiCamere()[camera];
}

// After two edits in a row, the camera between them is held twice: dropping the second command
// brings its count from 2 to 1 and it lives on, ready for the first command's redo.
void lascia(cameraItem* camera, const MainWindow* win)
{
    if (!camera)
        return;
    QHash<cameraItem*, int>& riferimenti = riferimentiCamere();
    if (--riferimenti[camera] > 0)
        return;
    riferimenti.remove(camera);
    if (camera->scene() || (win && win->camera() == camera))
        return;
    delete camera;
}

// `removeItem` hands the camera over to the caller, and clearing the parent keeps the floor from
// deleting it along with its children.
void tiraFuori(cameraItem* camera)
{
    if (QGraphicsScene* scena = camera->scene())
        scena->removeItem(camera);
    camera->setParentItem(nullptr);
}

} // namespace

ChangeCameraCommand::ChangeCameraCommand(cameraItem* camera, MainWindow* mwin, QUndoCommand* parent)
    : QUndoCommand(parent)
    , myOldCamera(camera)
    , win(mwin)
    , m_piano(camera ? camera->parentItem() : nullptr)
{
    setText(tr("Modifica Camera"));
    if (!camera || !mwin)
        return;
    auto* copia = static_cast<cameraItem*>(camera->newclone());
    copia->setMyDocument(camera->myDocument());
    QPen penna(Qt::red);
    // 56 pixels per centimetre give 2 * 56 / 28 = 4, and 14 give 1. The pen is cosmetic, so
    // zooming the view does not change that width.
    penna.setWidthF(kPixelPennaCamera * mwin->pixelCm() / kPixelCmPennaCamera);
    penna.setStyle(Qt::DashLine);
    penna.setCosmetic(true);
    copia->setPen(penna);
    copia->CreateNearFar();
    copia->addHandles();
    copia->setVisible(false);
    copia->setDeleted(true);
    myNewCamera = copia;
    tieni(myOldCamera);
    tieni(myNewCamera);
    // The caller edits the copy from here on.
    mwin->setMycamera(copia);
}

ChangeCameraCommand::~ChangeCameraCommand()
{
    lascia(myOldCamera, win);
    lascia(myNewCamera, win);
}

void ChangeCameraCommand::scambia(cameraItem* mostrata, cameraItem* nascosta)
{
    if (!mostrata || !nascosta || !win)
        return;
    tiraFuori(nascosta);
    nascosta->setVisible(false);
    nascosta->setDeleted(true);
    // A parent that stands in a scene brings the camera into it; `addItem` serves when there is no
    // floor or the floor is in no scene.
    if (!mostrata->scene()) {
        mostrata->setParentItem(m_piano);
        if (!mostrata->scene() && win->getScene())
            win->getScene()->addItem(mostrata);
    }
    mostrata->setVisible(mostrata->vedicamera());
    mostrata->setDeleted(false);
    win->setMycamera(mostrata);
    if (win->ui && win->ui->comboBox_tipoproiezione) {
        // Without the blocker a changed index would be signalled in the middle of the swap, as if
        // the user had picked a projection.
        const QSignalBlocker muto(win->ui->comboBox_tipoproiezione);
        win->ui->comboBox_tipoproiezione->setCurrentIndex(mostrata->tipoproiezione());
    }
    if (m_ogreApp && m_ogreApp->getMainWindow() == win)
        m_ogreApp->setCameraUpdate(mostrata);
    // The page shows the camera in use.
    cameraItem::fillUserFields(win);
    win->setWindowModified(true);
}

void ChangeCameraCommand::redo()
{
    scambia(myNewCamera, myOldCamera);
}

void ChangeCameraCommand::undo()
{
    scambia(myOldCamera, myNewCamera);
}

// To be called before the command is deleted: the destructor frees the copy only once it is out of
// the scene and no longer the window's camera.
void ChangeCameraCommand::ripristina()
{
    if (!win || !myNewCamera)
        return;
    tiraFuori(myNewCamera);
    win->setMycamera(myOldCamera);
}
