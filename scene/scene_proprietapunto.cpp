// The marker kind of points: the Update entry of the point page and the applier, which
// also puts a point whose kind is `attacco` on the overlay floor.
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "commands/comandipunto.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "scene/mypuntographicitem.h"

namespace {

MyPuntoGraphicItem* puntoDellaScena(QGraphicsItem* item)
{
    return item && item->type() == tipoItem(TYPE_PUNTO) ? dynamic_cast<MyPuntoGraphicItem*>(item) : nullptr;
}

} // namespace

bool Scene::UpdateMarkerPunto(int tipo)
{
    return spingiSuSelezione<ChangeMarkerPuntoCommand>(this, tipo);
}

bool Scene::changeMarkerPunto(QGraphicsItem* item, int tipo)
{
    MyPuntoGraphicItem* p = puntoDellaScena(item);
    if (!p)
        return false;
    // The arrows are no point marker: they stand for the slab elevation mark.
    p->setTipoMarker(tipo == freccie ? quotasolaio : tipo);
    MainWindow* win = m_mainWin;
    const bool predefinito = (win && p == win->m_defaultPunto) || p->objectName() == QLatin1String("Default");
    if (!predefinito && win) {
        // Attachment points live on the overlay; a point leaving it goes to the current
        // floor, any other stays on its own floor.
        QGraphicsItem* piano = nullptr;
        if (tipo == attacco)
            piano = win->overlayLayer;
        else if (p->parentItem() == win->overlayLayer)
            piano = win->currentLayer();
        if (piano && piano != p->parentItem()) {
            const QPointF inScena = p->scenePos();
            p->changeParentItem(piano);
            p->setPos(piano->mapFromScene(inScena));
        }
    }
    p->update();
    return true;
}
