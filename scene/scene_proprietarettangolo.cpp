// The rectangle properties of the scene: the Update entries of the rectangle page and
// the appliers through which a 3D height, elevation, link, material or solid kind enters
// a rectangle (its sides in plan are in scene_dimensionipianta).
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "commands/comandirettangolo.h"
#include "core/categorielog.h"
#include "core/ctipomateriale.h"
#include "core/globaliunit.h"
#include "elements/ctiporetrec.h"
#include "view3d/ogre3dwin.h"

#include <OgreEntity.h>

#include <cmath>

namespace {

// A null result makes the applier return false before anything is written, so a mixed selection
// can be passed item by item.
CTipoRetRec* rettangoloDellaScena(QGraphicsItem* item)
{
    return item && item->type() == tipoItem(TYPE_RECT) ? dynamic_cast<CTipoRetRec*>(item) : nullptr;
}

// The comparison with zero stops zero, negative sides and NaN, which compares false with
// everything; isfinite stops infinity. So 2.5 passes, while 0 is logged under the name given in
// `chi` and refused.
bool latoDisegnabile(qreal lato, const char* chi)
{
    if (lato > 0 && std::isfinite(lato))
        return true;
    qCWarning(logScena) << chi << ": a side of" << lato << "makes no rectangle; nothing is changed";
    return false;
}

void rifaiSolidoRettangolo(MainWindow* win, CTipoRetRec* r)
{
    r->update();
    // The flag is raised before update3D so that it is already set when the solid is refreshed.
    // Without a window only the flag is skipped.
    if (win)
        win->aggiornaSubito3D = true;
    r->update3D();
}

} // namespace

// This is the height of the solid in 3D; UpdateAltezzaRect below is for the side in plan.
bool Scene::UpdateAltezzaRect3D(qreal altezza)
{
    return spingiSuSelezione<ChangeAltezzaRec3DCommand>(this, altezza);
}

bool Scene::UpdateQuotaRect3D(qreal quota)
{
    return spingiSuSelezione<ChangeQuotaaRec3DCommand>(this, quota);
}

// The check stands before the && so that a refused side builds no command and leaves no step to
// undo.
bool Scene::UpdateBaseRect(qreal base)
{
    return latoDisegnabile(base, "Scene::UpdateBaseRect") && spingiSuSelezione<ChangeBaseRecCommand>(this, base);
}

bool Scene::UpdateAltezzaRect(qreal altezza)
{
    return latoDisegnabile(altezza, "Scene::UpdateAltezzaRect")
        && spingiSuSelezione<ChangeAltezzaRecCommand>(this, altezza);
}

bool Scene::UpdateCollegamentoDimensioni(bool collega)
{
    return spingiSuSelezione<ChangeCollegamentoRecCommand>(this, collega);
}

bool Scene::UpdateMeterialRect(CTipoMateriale* materiale)
{
    return spingiSuSelezione<ChangeMaterialRectCommand>(this, materiale);
}

bool Scene::UpdateTipoSolidoRettangolo(tipoSolido tipo)
{
    return spingiSuSelezione<ChangeTipoSolidoRettangoloCommand>(this, tipo);
}

bool Scene::changeAltezzaRec3DItem(QGraphicsItem* item, qreal altezza)
{
    CTipoRetRec* r = rettangoloDellaScena(item);
    if (!r)
        return false;
    // The value has to be in the element before the rebuild, which is given only the rectangle and
    // no height.
    r->setAltezza(altezza);
    rifaiSolidoRettangolo(m_mainWin, r);
    return true;
}

bool Scene::changeQuotaRec3DItem(QGraphicsItem* item, qreal quota)
{
    CTipoRetRec* r = rettangoloDellaScena(item);
    if (!r)
        return false;
    r->setQuota(quota);
    rifaiSolidoRettangolo(m_mainWin, r);
    return true;
}

// Only the link flag is stored. Sides and solid stay as they are, so there is neither a repaint
// nor a rebuild.
bool Scene::changeCollegamentoDimensioni(QGraphicsItem* item, bool collega)
{
    CTipoRetRec* r = rettangoloDellaScena(item);
    if (!r)
        return false;
    r->setCollegaDimensioni(collega);
    return true;
}

bool Scene::changeMaterialeRectItem(QGraphicsItem* item, CTipoMateriale* materiale)
{
    CTipoRetRec* r = rettangoloDellaScena(item);
    if (!r)
        return false;
    r->setMateriale(materiale);
    // Inside a 3D object the group's entity carries the materials.
    const QGraphicsItem* padre = r->parentItem();
    Ogre::Entity* entita = r->get3DOgreModel();
    // The material is swapped on the existing entity without a rebuild, and an Ogre entity passes
    // the name on to all its sub-entities, so the whole solid takes it. With no parent, no 3D
    // view, no entity or a null material, the change ends with the value stored in the rectangle.
    if (padre && padre->type() != tipoItem(TYPE_OGGETTI) && m_ogreApp && entita && materiale)
        entita->setMaterialName(materiale->nomeMateriale.toStdString());
    return true;
}

bool Scene::changeTipoSolidoRettangolo(QGraphicsItem* item, tipoSolido tipo)
{
    CTipoRetRec* r = rettangoloDellaScena(item);
    if (!r)
        return false;
    r->setTipo3D(tipo);
    // The tooltip follows the kind: a prism and a pyramid have their own names, any other kind
    // falls back to the plain rectangle's.
    r->setToolTip(tipo == prisma ? tr("Parallelepipedo") : tipo == piramide ? tr("Piramide") : tr("Retangolo"));
    rifaiSolidoRettangolo(m_mainWin, r);
    return true;
}
