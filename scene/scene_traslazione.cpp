// The drag of the whole drawing: the view scrolls with the hand while the tool is armed;
// the scene's press leaves the event to the view, and the release gives back the tool
// that was in use before.
#include "scene/scene.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"

#include <QAction>
#include <QGraphicsSceneMouseEvent>

void Scene::rilasciaTraslaDisegno(QGraphicsSceneMouseEvent* event)
{
    MainWindow* win = m_mainWin;
    if (!win->modoDisegno) {
        for (CTipoLucRec* piano : std::as_const(win->mainHdl))
            piano->acceptMouseLayer(piano->isEnabled());
    }
    win->ui->actionTraslazione_Disegno->setChecked(false);
    sceneMode = previousMode;
    // The release, not a press: a press here would leave the item under the pointer
    // holding the mouse with no release to come.
    QGraphicsScene::mouseReleaseEvent(event);
}
