// The point tool: a press places a copy of the window's default point, recorded at once;
// the release leaves the default point where the pointer ended.
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/senzanotifiche.h"
#include "scene/mypuntographicitem.h"

void Scene::premiPunto()
{
    MainWindow* win = m_mainWin;
    const MyPuntoGraphicItem* modello = win->defaultPunto();
    if (!modello) {
        qCWarning(logScena) << "Scene: a point needs the window's default point";
        return;
    }
    // Attachment points belong to the overlay, shared by every floor; a window without
    // one puts them on the current floor rather than nowhere.
    CTipoLucRec* piano = modello->tipoMarker() == attacco && win->overlayLayer ? win->overlayLayer
                                                                               : win->currentLayer();
    // The overlay is in the scene from the window's start: the point is there with it;
    // the point page follows the new point.
    markerAdd(piano);
}

bool Scene::rilasciaPunto()
{
    MyPuntoGraphicItem* modello = m_mainWin->defaultPunto();
    if (!modello)
        return false;
    senzaNotifiche(modello, [&] { modello->setPos(mcurrentPos); });
    return true;
}
