// Point clouds in the 3D view: one point-list entity per visible group under a node of
// the cloud's own, the clouds' rotations and the section height and thickness pushed
// into every cloud of the drawing.
#include "view3d/ogre3dwin.h"

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/utilitytavem.h"
#include "pointcloud/ctipocloudrec.h"
#include "pointcloud/lognuvole.h"
#include "pointcloud/ovisepointcloud.h"
#include "scene/scene.h"

#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTechnique.h>

#include <QGraphicsScene>

namespace {

// Turns the visible groups of a cloud into Ogre entities and keeps clouds already in the scene in
// step with the view's settings. addPointCloud is the build path: it rebuilds each group's mesh,
// picks a material, then writes the union box, model, height and plan rectangle back to the cloud.
// The three axis rotations reduce to a delta and a new angle that ruotaNuvola applies. The section
// setters walk the plan's items through one template helper. Mesh and entity names come from a
// counter held by the window, so successive builds do not collide.
const char* const kMaterialeNuvola = "Pointcloud";
const char* const kPrefissoNodo = "cloudnode";
// Points drawn as sprites on high-density screens are at least this many pixels.
constexpr Ogre::Real kPuntoMinimoDenso = 2;

// The material of the coloured groups: unlit, the colour of each vertex as it is.
Ogre::MaterialPtr materialeNuvola()
{
    Ogre::MaterialManager& gestore = Ogre::MaterialManager::getSingleton();
    const std::string& gruppo = Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME;
    Ogre::MaterialPtr materiale = gestore.getByName(kMaterialeNuvola, gruppo);
    // The material is made once and shared by later calls; creating the same name twice in a group
    // makes Ogre throw.
    if (materiale)
        return materiale;
    materiale = gestore.create(kMaterialeNuvola, gruppo);
    Ogre::Pass* pass = materiale->getTechnique(0)->getPass(0);
    pass->setLightingEnabled(false);
    pass->setVertexColourTracking(Ogre::TVC_AMBIENT | Ogre::TVC_DIFFUSE | Ogre::TVC_EMISSIVE);
    return materiale;
}

// Edits the shared material, so the change reaches every entity using it. A larger point size
// already set is kept, and repeating the call changes nothing.
void impostaPuntiDensi(const Ogre::MaterialPtr& materiale)
{
    Ogre::Pass* pass = materiale->getTechnique(0)->getPass(0);
    pass->setPointSpritesEnabled(true);
    if (pass->getPointSize() < kPuntoMinimoDenso)
        pass->setPointSize(kPuntoMinimoDenso);
    // With attenuation off the size stays in pixels whatever the distance from the camera.
    pass->setPointAttenuation(false, 0, 1, 0);
}

template <typename Azione>
void perOgniNuvolaViva(MainWindow* win, Azione azione)
{
    if (!win || !win->getScene())
        return;
    const auto elementi = win->getScene()->items();
    for (QGraphicsItem* item : elementi) {
        // The type test discards other items cheaply; the cast below then confirms the class
        // before the deleted flag is read.
        if (item->type() != tipoItem(TYPE_CLOUD))
            continue;
        auto* cloud = dynamic_cast<CTipoCloudRec*>(item);
        if (cloud && !cloud->deleted())
            azione(cloud);
    }
}

} // namespace

Ogre::Entity* Ogre3DWin::addPointCloud(CTipoCloudRec* cloud)
{
    if (!cloud || !m_sceneMgr)
        return nullptr;
    const QList<OViSEPointcloud*>& gruppi = cloud->pointClouds();
    const bool qualcunoVisibile
        = std::any_of(gruppi.cbegin(), gruppi.cend(), [](const OViSEPointcloud* g) { return g->visibile(); });
    // Leaving before the node is created keeps an empty node out of the scene.
    if (!qualcunoVisibile)
        return nullptr;

    // Takes the lowest free number: with cloudnode1 and cloudnode3 present, the new node is
    // cloudnode2.
    int numero = 1;
    while (m_sceneMgr->hasSceneNode(kPrefissoNodo + std::to_string(numero)))
        ++numero;
    const std::string nomeNodo = kPrefissoNodo + std::to_string(numero);
    qCDebug(logNuvole) << "nodo nuvola" << QString::fromStdString(nomeNodo);
    Ogre::SceneNode* nodo = m_sceneMgr->getRootSceneNode()->createChildSceneNode(nomeNodo);

    Ogre::Entity* ultima = nullptr;
    for (OViSEPointcloud* gruppo : gruppi) {
        if (!gruppo->visibile())
            continue;
        ++m_contatoreNuvole;
        const std::string nomeMesh = "cloud" + std::to_string(m_contatoreNuvole);
        const std::string nomeEntita = "encloud" + std::to_string(m_contatoreNuvole);
        gruppo->ricreaMesh(nomeMesh);
        if (!gruppo->mesh()) {
            // The group may still hold an entity from an earlier build, so it is reset when there
            // is no mesh to show.
            gruppo->setEntity(nullptr);
            continue;
        }
        Ogre::Entity* entita = m_sceneMgr->createEntity(nomeEntita, gruppo->mesh());
        gruppo->setEntity(entita);
        if (gruppo->getColours()) {
            const Ogre::MaterialPtr materiale = materialeNuvola();
            if (m_retina)
                impostaPuntiDensi(materiale);
            entita->setMaterial(materiale);
        } else {
            entita->setMaterialName(kMaterialeNeutro);
        }
        nodo->attachObject(entita);
        ultima = entita;
    }

    // Hidden groups still count: the box is the cloud's, not what is shown of it.
    Ogre::AxisAlignedBox box;
    for (const OViSEPointcloud* gruppo : gruppi) {
        const Ogre::AxisAlignedBox b = gruppo->boundingBox();
        // Null, infinite and inverted boxes are left out; a single infinite one would make the
        // whole union infinite.
        if (b.isFinite() && b.getMinimum().x <= b.getMaximum().x)
            box.merge(b);
    }
    // Without a main window this is false and the groups are not cleared. The clearing follows the
    // loop above, which has already read their boxes.
    const bool nienteSezione = m_mainWindow && !m_mainWindow->view3dSopra() && !m_mainWindow->view3dSotto();
    if (nienteSezione) {
        for (OViSEPointcloud* gruppo : gruppi)
            gruppo->clear3d();
    }
    cloud->setBoundingVolume(box);
    if (ultima && !box.isNull())
        ultima->getMesh()->_setBounds(box, true);
    cloud->set3DOgreModel(ultima);

    CTipoLucRec* piano = cloud->getLayerCloud();
    Ogre::Vector3 posizione = nodo->getPosition();
    // Only the height is replaced: a layer at 3.0 and a cloud offset of 0.5 give y = 3.5, and a
    // missing layer counts as 0.
    posizione.y = float((piano ? piano->getQuotaLuc() : 0) + cloud->quotaRIferimento());
    nodo->setPosition(posizione);

    if (!box.isNull())
        cloud->setRect(cloud->mapRectFromScene(utility::projectToZ0(box).normalized()));
    cloud->createOrUpdatePlaneSection();
    return ultima;
}

void Ogre3DWin::ruotaNuvola(const Ogre::Vector3& centre, int asse, double delta, double nuovo, CTipoCloudRec* cloud)
{
    if (!cloud)
        return;
    cloud->ruotaAsse(centre, asse, delta, nuovo);
    if (m_mainWindow)
        m_mainWindow->usaRenderOneFrame();
}

// The cloud needs both the step and the final angle: going from 30 to 90 passes a delta of 60 and
// a new value of 90.
void Ogre3DWin::cloudRotateX(const Ogre::Vector3& centre, double angle, CTipoCloudRec* cloud)
{
    if (cloud)
        ruotaNuvola(centre, CTipoCloudRec::kAsseX, double(float(angle - cloud->rotazioneX())), angle, cloud);
}

void Ogre3DWin::cloudRotateY(const Ogre::Vector3& centre, double angle, CTipoCloudRec* cloud)
{
    if (cloud)
        ruotaNuvola(centre, CTipoCloudRec::kAsseY, double(float(angle - cloud->rotazioneY())), angle, cloud);
}

void Ogre3DWin::cloudRotateZ(const Ogre::Vector3& centre, double angle, CTipoCloudRec* cloud, bool relativo)
{
    if (!cloud)
        return;
    // From a rotation of 30, an angle of 10 gives delta 10 and new value 40 when relative, but
    // delta -20 and new value 10 when absolute.
    if (relativo)
        ruotaNuvola(centre, CTipoCloudRec::kAsseZ, double(float(angle)), cloud->rotazioneZ() + angle, cloud);
    else
        ruotaNuvola(centre, CTipoCloudRec::kAsseZ, double(float(angle - cloud->rotazioneZ())), angle, cloud);
}

void Ogre3DWin::modificaAltezzaSezione(double quota)
{
    if (!m_mainWindow || m_mainWindow->gPOF.visSoloPnAtt3D)
        return;
    perOgniNuvolaViva(m_mainWindow, [&](CTipoCloudRec* cloud) {
        cloud->needRecalculate();
        cloud->setZSez(quota);
        // Follows setZSez so that the section is rebuilt at the new height.
        cloud->createOrUpdatePlaneSection();
        cloud->update();
    });
    m_mainWindow->usaRenderOneFrame();
}

void Ogre3DWin::modificaSpessoreSezione(double spessore)
{
    if (!m_mainWindow)
        return;
    perOgniNuvolaViva(m_mainWindow, [&](CTipoCloudRec* cloud) {
        cloud->needRecalculate();
        cloud->setSpessoreSez(spessore);
        cloud->update();
    });
    // One request after the loop serves all the clouds, and it is made even when none was found.
    m_mainWindow->usaRenderOneFrame();
}
