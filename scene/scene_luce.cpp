// The light tool: a press drops a copy of the window's default light on the plan and
// the 3D view makes its light at once. The light has its own undo entry, so that undo
// takes it away as it does any drawn element.
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipolucerec.h"
#include "view3d/ogre3dwin.h"

#include <QDebug>
#include <QUndoStack>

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
    CTipoLuceRec::fillUserFields(win);
    luce->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    if (m_ogreApp)
        m_ogreApp->addLight(luce);
    // The entry's redo refreshes the Ogre light made above rather than making another.
    if (win->undoStack)
        win->undoStack->push(new AddCommand(luce, this, padre, false));
}
