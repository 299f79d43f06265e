// The mesh page's setters and the appliers of one mesh. The setters turn an edit into one
// undoable command on the selection; the appliers are the one place where the value
// enters a mesh. The flags of the plan only repaint; the smoothing and the elevation
// rebuild the 3D surface at once, the material goes to the 3D entity at once, and the
// slope waits for the 3D refresh the command asks for.
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "commands/cambioproprieta.h"
#include "commands/comandimesh.h"
#include "core/ctipomateriale.h"
#include "elements/ctipomeshrec.h"
#include "view3d/ogre3dwin.h"

#include <OgreEntity.h>
#include <OgreResourceGroupManager.h>

#include <QGraphicsItem>

namespace {

CTipoMeshRec* meshDaApplicare(QGraphicsItem* item)
{
    return eDiTipo(item, TYPE_MESH) ? dynamic_cast<CTipoMeshRec*>(item) : nullptr;
}

bool fotogrammaMesh(const Scene& scena)
{
    if (MainWindow* win = scena.mainWin())
        win->usaRenderOneFrame();
    return true;
}

} // namespace

bool Scene::UpdateBordiVisibiliaMesh(bool valore)
{
    return spingiSuSelezione<ChangeBordiVisibiliMeshCommand>(this, valore);
}

bool Scene::UpdateMappaturaMesh(int valore)
{
    return spingiSuSelezione<ChangeMappaturaMeshCommand>(this, valore);
}

bool Scene::UpdateMeshSmussa(bool valore)
{
    return spingiSuSelezione<ChangeMeshSmussaCommand>(this, valore);
}

bool Scene::UpdateMeterialeMesh(CTipoMateriale* valore)
{
    return spingiSuSelezione<ChangeMaterialMeshCommand>(this, valore);
}

bool Scene::UpdatePendenzaMesh(qreal valore)
{
    return spingiSuSelezione<ChangePendenzaMeshCommand>(this, valore);
}

bool Scene::UpdateQuotaMesh(qreal valore)
{
    return spingiSuSelezione<ChangeQuotaMeshCommand>(this, valore);
}

bool Scene::UpdateReticoloVisibileMesh(bool valore)
{
    return spingiSuSelezione<ChangeReticoloVisibileMeshCommand>(this, valore);
}

bool Scene::changeBordoVisibiliMeshItem(QGraphicsItem* item, bool valore)
{
    CTipoMeshRec* mesh = meshDaApplicare(item);
    if (!mesh)
        return false;
    mesh->setBordiVisibili(valore);
    mesh->update();
    return true;
}

bool Scene::changeReticoloVisibileMeshItem(QGraphicsItem* item, bool valore)
{
    CTipoMeshRec* mesh = meshDaApplicare(item);
    if (!mesh)
        return false;
    mesh->setReticoloVisibile(valore);
    mesh->update();
    return true;
}

bool Scene::changeMappaturaMeshItem(QGraphicsItem* item, int valore)
{
    CTipoMeshRec* mesh = meshDaApplicare(item);
    if (!mesh)
        return false;
    mesh->tipoMappatura = valore;
    // Imported coordinates belong to the mapping they came with; clear() keeps the
    // capacity for the coordinates the new mapping computes.
    mesh->uv.clear();
    return fotogrammaMesh(*this);
}

bool Scene::changeMaterialeMeshItem(QGraphicsItem* item, CTipoMateriale* valore)
{
    CTipoMeshRec* mesh = meshDaApplicare(item);
    if (!mesh)
        return false;
    mesh->setMateriale(valore);
    Ogre::Entity* entita = m_ogreApp ? mesh->get3DOgreModel() : nullptr;
    if (entita) {
        // A mesh without a material shows the neutral one.
        const std::string nome =
            valore ? valore->nomeMateriale.toStdString() : std::string(Ogre3DWin::kMaterialeNeutro);
        entita->setMaterialName(nome, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    }
    return true;
}

bool Scene::changeMeshSmussaItem(QGraphicsItem* item, bool valore)
{
    CTipoMeshRec* mesh = meshDaApplicare(item);
    if (!mesh)
        return false;
    mesh->smussaSuperficie = valore;
    if (m_ogreApp && mesh->scene())
        mesh->update3D();
    return fotogrammaMesh(*this);
}

bool Scene::changePendenzaMeshItem(QGraphicsItem* item, qreal valore)
{
    CTipoMeshRec* mesh = meshDaApplicare(item);
    if (!mesh)
        return false;
    mesh->pendenzaSol = valore;
    return fotogrammaMesh(*this);
}

bool Scene::changeQuotaMeshItem(QGraphicsItem* item, qreal valore)
{
    CTipoMeshRec* mesh = meshDaApplicare(item);
    if (!mesh)
        return false;
    mesh->m_meshQuota = valore;
    if (m_ogreApp && mesh->scene())
        m_ogreApp->updateMesh(mesh);
    return fotogrammaMesh(*this);
}
