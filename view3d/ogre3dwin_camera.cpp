// "myCam" and the plan's camera: the placements of the 3D camera from a camera item,
// its projection, the write-back of the 3D camera into the plan after a navigation, and
// the vertex centroid of a node that the centring command aims at. All of it runs on
// the GUI thread, which also draws the frames.
#include "view3d/ogre3dwin.h"

#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "core/categorielog.h"
#include "core/senzanotifiche.h"
#include "view3d/cameraitem.h"
#include "view3d/mycameraman.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreHardwareBuffer.h>
#include <OgreHardwareVertexBuffer.h>
#include <OgreMesh.h>
#include <OgreRenderWindow.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubMesh.h>
#include <OgreVertexIndexData.h>
#include <OgreViewport.h>

#include <QVector3D>
#include <QWindow>

namespace {

const char* const kNomeCameraVista = "myCam";
// Degrees to radians in single precision, as the camera's angles are handed to Ogre.
// Eye and target closer than this give no direction to look along.
constexpr float kDistanzaMinimaSguardo = 1e-6f;

Ogre::Vector3 puntoOgre(const QVector3D& pianta)
{
    // A plan point (x, y) at height h is the engine's (x, h, y).
    return Ogre::Vector3(pianta.x(), pianta.z(), pianta.y());
}

} // namespace

Ogre::Camera* Ogre3DWin::cameraVista() const
{
    if (!m_sceneMgr || !m_sceneMgr->hasCamera(kNomeCameraVista))
        return nullptr;
    return m_sceneMgr->getCamera(kNomeCameraVista);
}

void Ogre3DWin::posizionaNodoCamera(const cameraItem* cam)
{
    if (!m_camNode)
        return;
    const Ogre::Vector3 occhio = puntoOgre(cam->getPositionCamera());
    const Ogre::Vector3 bersaglio = puntoOgre(cam->getObservedPoint());
    m_camNode->setPosition(occhio);
    // On one point there is no direction to look along: the camera keeps the one it has.
    if (occhio.distance(bersaglio) > kDistanzaMinimaSguardo)
        m_camNode->lookAt(bersaglio, Ogre::Node::TS_PARENT, Ogre::Vector3::NEGATIVE_UNIT_Z);
}

void Ogre3DWin::posizionaMarcatore(const cameraItem* cam)
{
    if (m_pointOfViewNode)
        m_pointOfViewNode->setPosition(puntoOgre(cam->getObservedPoint()));
}

void Ogre3DWin::applicaClip(const cameraItem* cam)
{
    Ogre::Camera* camera = cameraVista();
    if (!camera)
        return;
    camera->setNearClipDistance(Ogre::Real(cam->distanzaMinima()));
    camera->setFarClipDistance(Ogre::Real(cam->distanzaMassima()));
}

void Ogre3DWin::applicaProiezione(const cameraItem* cam)
{
    Ogre::Camera* camera = cameraVista();
    if (!camera || !cam)
        return;
    if (cam->tipoproiezione() == cameraItem::kAssonometria) {
        // The window is as high as the viewport is, for the width the camera gives.
        qreal larghezza = 1, altezza = 1;
        Ogre::RenderWindow* finestra = getRenderWindow();
        if (finestra && finestra->getNumViewports() > 0) {
            const Ogre::Viewport* vista = finestra->getViewport(0);
            larghezza = vista->getActualWidth();
            altezza = vista->getActualHeight();
        } else if (const QWindow* host = getInjectedWindow()) {
            larghezza = host->width();
            altezza = host->height();
        }
        const qreal rapporto = larghezza > 0 && altezza > 0 ? altezza / larghezza : 1;
        const Ogre::Real ampiezza = Ogre::Real(cam->ampiezzaCampo());
        camera->setProjectionType(Ogre::PT_ORTHOGRAPHIC);
        camera->setOrthoWindow(ampiezza, Ogre::Real(ampiezza * rapporto));
    } else {
        camera->setFOVy(Ogre::Radian(float(cam->angoloCampo()) * float(kRadiantiPerGrado)));
        camera->setProjectionType(Ogre::PT_PERSPECTIVE);
    }
}

void Ogre3DWin::setCameraUpdate(cameraItem* cam)
{
    Ogre::Camera* camera = cameraVista();
    if (!cam || !camera)
        return;
    applicaClip(cam);
    camera->setAutoAspectRatio(true);
    posizionaNodoCamera(cam);
    applicaProiezione(cam);
    posizionaMarcatore(cam);
    if (m_mainWindow)
        m_mainWindow->usaRenderOneFrame();
}

void Ogre3DWin::setCameraUpdateMovie(cameraItem* cam)
{
    if (!cam || !cameraVista())
        return;
    posizionaNodoCamera(cam);
    posizionaMarcatore(cam);
    if (m_mainWindow)
        m_mainWindow->usaRenderOneFrame();
}

void Ogre3DWin::setCameraPointtofView(cameraItem* cam)
{
    if (!cam || !cameraVista())
        return;
    // The orbit is rebuilt around the placement the camera has before the move.
    if (m_cameraMan && m_cameraMan->getStyle() == OgreBites::CS_ORBIT) {
        m_cameraMan->setStyle(OgreBites::CS_MANUAL);
        m_cameraMan->setStyle(OgreBites::CS_ORBIT);
    }
    posizionaNodoCamera(cam);
    if (m_mainWindow)
        m_mainWindow->usaRenderOneFrame();
}

void Ogre3DWin::setNearFar(cameraItem* cam)
{
    if (cam)
        applicaClip(cam);
}

void Ogre3DWin::updateCamera()
{
    cameraItem* cam = m_mainWindow ? m_mainWindow->camera() : nullptr;
    if (!cam || !cameraVista())
        return;
    applicaClip(cam);
    posizionaNodoCamera(cam);
    posizionaMarcatore(cam);
}

void Ogre3DWin::cameraToItem()
{
    Ogre::Camera* camera = cameraVista();
    cameraItem* cam = m_mainWindow ? m_mainWindow->camera() : nullptr;
    if (!camera || !cam)
        return;
    const Ogre::Vector3 occhio = camera->getDerivedPosition();
    const Ogre::Vector3 direzione = camera->getDerivedDirection();
    // The new pose keeps the eye-to-target distance the camera had.
    const float d = cam->getPositionCamera().distanceToPoint(cam->getObservedPoint());
    const QPointF occhioPianta(occhio.x, occhio.z);
    const QPointF osservatoPianta(occhio.x + direzione.x * d, occhio.z + direzione.z * d);
    senzaNotifiche(cam, [&] {
        cam->setLine(QLineF(cam->mapFromScene(occhioPianta), cam->mapFromScene(osservatoPianta)));
        cam->UpdateNearFar();
        cam->setAltezzaCamera(qreal(occhio.y));
        cam->setAltezzaOsservato(qreal(occhio.y + direzione.y * d));
        cam->aggiornaPos();
    });
    cam->updateHandle();
    m_mainWindow->setWindowModified(true);
    cameraItem::fillUserFields(m_mainWindow);
}

Ogre::Vector3 Ogre3DWin::baricentroNodo(Ogre::SceneNode* node)
{
    if (!node)
        return Ogre::Vector3::ZERO;
    const Ogre::Affine3& trasformazione = node->_getFullTransform();
    Ogre::Vector3 somma = Ogre::Vector3::ZERO;
    size_t contati = 0;
    for (Ogre::MovableObject* oggetto : node->getAttachedObjects()) {
        if (oggetto->getMovableType() != "Entity")
            continue;
        const Ogre::MeshPtr& mesh = static_cast<Ogre::Entity*>(oggetto)->getMesh();
        if (!mesh)
            continue;
        mesh->load();
        for (const Ogre::SubMesh* parte : mesh->getSubMeshes()) {
            // Vertices shared by the mesh belong to no submesh of their own.
            if (parte->useSharedVertices || !parte->vertexData)
                continue;
            const Ogre::VertexData* dati = parte->vertexData;
            const Ogre::VertexElement* posizione =
                dati->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
            if (!posizione)
                continue;
            Ogre::HardwareVertexBufferSharedPtr buffer = dati->vertexBufferBinding->getBuffer(posizione->getSource());
            Ogre::HardwareBufferLockGuard blocco(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
            const auto* vertice =
                static_cast<const unsigned char*>(blocco.pData) + dati->vertexStart * buffer->getVertexSize();
            for (size_t i = 0; i < dati->vertexCount; ++i, vertice += buffer->getVertexSize()) {
                float* xyz = nullptr;
                posizione->baseVertexPointerToElement(const_cast<unsigned char*>(vertice), &xyz);
                somma += trasformazione * Ogre::Vector3(xyz[0], xyz[1], xyz[2]);
                ++contati;
            }
        }
    }
    return contati ? somma / Ogre::Real(contati) : Ogre::Vector3::ZERO;
}
