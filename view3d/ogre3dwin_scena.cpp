// The scene as a whole: clearing, rebuild from the floors, the dispatcher that picks an
// element's builder, removal and selection of one entity, the model's extent and the
// point-of-view marker.
#include "view3d/ogre3dwin.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposolspezrec.h"
#include "pointcloud/ctipocloudrec.h"
#include "render/geometriaospray.h"
#include "scene/dxfgraphicsitem.h"
#include "view3d/cameraitem.h"
#include "view3d/entita3d.h"
#include "view3d/mycameraman.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreMath.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <QCoreApplication>
#include <QDir>
#include <QGraphicsItem>
#include <QtDebug>

#include <vector>

namespace {

const char* const kNomeCamera = "myCam";
const char* const kMeshMarcatore = "mySphereMesh";
const char* const kEntitaMarcatore = "mySphereEntity";
// The first section plane of a point cloud: not part of the model's extent.
const char* const kPianoSezione = "planeEntity";
const char* const kTipoEntita = "Entity";

constexpr Ogre::Real kRaggioMarcatore = 10;
constexpr int kAnelliMarcatore = 4;
constexpr int kSegmentiMarcatore = 4;
// Near clipping of "myCam" after a rebuild, cm, until the plan camera places it.
constexpr Ogre::Real kClipVicino = 5;
// With cast shadows an entity smaller than this on every axis is dropped.
constexpr Ogre::Real kVolumeMinimoOmbre = 0.01f;
// Each entity's box grows by this on every side in the model's extent.
constexpr Ogre::Real kMargineEstensione = 1;

CTipiElementi* elementoDi(QGraphicsItem* item)
{
    return dynamic_cast<CTipiElementi*>(item);
}

} // namespace

void Ogre3DWin::clear3DModel()
{
    clearOspGeometry();
    m_contatoreMuri = 0;
    m_contatoreScale = 0;
    m_contatoreOggetti = 0;
    m_contatoreTrimesh = 0;
    m_contatoreGridmesh = 0;
    m_contatoreSolidi = 0;
    m_contatoreNuvole = 0;
    if (!m_sceneMgr)
        return;
    // Nodes and movable objects go (cameras stay): the node pointers we keep with them.
    m_sceneMgr->clearScene();
    m_camNode = nullptr;
    m_pointOfViewNode = nullptr;
    Ogre::MeshManager::getSingleton().removeAll();

    if (!m_mainWindow)
        return;
    for (CTipoLucRec* piano : m_mainWindow->mainHdl) {
        if (!piano)
            continue;
        const auto figli = piano->childItems();
        for (QGraphicsItem* figlio : figli) {
            if (CTipiElementi* elemento = elementoDi(figlio))
                elemento->set3DOgreModel(nullptr);
            // Clouds also keep their groups' entities and their section plane.
            if (figlio->type() == tipoItem(TYPE_CLOUD)) {
                if (auto* cloud = dynamic_cast<CTipoCloudRec*>(figlio))
                    cloud->dimentica3D();
            }
        }
    }
}

void Ogre3DWin::create3DModel()
{
    if (!m_sceneMgr || !m_mainWindow || !m_sceneMgr->hasCamera(kNomeCamera)) {
        qCWarning(logVista3d, "Ogre3DWin::create3DModel: the 3D engine is not started");
        return;
    }
    m_mainWindow->aggiornaSubito3D = false;
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    const bool ombre = m_mainWindow->gPOG.proiettaOmbre3D;
    applicaLuceAmbiente();
    // Stencil shadows need a render system to ask for its stencil buffer.
    if (m_sceneMgr->getDestinationRenderSystem())
        m_sceneMgr->setShadowTechnique(ombre ? Ogre::SHADOWTYPE_STENCIL_ADDITIVE : Ogre::SHADOWTYPE_NONE);

    Ogre::Camera* camera = m_sceneMgr->getCamera(kNomeCamera);
    if (camera->isAttached())
        camera->detachFromParent();
    if (m_camNode)
        m_sceneMgr->destroySceneNode(m_camNode);
    m_camNode = m_sceneMgr->getRootSceneNode()->createChildSceneNode();
    // Framing and orbiting keep the horizon level.
    m_camNode->setFixedYawAxis(true, Ogre::Vector3::UNIT_Y);
    m_camNode->attachObject(camera);
    // Input reaches the camera man only through this view: the old one can go.
    delete m_cameraMan;
    m_cameraMan = new myCameraMan(m_camNode);
    m_cameraMan->setStyle(OgreBites::CS_ORBIT);
    m_cameraMan->setCamera(m_camNode);
    m_cameraMan->setMainWindow(m_mainWindow);

    createDefaultMaterials();
    createLights();

    camera->setNearClipDistance(kClipVicino);
    camera->setAutoAspectRatio(true);
    if (const cameraItem* pianta = m_mainWindow->camera())
        applicaProiezione(pianta);

    for (CTipoLucRec* piano : m_mainWindow->mainHdl) {
        // A floor deleted for undo shows nothing until it comes back.
        if (!piano || piano->deletedLuc() || !piano->pianoVisibile3D())
            continue;
        const auto figli = piano->childItems();
        for (QGraphicsItem* figlio : figli) {
            CTipiElementi* elemento = elementoDi(figlio);
            if (!elemento || elemento->deleted())
                continue;
            m_quotaOggetto = 0;
            createItem3D(figlio);
            Ogre::Entity* entita = elemento->get3DOgreModel();
            if (!ombre || !entita)
                continue;
            const Ogre::AxisAlignedBox& box = entita->getBoundingBox();
            const Ogre::Vector3 misure = box.getMaximum() - box.getMinimum();
            if (misure.x < kVolumeMinimoOmbre && misure.y < kVolumeMinimoOmbre && misure.z < kVolumeMinimoOmbre) {
                qCDebug(logVista3d) << "Scarto volume entita" << misure.z << misure.y << misure.x << figlio->type();
                removeEntity(entita);
                elemento->set3DOgreModel(nullptr);
            }
        }
    }

    addPointofView();
    modelloCambiato();
    m_mainWindow->usaRenderOneFrame();
}

void Ogre3DWin::createItem3D(QGraphicsItem* item)
{
    if (!item || !m_sceneMgr)
        return;
    CTipoLucRec* piano = CTipiElementi::getLayer(item);
    if (!piano || !piano->getLcVis3D())
        return;

    const int tipo = item->type();
    if (tipo == tipoItem(TYPE_OGGETTI)) {
        auto* oggetto = dynamic_cast<CTipoObjRec*>(item);
        if (oggetto && oggetto->visible3D())
            addObject(oggetto, nullptr);
    } else if (tipo == tipoItem(TYPE_PIANI)) {
        const auto figli = item->childItems();
        for (QGraphicsItem* figlio : figli)
            createItem3D(figlio);
    } else if (tipo == tipoItem(TYPE_POLYGON)) {
        auto* solido = dynamic_cast<CTipoSolSpezRec*>(item);
        if (solido && solido->tipo3D() != dueDim)
            solido->set3DOgreModel(addSlab(solido));
    } else if (tipo == tipoItem(TYPE_WALL)) {
        auto* muro = dynamic_cast<CTipoMurRec*>(item);
        if (!muro)
            return;
        // addWall places the frames again; the old references belong to a scene that
        // is gone.
        const auto aperture = muro->getListOpening();
        for (CTipoAperturaRec* apertura : aperture) {
            if (!apertura)
                continue;
            const auto figliApertura = apertura->childItems();
            for (QGraphicsItem* figlio : figliApertura) {
                auto* infisso = figlio->type() == tipoItem(TYPE_INFISSO) ? dynamic_cast<CTipoInfissoRec*>(figlio)
                                                                        : nullptr;
                if (infisso && infisso->idOggetto())
                    infisso->idOggetto()->set3DOgreModel(nullptr);
            }
        }
        addWall(muro);
    } else if (tipo == tipoItem(TYPE_STAIRS)) {
        if (auto* scala = dynamic_cast<CTipoScalaRec*>(item))
            addStair(scala);
    } else if (tipo == tipoItem(TYPE_CIRCLE)) {
        auto* ellisse = dynamic_cast<CTipoEllisseRec*>(item);
        if (!ellisse)
            return;
        if (ellisse->tipo3D() == cilindro)
            addCilindro(ellisse);
        else if (ellisse->tipo3D() == cono)
            addCono(ellisse);
    } else if (tipo == tipoItem(TYPE_MESH)) {
        auto* mesh = dynamic_cast<CTipoMeshRec*>(item);
        if (!mesh)
            return;
        if (mesh->m_tipoMesh == CTipoMeshRec::kGridMesh)
            addGridmesh(mesh);
        else if (mesh->m_tipoMesh == CTipoMeshRec::kTriMesh)
            addTrimesh(mesh);
    } else if (tipo == tipoItem(TYPE_RECT)) {
        auto* rettangolo = dynamic_cast<CTipoRetRec*>(item);
        if (!rettangolo)
            return;
        if (rettangolo->tipo3D() == piramide)
            addPiramide(rettangolo);
        else if (rettangolo->tipo3D() == prisma)
            addCubo(rettangolo);
    } else if (tipo == tipoItem(TYPE_DXFGRAPHICITEM)) {
        auto* disegno = dynamic_cast<DXFGraphicsItem*>(item);
        if (!disegno || !disegno->visibility3D())
            return;
        const auto figli = item->childItems();
        for (QGraphicsItem* figlio : figli)
            createItem3D(figlio);
    } else if (tipo == tipoItem(TYPE_CLOUD)) {
        if (auto* cloud = dynamic_cast<CTipoCloudRec*>(item))
            addPointCloud(cloud);
    }
}

void Ogre3DWin::removeEntity(Ogre::MovableObject* entity)
{
    if (!entity || !m_sceneMgr || entity->getName().empty())
        return;
    if (!entity->getParentSceneNode())
        return;
    // The frames of a wall's openings hang on child nodes: they go with the wall, and
    // their elements must not keep pointers to them. Each build makes a mesh under a
    // new name: the old one would only pile up.
    entita3d::distruggiEntitaENodo(entity);
    modelloCambiato();
}

void Ogre3DWin::setSelectionEntity3D(Ogre::MovableObject* entity, bool selected)
{
    if (!entity) {
        qCDebug(logVista3d) << "Entity nullo";
        return;
    }
    if (!m_inizializzato || (m_mainWindow && m_mainWindow->m_needCreateModel))
        return;
    if (Ogre::SceneNode* nodo = entity->getParentSceneNode())
        nodo->showBoundingBox(selected);
}

Ogre::AxisAlignedBox Ogre3DWin::mergedBoundingBox()
{
    Ogre::AxisAlignedBox risultato;
    if (!m_sceneMgr)
        return risultato;
    const Ogre::Vector3 margine(kMargineEstensione);
    for (const auto& voce : m_sceneMgr->getMovableObjects(kTipoEntita)) {
        Ogre::MovableObject* oggetto = voce.second;
        // An entity out of the scene graph is drawn nowhere.
        if (!oggetto->isInScene() || !oggetto->isVisible() || oggetto->getName() == kPianoSezione)
            continue;
        Ogre::AxisAlignedBox box = oggetto->getWorldBoundingBox(true);
        if (box.isNull())
            continue;
        if (box.isInfinite()) {
            qCDebug(logVista3d) << "box elemento errato";
            continue;
        }
        box.setExtents(box.getMinimum() - margine, box.getMaximum() + margine);
        const Ogre::Vector3 minimo = box.getMinimum();
        const Ogre::Vector3 massimo = box.getMaximum();
        if (massimo.x > minimo.x && massimo.y > minimo.y && massimo.z > minimo.z)
            risultato.merge(box);
        else
            qCDebug(logVista3d) << "box elemento errato";
    }
    return risultato;
}

void Ogre3DWin::addPointofView()
{
    if (!m_sceneMgr)
        return;
    // A rebuild without clearing first would meet the old marker.
    if (m_sceneMgr->hasEntity(kEntitaMarcatore)) {
        removeEntity(m_sceneMgr->getEntity(kEntitaMarcatore));
        m_pointOfViewNode = nullptr;
    }
    Ogre::MeshManager& meshes = Ogre::MeshManager::getSingleton();
    if (meshes.resourceExists(kMeshMarcatore, Ogre::RGN_DEFAULT))
        meshes.remove(kMeshMarcatore, Ogre::RGN_DEFAULT);
    createSphere(QString::fromLatin1(kMeshMarcatore), kRaggioMarcatore, kAnelliMarcatore, kSegmentiMarcatore);
    Ogre::Entity* marcatore = m_sceneMgr->createEntity(kEntitaMarcatore, kMeshMarcatore);
    marcatore->setMaterialName(kMaterialeNeutro);
    marcatore->setCastShadows(false);
    m_pointOfViewNode = m_sceneMgr->getRootSceneNode()->createChildSceneNode();
    m_pointOfViewNode->attachObject(marcatore);
    // Hidden: the marker is no part of the model's extent.
    m_pointOfViewNode->setVisible(false, true);
    if (m_cameraMan)
        m_cameraMan->setTarget(m_pointOfViewNode);
    updateCamera();
    if (m_mainWindow)
        m_mainWindow->usaRenderOneFrame();
}
