// The light tool: a press drops a copy of the window's default light on the plan and
// the 3D view makes its light at once. Lights are placed without an undo entry.
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipolucerec.h"
#include "view3d/ogre3dwin.h"

#include <QDebug>

void Scene::premiLuce()
{
    MainWindow* win = m_mainWin;
    const CTipoLuceRec* modello = win ? win->m_defaultLight : nullptr;
    if (!modello) {
        qCWarning(logScena) << "Scene::premiLuce: the window has no default light to copy; no light is placed";
        return;
    }
    // Directional lights belong to the overlay: they light every floor.
    QGraphicsItem* padre = nullptr;
    if (modello->lightType() == kDirectionLight)
        padre = win->overlayLayer;
    if (!padre)
        padre = win->currentLayer();
    if (!padre) {
        qCWarning(logScena) << "Scene::premiLuce: no floor to place the light on";
        return;
    }
    auto* luce = new CTipoLuceRec(*modello, padre);
    luce->setRotation(modello->angoloOrizzontale());
    luce->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    luce->setPos(padre->mapFromScene(morigPoint));
    luce->setMyDocument(win);
    luce->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    if (m_ogreApp)
        m_ogreApp->addLight(luce);
}
