// The circle properties of the scene: the Update entries that turn an edit of the circle
// page into one undoable command, and the appliers through which a 3D height, elevation,
// link, material or solid kind enters a circle (the radii are in scene_dimensionipianta).
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "commands/comandicerchio.h"
#include "core/categorielog.h"
#include "core/ctipomateriale.h"
#include "core/globaliunit.h"
#include "elements/ctipoellisserec.h"
#include "view3d/ogre3dwin.h"

#include <OgreEntity.h>

#include <cmath>

namespace {

// Gate of the circle appliers: the null test comes first so that type() is never called on a
// missing item, and the cast runs only on items of the circle type. A nullptr makes the applier
// return false with the item untouched.
CTipoEllisseRec* cerchioDellaScena(QGraphicsItem* item)
{
    return item && item->type() == tipoItem(TYPE_CIRCLE) ? dynamic_cast<CTipoEllisseRec*>(item) : nullptr;
}

// A radius the ellipse can be drawn with.
bool raggioDisegnabile(qreal raggio, const char* chi)
{
    // NaN fails the first comparison and infinity the second test, so 0, -3, NaN and infinity all
    // end in the warning below, which names the calling entry through chi.
    if (raggio > 0 && std::isfinite(raggio))
        return true;
    qCWarning(logScena) << chi << ": a radius of" << raggio << "makes no ellipse; nothing is changed";
    return false;
}

// Shared ending of the height and elevation appliers, called after the value is stored so that the
// rebuild works on the new one. The window's flag is raised before update3D runs; without a window
// only the flag is skipped and the solid is still rebuilt.
void rifaiSolidoCerchio(MainWindow* win, CTipoEllisseRec* e)
{
    e->update();
    if (win)
        win->aggiornaSubito3D = true;
    e->update3D();
}

} // namespace

// ---- Update entries ----------------------------------------------------------------------------

bool Scene::UpdateAltezzaEllisse(qreal altezza)
{
    return spingiSuSelezione<ChangeAltezzaEllisseCommand>(this, altezza);
}

bool Scene::UpdateQuotaEllisse(qreal quota)
{
    return spingiSuSelezione<ChangeQuotaEllisseCommand>(this, quota);
}

bool Scene::UpdateRadiusX(qreal raggio)
{
    // The && stops at a refused radius: with 0 the warning is logged, false comes back and no
    // command is built. With 12.5 the result is that of the push.
    return raggioDisegnabile(raggio, "Scene::UpdateRadiusX") && spingiSuSelezione<ChangeRadiusXCommand>(this, raggio);
}

bool Scene::UpdateRadiusY(qreal raggio)
{
    return raggioDisegnabile(raggio, "Scene::UpdateRadiusY") && spingiSuSelezione<ChangeRadiusYCommand>(this, raggio);
}

bool Scene::UpdateCollegamentoRaggi(bool collega)
{
    return spingiSuSelezione<ChangeCollegamentoCommand>(this, collega);
}

bool Scene::UpdateMeterialCircle(CTipoMateriale* materiale)
{
    return spingiSuSelezione<ChangeMaterialCircleCommand>(this, materiale);
}

bool Scene::UpdateTipoSolidoCerchio(tipoSolido tipo)
{
    return spingiSuSelezione<ChangeTipoSolidoCerchioCommand>(this, tipo);
}

// ---- appliers ------------------------------------------------------------------------------------

bool Scene::changeAltezzaEllisseItem(QGraphicsItem* item, qreal altezza)
{
    CTipoEllisseRec* e = cerchioDellaScena(item);
    if (!e)
        return false;
    e->setAltezza(altezza);
    rifaiSolidoCerchio(m_mainWin, e);
    return true;
}

bool Scene::changeQuotaEllisseItem(QGraphicsItem* item, qreal quota)
{
    CTipoEllisseRec* e = cerchioDellaScena(item);
    if (!e)
        return false;
    e->setQuota(quota);
    rifaiSolidoCerchio(m_mainWin, e);
    return true;
}

bool Scene::changeCollegamentoRaggi(QGraphicsItem* item, bool collega)
{
    CTipoEllisseRec* e = cerchioDellaScena(item);
    if (!e)
        return false;
    // Only the link flag is set here. Neither radius is touched, so no repaint or 3D rebuild
    // follows.
    e->setCollegaRaggi(collega);
    return true;
}

bool Scene::changeMaterialeCircleItem(QGraphicsItem* item, CTipoMateriale* materiale)
{
    CTipoEllisseRec* e = cerchioDellaScena(item);
    if (!e)
        return false;
    // The material is stored even when it is null or the circle has no 3D model yet; the steps
    // below concern only a model that already exists.
    e->setMateriale(materiale);
    Ogre::Entity* entita = e->get3DOgreModel();
    // The entity is renamed in place, without rebuilding the solid. All three conditions are
    // needed: a circle without a parent item is left out, and a null material has no name to give,
    // so the entity then keeps the one it shows.
    if (e->parentItem() && entita && materiale)
        entita->setMaterialName(materiale->nomeMateriale.toStdString());
    return true;
}

bool Scene::changeTipoSolidoCerchio(QGraphicsItem* item, tipoSolido tipo)
{
    CTipoEllisseRec* e = cerchioDellaScena(item);
    if (!e)
        return false;
    e->setTipo3D(tipo);
    // Any kind other than cilindro and cono, dueDim included, gets the general tooltip.
    e->setToolTip(tipo == cilindro ? tr("Cilindro") : tipo == cono ? tr("Cono") : tr("Ellisse-cerchio"));
    e->update();
    // Raised before the branch below, so it is set both when a solid is rebuilt and when one is
    // removed.
    if (m_mainWin)
        m_mainWin->aggiornaSubito3D = true;
    // dueDim is the flat kind: instead of a rebuild, the model left from an earlier solid kind is
    // taken out of the 3D view, and with no model there is nothing to do. Every other kind
    // rebuilds the solid from the kind stored above.
    if (tipo != dueDim)
        e->update3D();
    else if (e->get3DOgreModel())
        e->removeFrom3D();
    return true;
}
