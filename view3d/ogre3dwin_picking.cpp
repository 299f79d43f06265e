// Picking in the 3D view (world-space triangles of an entity, ray against triangles,
// the click that selects the element under the cursor) and the input handlers that
// forward everything else to the camera man.
#include "view3d/ogre3dwin.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "scene/scene.h"
#include "view3d/dockwidget3dwin.h"
#include "view3d/cameraitem.h"
#include "view3d/mycameraman.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreHardwareBuffer.h>
#include <OgreHardwareIndexBuffer.h>
#include <OgreHardwareVertexBuffer.h>
#include <OgreMath.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSceneQuery.h>
#include <OgreSubEntity.h>
#include <OgreSubMesh.h>
#include <OgreVertexIndexData.h>
#include <OgreViewport.h>

#include <QDebug>
#include <QGraphicsItem>
#include <QScreen>
#include <QToolButton>
#include <QVector3D>
#include <QWindow>

#include <algorithm>
#include <typeinfo>
#include <utility>

namespace {

// Every object with the engine's default query flags answers this mask.
constexpr Ogre::uint32 kMascheraPicking = 0x80000000;

// Key codes the view reacts to itself.
constexpr int kTastoMostraNodi = 0x31;     // "1"
constexpr int kTastoNascondiNodi = 0x32;   // "2"
constexpr int kTastoMarcatore = 0x76;      // "v"
constexpr int kTastoShift = 0x01000020;
constexpr int kTastoControl = 0x01000021;

// The vertex data an entity shows for a submesh's data: the software-animated copy when
// the entity is skinned, the mesh's own otherwise.
const Ogre::VertexData* datiMostrati(const Ogre::Entity* entity, const Ogre::SubMesh* submesh, size_t indice)
{
    if (!entity->hasSkeleton())
        return submesh->useSharedVertices ? entity->getMesh()->sharedVertexData : submesh->vertexData;
    if (submesh->useSharedVertices)
        return entity->_getSkelAnimVertexData();
    return entity->getSubEntity(indice)->_getSkelAnimVertexData();
}

// Positions of `dati`, placed in the world, into `destinazione`.
void leggiPosizioni(const Ogre::VertexData* dati, Ogre::Vector3* destinazione, const Ogre::Vector3& position,
                    const Ogre::Quaternion& orient, const Ogre::Vector3& scale)
{
    const Ogre::VertexElement* elemento =
        dati->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
    if (!elemento) {
        // Without positions the triangles collapse to a point no ray can cross.
        std::fill(destinazione, destinazione + dati->vertexCount, position);
        return;
    }
    Ogre::HardwareVertexBufferSharedPtr buffer = dati->vertexBufferBinding->getBuffer(elemento->getSource());
    Ogre::HardwareBufferLockGuard blocco(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
    const auto* vertice = static_cast<const unsigned char*>(blocco.pData)
                          + dati->vertexStart * buffer->getVertexSize();
    for (size_t i = 0; i < dati->vertexCount; ++i, vertice += buffer->getVertexSize()) {
        float* xyz = nullptr;
        elemento->baseVertexPointerToElement(const_cast<unsigned char*>(vertice), &xyz);
        const Ogre::Vector3 locale(xyz[0], xyz[1], xyz[2]);
        destinazione[i] = orient * (locale * scale) + position;
    }
}

// Whole triangles of `dati` (its index start on), each index moved by `offset`.
// A range past the buffer's end and triangles naming a vertex outside their data are
// left out: a damaged mesh must not make the ray test read out of bounds. Answers the
// indices written.
template <class TipoIndice>
size_t leggiIndici(const Ogre::IndexData* dati, const void* inizio, size_t offset, size_t verticiDati,
                   Ogre::uint32* destinazione)
{
    const size_t nelBuffer = dati->indexBuffer->getNumIndexes();
    if (dati->indexStart >= nelBuffer)
        return 0;
    const size_t usati = std::min(dati->indexCount, nelBuffer - dati->indexStart);
    const auto* indice = static_cast<const TipoIndice*>(inizio) + dati->indexStart;
    const size_t interi = usati - usati % kVerticiTriangolo;
    size_t scritti = 0;
    for (size_t i = 0; i < interi; i += kVerticiTriangolo) {
        const size_t a = indice[i], b = indice[i + 1], c = indice[i + 2];
        if (a >= verticiDati || b >= verticiDati || c >= verticiDati)
            continue;
        destinazione[scritti++] = Ogre::uint32(a + offset);
        destinazione[scritti++] = Ogre::uint32(b + offset);
        destinazione[scritti++] = Ogre::uint32(c + offset);
    }
    return scritti;
}

// The scene is drawn again after a click only when the last frame has been shown.
void disegnaSeTerminato(MainWindow* finestra, Ogre::Root* root)
{
    if (!finestra || !finestra->renderingTerminato)
        return;
    finestra->renderingTerminato = false;
    if (root && root->getRenderSystem())
        root->renderOneFrame();
}

// The palette button that shows the properties of an element of that kind.
QToolButton* pulsanteDelTipo(const Ui::MainWindow* ui, int tipo)
{
    if (!ui)
        return nullptr;
    if (tipo == tipoItem(TYPE_WALL))
        return ui->toolButton_Muri;
    if (tipo == tipoItem(TYPE_POLYGON))
        return ui->toolButton_Poligoni;
    if (tipo == tipoItem(TYPE_MESH))
        return ui->toolButton_Mesh;
    if (tipo == tipoItem(TYPE_STAIRS))
        return ui->toolButton_Scale;
    if (tipo == tipoItem(TYPE_OPENING))
        return ui->toolButton_Aperture;
    return nullptr;
}

} // namespace

void Ogre3DWin::getMeshInformation(const Ogre::Entity* entity, size_t& vertexCount, Ogre::Vector3*& vertices,
                                   size_t& indexCount, Ogre::uint32*& indices, const Ogre::Vector3& position,
                                   const Ogre::Quaternion& orient, const Ogre::Vector3& scale)
{
    vertexCount = 0;
    indexCount = 0;
    vertices = nullptr;
    indices = nullptr;
    const Ogre::MeshPtr& mesh = entity->getMesh();
    if (!mesh)
        return;
    if (entity->hasSkeleton()) {
        // The animated positions exist only while software animation is asked for.
        auto* animata = const_cast<Ogre::Entity*>(entity);
        animata->addSoftwareAnimationRequest(false);
        animata->_updateAnimation();
    }

    bool condivisiContati = false;
    size_t verticiTotali = 0;
    size_t indiciTotali = 0;
    for (unsigned short i = 0; i < mesh->getNumSubMeshes(); ++i) {
        const Ogre::SubMesh* submesh = mesh->getSubMesh(i);
        const Ogre::VertexData* dati = datiMostrati(entity, submesh, i);
        if (submesh->useSharedVertices) {
            if (!condivisiContati && dati)
                verticiTotali += dati->vertexCount;
            condivisiContati = true;
        } else if (dati) {
            verticiTotali += dati->vertexCount;
        }
        indiciTotali += submesh->indexData->indexCount - submesh->indexData->indexCount % kVerticiTriangolo;
    }
    vertices = new Ogre::Vector3[verticiTotali];
    indices = new Ogre::uint32[indiciTotali];

    bool condivisiLetti = false;
    size_t offsetCondivisi = 0;
    for (unsigned short i = 0; i < mesh->getNumSubMeshes(); ++i) {
        const Ogre::SubMesh* submesh = mesh->getSubMesh(i);
        const Ogre::VertexData* dati = datiMostrati(entity, submesh, i);
        if (!dati)
            continue;
        const size_t offset = (submesh->useSharedVertices && condivisiLetti) ? offsetCondivisi : vertexCount;
        if (!submesh->useSharedVertices || !condivisiLetti) {
            leggiPosizioni(dati, vertices + vertexCount, position, orient, scale);
            if (submesh->useSharedVertices) {
                condivisiLetti = true;
                offsetCondivisi = vertexCount;
            }
            vertexCount += dati->vertexCount;
        }

        const Ogre::IndexData* indiciSub = submesh->indexData;
        const Ogre::HardwareIndexBufferSharedPtr& buffer = indiciSub->indexBuffer;
        if (!buffer)
            break;
        Ogre::HardwareBufferLockGuard blocco(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
        if (buffer->getType() == Ogre::HardwareIndexBuffer::IT_32BIT)
            indexCount += leggiIndici<Ogre::uint32>(indiciSub, blocco.pData, offset, dati->vertexCount,
                                                    indices + indexCount);
        else
            indexCount += leggiIndici<Ogre::uint16>(indiciSub, blocco.pData, offset, dati->vertexCount,
                                                    indices + indexCount);
    }

    if (entity->hasSkeleton())
        const_cast<Ogre::Entity*>(entity)->removeSoftwareAnimationRequest(false);
}

Ogre::Entity* Ogre3DWin::raycastToPolygon(Ogre::RaySceneQuery* query, const Ogre::Vector3& origine,
                                          const Ogre::Vector3& direzione, Ogre::Vector3& punto)
{
    if (!query)
        return nullptr;
    const Ogre::Ray raggio(origine, direzione);
    query->setRay(raggio);
    Ogre::RaySceneQueryResult& risultati = query->execute();
    if (risultati.empty())
        return nullptr;

    Ogre::Real distanzaMinima = -1;
    Ogre::Entity* trovata = nullptr;
    for (const Ogre::RaySceneQueryResultEntry& voce : risultati) {
        // Results come nearest box first: past the nearest triangle nothing can be nearer.
        if (distanzaMinima >= 0 && distanzaMinima < voce.distance)
            break;
        if (!voce.movable || voce.movable->getMovableType() != "Entity")
            continue;
        auto* entita = static_cast<Ogre::Entity*>(voce.movable);
        // The query answers hidden objects too (the point-of-view marker, floors not
        // shown): what the user cannot see must not catch the click.
        if (!entita->isVisible())
            continue;
        Ogre::Node* nodo = entita->getParentNode();
        if (!nodo)
            continue;

        size_t numeroVertici = 0, numeroIndici = 0;
        Ogre::Vector3* vertici = nullptr;
        Ogre::uint32* indici = nullptr;
        getMeshInformation(entita, numeroVertici, vertici, numeroIndici, indici, nodo->_getDerivedPosition(),
                           nodo->_getDerivedOrientation(), nodo->_getDerivedScale());
        for (size_t i = 0; i + 2 < numeroIndici; i += kVerticiTriangolo) {
            const std::pair<bool, Ogre::Real> urto = Ogre::Math::intersects(
                raggio, vertici[indici[i]], vertici[indici[i + 1]], vertici[indici[i + 2]], true, true);
            if (urto.first && (distanzaMinima < 0 || urto.second < distanzaMinima)) {
                distanzaMinima = urto.second;
                trovata = entita;
            }
        }
        delete[] vertici;
        delete[] indici;
    }
    if (!trovata)
        return nullptr;
    punto = origine + direzione * distanzaMinima;
    return trovata;
}

bool Ogre3DWin::keyPressed(const OgreBites::KeyboardEvent& evt)
{
    if (m_mainWindow) {
        if (const CTipoLucRec* piano = m_mainWindow->currentLayer())
            qCDebug(logVista3d) << piano->getNomeLuc();
    }
    if (const Ogre::RenderWindow* finestra = getRenderWindow()) {
        const Ogre::RenderTarget::FrameStats& statistiche = finestra->getStatistics();
        qCDebug(logVista3d) << statistiche.avgFPS << statistiche.bestFPS << statistiche.worstFPS
                            << statistiche.batchCount << "Traingoli:" << statistiche.triangleCount;
    }
    qCDebug(logVista3d) << "Tasto premuto :" << evt.keysym.sym;

    switch (evt.keysym.sym) {
    case kTastoMostraNodi:
        if (m_sceneMgr)
            m_sceneMgr->setDisplaySceneNodes(true);
        break;
    case kTastoNascondiNodi:
        if (m_sceneMgr)
            m_sceneMgr->setDisplaySceneNodes(false);
        break;
    case kTastoMarcatore:
        if (m_pointOfViewNode)
            m_pointOfViewNode->flipVisibility(true);
        break;
    case kTastoShift:
    case kTastoControl:
        m_shiftCtrlPremuto = true;
        break;
    default:
        break;
    }
    return m_cameraMan ? m_cameraMan->keyPressed(evt) : false;
}

bool Ogre3DWin::keyReleased(const OgreBites::KeyboardEvent& evt)
{
    qCDebug(logVista3d) << evt.keysym.sym;
    // Any release ends adding to the selection: the window system may not tell us
    // which modifier went up when the focus moved meanwhile.
    m_shiftCtrlPremuto = false;
    return m_cameraMan ? m_cameraMan->keyReleased(evt) : false;
}

namespace {
// Where the camera stands and looks: a handler that changed it moved the view.
struct PosaCamera {
    explicit PosaCamera(const Ogre::SceneNode* nodo)
        : posizione(nodo ? nodo->getPosition() : Ogre::Vector3::ZERO)
        , orientamento(nodo ? nodo->getOrientation() : Ogre::Quaternion::IDENTITY)
    {
    }
    bool operator!=(const PosaCamera& altra) const
    {
        return posizione != altra.posizione || orientamento != altra.orientamento;
    }
    Ogre::Vector3 posizione;
    Ogre::Quaternion orientamento;
};
}

bool Ogre3DWin::mouseMoved(const OgreBites::MouseMotionEvent& evt)
{
    if (!m_cameraMan)
        return false;
    const PosaCamera prima(m_camNode);
    const bool risultato = m_cameraMan->mouseMoved(evt);
    if (PosaCamera(m_camNode) != prima)
        requestFrame();
    return risultato;
}

bool Ogre3DWin::mouseWheelRolled(const OgreBites::MouseWheelEvent& evt)
{
    const PosaCamera prima(m_camNode);
    // The target the camera had, before the camera man and the write-back change it.
    cameraItem* pianta = m_mainWindow ? m_mainWindow->camera() : nullptr;
    const QVector3D osservato = pianta ? pianta->getObservedPoint() : QVector3D();
    const bool risultato = m_cameraMan ? m_cameraMan->mouseWheelRolled(evt) : false;
    const bool mossa = PosaCamera(m_camNode) != prima;
    if (mossa)
        requestFrame();
    if (m_pointOfViewNode && pianta) {
        m_pointOfViewNode->setPosition(osservato.x(), osservato.z(), osservato.y());
        // A notch that moved nothing leaves the plan and the document as they are.
        if (mossa)
            cameraToItem();
    }
    return risultato;
}

bool Ogre3DWin::mousePressed(const OgreBites::MouseButtonEvent& evt)
{
    const PosaCamera premuto(m_camNode);
    m_posizionePressione = premuto.posizione;
    m_orientamentoPressione = premuto.orientamento;
    if (!m_mainWindow)
        return m_cameraMan ? m_cameraMan->mousePressed(evt) : false;
    m_mainWindow->usaRenderOneFrame();
    if (!m_shiftCtrlPremuto)
        svuotaSelezione();
    if (!m_mainWindow->m_selezione3d)
        return m_cameraMan ? m_cameraMan->mousePressed(evt) : false;

    // In 3D selection the press is the user's pick and never moves the camera.
    // The cursor comes in logical pixels; the viewport is measured in device pixels.
    Ogre::Camera* camera = m_sceneMgr ? m_sceneMgr->getCamera("myCam") : nullptr;
    const Ogre::Viewport* vista = camera ? camera->getViewport() : nullptr;
    qreal larghezza = 0;
    qreal altezza = 0;
    if (vista) {
        qreal rapporto = 1;
        const Ui::MainWindow* ui = m_mainWindow->ui;
        if (ui && ui->dockWidget_Window3D && ui->dockWidget_Window3D->screen())
            rapporto = ui->dockWidget_Window3D->screen()->devicePixelRatio();
        larghezza = vista->getActualWidth() / rapporto;
        altezza = vista->getActualHeight() / rapporto;
    } else if (const QWindow* host = m_mainWindow->mainOgre3D()) {
        // Without a render window the host window is the view the camera sees.
        larghezza = host->width();
        altezza = host->height();
    }
    if (larghezza <= 0 || altezza <= 0) {
        qCWarning(logVista3d, "Ogre3DWin: the 3D view has no size, nothing picked");
        return false;
    }
    selezionaInVista(Ogre::Real(evt.x / larghezza), Ogre::Real(evt.y / altezza));
    return false;
}

bool Ogre3DWin::mouseReleased(const OgreBites::MouseButtonEvent& evt)
{
    const bool risultato = m_cameraMan ? m_cameraMan->mouseReleased(evt) : false;
    // The plan's camera follows the navigation that ends here. A click that moved
    // nothing (a pick, a press without a drag) leaves the plan and the document as they
    // are: the write-back would only round the camera's values.
    const PosaCamera ora(m_camNode);
    if (ora.posizione != m_posizionePressione || ora.orientamento != m_orientamentoPressione)
        cameraToItem();
    return risultato;
}

Ogre::Entity* Ogre3DWin::selezionaInVista(Ogre::Real x, Ogre::Real y)
{
    Ogre::Camera* camera = m_sceneMgr ? m_sceneMgr->getCamera("myCam") : nullptr;
    if (!camera || !m_mainWindow)
        return nullptr;
    const Ogre::Ray raggio = camera->getCameraToViewportRay(x, y);
    // The query tests the world boxes of the last frame drawn: an element built or moved
    // since must be found where it is now.
    m_sceneMgr->getRootSceneNode()->_update(true, false);
    Ogre::RaySceneQuery* query = m_sceneMgr->createRayQuery(raggio, kMascheraPicking);
    if (!query) {
        qCWarning(logVista3d) << "Failed to create Ogre::RaySceneQuery instance";
        return nullptr;
    }
    query->setSortByDistance(true);
    Ogre::Vector3 punto;
    Ogre::Entity* entita = intersecaPoligoni(query, raggio.getOrigin(), raggio.getDirection(), punto);
    m_sceneMgr->destroyQuery(query);

    if (!entita) {
        disegnaSeTerminato(m_mainWindow, mRoot);
        qCDebug(logVista3d).noquote() << "No mouse collision\n Are you looking the sky ?";
        return nullptr;
    }
    qCDebug(logVista3d, "Your mouse is over the position %f,%f,%f (witch is textured)", double(punto.x),
            double(punto.y), double(punto.z));
    qCDebug(logVista3d) << entita->getMesh()->getName().c_str() << entita->getName().c_str();

    const Ogre::Any& valore = entita->getUserObjectBindings().getUserAny();
    if (!valore.has_value())
        return entita;
    if (valore.type() != typeid(CTipiElementi*)) {
        qCWarning(logVista3d, "Ogre3DWin: entity %s carries no element", entita->getName().c_str());
        return entita;
    }
    CTipiElementi* elemento = Ogre::any_cast<CTipiElementi*>(valore);
    if (!elemento)
        return entita;
    elemento->setCurrentLayer(elemento->graphicsItem());
    m_mainWindow->selezionaTutto = true;
    elemento->selectItem();
    m_mainWindow->selezionaTutto = false;
    m_mainWindow->m_statoSelezione = m_mainWindow->verificaSelezione(false, false);
    if (QToolButton* pulsante = pulsanteDelTipo(m_mainWindow->ui, elemento->type()))
        pulsante->animateClick();
    disegnaSeTerminato(m_mainWindow, mRoot);
    return entita;
}

void Ogre3DWin::svuotaSelezione()
{
    const bool disegno = m_mainWindow->modoDisegno;
    m_mainWindow->modoDisegno = false;
    m_mainWindow->selezionaTutto = true;
    // Deselecting may change the list under us: walk a copy.
    const QList<CTipiElementi*> selezionati = m_mainWindow->m_list_currentSelection;
    for (CTipiElementi* elemento : selezionati) {
        if (!elemento)
            continue;
        elemento->deselectItem();
        if (QGraphicsItem* item = elemento->graphicsItem()) {
            for (QGraphicsItem* maniglia : item->childItems())
                maniglia->setSelected(false);
        }
    }
    // Not every kind of element enters the selection list (walls and slabs do not):
    // whatever the plan still shows selected goes too.
    if (QGraphicsScene* scena = m_mainWindow->getScene()) {
        const QList<QGraphicsItem*> ancoraSelezionati = scena->selectedItems();
        for (QGraphicsItem* item : ancoraSelezionati) {
            if (auto* elemento = dynamic_cast<CTipiElementi*>(item))
                elemento->deselectItem();
            else
                item->setSelected(false);
        }
    }
    m_mainWindow->selezionaTutto = false;
    m_mainWindow->m_list_currentSelection.clear();
    m_mainWindow->modoDisegno = disegno;
}
