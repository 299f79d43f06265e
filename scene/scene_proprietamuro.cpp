// The wall page's setters and the appliers of one wall. The setters turn an edit into one
// undoable command on the selection; the appliers are the one place where the value
// enters a wall and its 3D form follows.
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "commands/cambioproprieta.h"
#include "commands/comandimuro.h"
#include "elements/ctipomurrec.h"
#include "view3d/ogre3dwin.h"

#include <QGraphicsItem>

namespace {

constexpr int kSlotMaterialiMuroScena = 5;

CTipoMurRec* muroDaApplicare(QGraphicsItem* item)
{
    return eDiTipo(item, TYPE_WALL) ? dynamic_cast<CTipoMurRec*>(item) : nullptr;
}

// The default wall is the template of new walls: it has no 3D form to refresh.
bool muroPredefinito(const Scene& scena, const CTipoMurRec* muro)
{
    MainWindow* win = scena.mainWin();
    return win && win->defaultWall() == muro;
}

} // namespace

bool Scene::UpdateQuotaMuro_1(qreal valore)
{
    return spingiSuSelezione<ChangeQuotaMuroCommand_1>(this, valore);
}

bool Scene::UpdateQuotaMuro_2(qreal valore)
{
    return spingiSuSelezione<ChangeQuotaMuroCommand_2>(this, valore);
}

bool Scene::UpdateAltezzaMuro_1(qreal valore)
{
    return spingiSuSelezione<ChangeAltezzaMuroCommand_1>(this, valore);
}

bool Scene::UpdateAltezzaMuro_2(qreal valore)
{
    return spingiSuSelezione<ChangeAltezzaMuroCommand_2>(this, valore);
}

bool Scene::UpdateDistMaxInters_1(qreal valore)
{
    return spingiSuSelezione<ChangeDistMaxIntersCommand_1>(this, valore);
}

bool Scene::UpdateDistMaxInters_2(qreal valore)
{
    return spingiSuSelezione<ChangeDistMaxIntersCommand_2>(this, valore);
}

bool Scene::UpdateMeterialeMuro(int index, CTipoMateriale* valore)
{
    MainWindow* win = mainWin();
    if (!win)
        return false;
    return cambioproprieta::spingi(this, new ChangeMaterialMuroCommand(selectedItems(), index, valore, win));
}

bool Scene::changeAltezzaMuroItem(QGraphicsItem* item, qreal valore, short extr)
{
    CTipoMurRec* muro = muroDaApplicare(item);
    if (!muro)
        return false;
    // The height setters also re-evaluate the high-wall mark and its pen.
    if (extr == 0)
        muro->setAltezP1(valore);
    else
        muro->setAltezP2(valore);
    muro->update();
    if (m_ogreApp && !muroPredefinito(*this, muro))
        muro->update3D();
    if (MainWindow* win = mainWin())
        win->usaRenderOneFrame();
    return true;
}

bool Scene::changeQuotaMuroItem(QGraphicsItem* item, qreal valore, short extr)
{
    CTipoMurRec* muro = muroDaApplicare(item);
    if (!muro)
        return false;
    if (extr == 0)
        muro->setQuotaP1(valore);
    else
        muro->setQuotaP2(valore);
    // Frames stand on the lower end of the wall's base.
    muro->aggiornaQuotaInfissi();
    if (m_ogreApp && !muroPredefinito(*this, muro))
        muro->update3D();
    return true;
}

bool Scene::changeDistMaxMuroItem(QGraphicsItem* item, qreal valore, short extr)
{
    CTipoMurRec* muro = muroDaApplicare(item);
    if (!muro)
        return false;
    muro->setDistMaxInters(extr == 0 ? 0 : 1, valore);
    return true;
}

bool Scene::changeMaterialeMuroItem(QGraphicsItem* item, int index, CTipoMateriale* valore)
{
    CTipoMurRec* muro = muroDaApplicare(item);
    if (!muro || index < 0 || index >= kSlotMaterialiMuroScena)
        return false;
    muro->setMuroMat(index, valore);
    // A wall inside a library object is rebuilt with the object, not alone.
    const QGraphicsItem* padre = muro->parentItem();
    if (m_ogreApp && padre && !eDiTipo(padre, TYPE_OGGETTI) && !muroPredefinito(*this, muro))
        muro->update3D();
    return true;
}
