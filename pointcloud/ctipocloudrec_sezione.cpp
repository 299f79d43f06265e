// The cloud's section plane in the 3D view: a quad over the cloud's rectangle at the
// section height, shown while the current floor shows the cloud section.
#include "pointcloud/ctipocloudrec.h"

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "pointcloud/lognuvole.h"
#include "pointcloud/ovisepointcloud.h"
#include "view3d/ogre3dwin.h"

#include <OgreEntity.h>
#include <OgreHardwareBufferManager.h>
#include <OgreMeshManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSubMesh.h>

#include <algorithm>

namespace {

const char* const kGruppoPiano = "General";
const char* const kNomeEntitaPiano = "planeEntity";
constexpr size_t kFloatPerVertice = 6;
constexpr size_t kVerticiPiano = 4;
constexpr size_t kIndiciPiano = 6;

// Null while there is no 3D application, so callers must test it before touching the scene.
Ogre::SceneManager* gestoreScena()
{
    return m_ogreApp ? m_ogreApp->sceneManager() : nullptr;
}

// "planeEntity", or "planeEntity_<n>" with the first free n.
std::string nomeEntitaLibero(Ogre::SceneManager* scena)
{
    // Ogre files movable objects by type and name, so a name only has to be free among entities.
    const std::string tipo = "Entity";
    std::string nome = kNomeEntitaPiano;
    for (int n = 1; scena->hasMovableObject(nome, tipo); ++n)
        nome = std::string(kNomeEntitaPiano) + "_" + std::to_string(n);
    return nome;
}

} // namespace

// Builds a flat quad over the cloud's rectangle, in scene coordinates and at height 0;
// seguiPianoSezione supplies the real height through the node. Each vertex is six floats, a
// position followed by an upward normal.
Ogre::MeshPtr CTipoCloudRec::creaMeshPiano(const std::string& meshName)
{
    Ogre::MeshManager& gestore = Ogre::MeshManager::getSingleton();
    // createManual fails on a name already in use, so a mesh left from an earlier plane is removed
    // first.
    if (gestore.resourceExists(meshName, kGruppoPiano))
        gestore.remove(meshName, kGruppoPiano);
    Ogre::MeshPtr mesh = gestore.createManual(meshName, kGruppoPiano);
    Ogre::SubMesh* sub = mesh->createSubMesh();

    const QPolygonF angoli = getRectPolygonScene();
    float vertici[kVerticiPiano * kFloatPerVertice];
    for (size_t k = 0; k < kVerticiPiano; ++k) {
        // A corner the polygon does not have falls back to (0, 0), so the vertex array is always
        // completely filled.
        const QPointF p = k < size_t(angoli.size()) ? angoli.at(int(k)) : QPointF();
        float* v = vertici + k * kFloatPerVertice;
        v[0] = float(p.x());
        v[1] = 0;
        v[2] = float(p.y());
        v[3] = 0;
        v[4] = 1;
        v[5] = 0;
    }
    // The first corner is remembered as the place the quad was built at; later moves are measured
    // from it.
    m_originePiano = angoli.isEmpty() ? QPointF() : angoli.first();

    mesh->sharedVertexData = new Ogre::VertexData();
    mesh->sharedVertexData->vertexCount = kVerticiPiano;
    Ogre::VertexDeclaration* dichiarazione = mesh->sharedVertexData->vertexDeclaration;
    // The normal starts where the position ends: three floats take 12 bytes, so its offset is 12
    // and a vertex spans 24, matching the layout of the array.
    size_t offset = dichiarazione->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION).getSize();
    dichiarazione->addElement(0, offset, Ogre::VET_FLOAT3, Ogre::VES_NORMAL);
    Ogre::HardwareBufferManager& buffer = Ogre::HardwareBufferManager::getSingleton();
    Ogre::HardwareVertexBufferSharedPtr vbuf = buffer.createVertexBuffer(
        dichiarazione->getVertexSize(0), kVerticiPiano, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, false);
    vbuf->writeData(0, vbuf->getSizeInBytes(), vertici, true);
    mesh->sharedVertexData->vertexBufferBinding->setBinding(0, vbuf);

    // Two triangles share the diagonal from corner 0 to corner 2, so the corners must come in
    // order around the rectangle.
    const Ogre::uint16 indici[kIndiciPiano] = {0, 1, 2, 0, 2, 3};
    Ogre::HardwareIndexBufferSharedPtr ibuf = buffer.createIndexBuffer(
        Ogre::HardwareIndexBuffer::IT_16BIT, kIndiciPiano, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, false);
    ibuf->writeData(0, ibuf->getSizeInBytes(), indici, true);
    sub->useSharedVertices = true;
    sub->indexData->indexBuffer = ibuf;
    sub->indexData->indexStart = 0;
    sub->indexData->indexCount = kIndiciPiano;

    // The box starts from the first vertex and not from zero, which would stretch it to the origin
    // for a cloud lying far away.
    float minimo[3] = {vertici[0], 0, vertici[2]};
    float massimo[3] = {vertici[0], 0, vertici[2]};
    for (size_t k = 1; k < kVerticiPiano; ++k) {
        const float* v = vertici + k * kFloatPerVertice;
        minimo[0] = std::min(minimo[0], v[0]);
        minimo[2] = std::min(minimo[2], v[2]);
        massimo[0] = std::max(massimo[0], v[0]);
        massimo[2] = std::max(massimo[2], v[2]);
    }
    // Ogre does not work out the bounds of a manual mesh; without them the plane could be culled
    // while in view.
    mesh->_setBounds(Ogre::AxisAlignedBox(minimo[0], minimo[1], minimo[2], massimo[0], massimo[1], massimo[2]), true);
    mesh->load();
    return mesh;
}

void CTipoCloudRec::createOrUpdatePlaneSection()
{
    // Set before the 3D check, so the plan collects its slab points again at the next paint even
    // when there is no 3D view.
    m_ricalcola = true;
    Ogre::SceneManager* scena = gestoreScena();
    if (!scena)
        return;
    // Node, entity and mesh are made once; later calls only reposition what exists.
    if (!m_pianoNodo) {
        const std::string nomeEntita = nomeEntitaLibero(scena);
        const std::string nomeMesh = "mesh_" + nomeEntita;
        if (!m_pianoMesh)
            m_pianoMesh = creaMeshPiano(nomeMesh);
        m_pianoEntita = scena->createEntity(nomeEntita, m_pianoMesh);
        MainWindow* win = myDocument();
        if (win && win->colorSection())
            m_pianoEntita->setMaterial(win->colorSection());
        m_pianoNodo = scena->getRootSceneNode()->createChildSceneNode();
        m_pianoNodo->attachObject(m_pianoEntita);
    }
    seguiPianoSezione();
}

void CTipoCloudRec::seguiPianoSezione()
{
    if (!m_pianoNodo)
        return;
    // The quad keeps the corners it was built with: a cloud moved in the plan since then
    // carries its plane along by the node.
    const QPolygonF angoli = getRectPolygonScene();
    const QPointF passo = angoli.isEmpty() ? QPointF() : angoli.first() - m_originePiano;
    // With the quad built at first corner (100, 200) and that corner now at (150, 180), the node
    // goes to (50, m_zSez, -20). Only the first corner is compared, so this follows a shift and
    // not a change of size.
    m_pianoNodo->setPosition(float(passo.x()), float(m_zSez), float(passo.y()));
    MainWindow* win = myDocument();
    CTipoLucRec* piano = win ? win->currentLayer() : nullptr;
    // Without a current floor the plane is hidden. Visibility is refreshed only when this method
    // runs, so it must be called after the floor or its setting changes.
    m_pianoNodo->setVisible(piano && piano->vediSezioneCloud(), true);
}

void CTipoCloudRec::destroySectionPlane()
{
    Ogre::SceneManager* scena = gestoreScena();
    if (m_pianoNodo && scena) {
        // The entity is detached before it is destroyed, and the node goes last, so neither is
        // left pointing at the other.
        m_pianoNodo->detachAllObjects();
        if (m_pianoEntita)
            scena->destroyEntity(m_pianoEntita);
        scena->destroySceneNode(m_pianoNodo);
    }
    // The members are cleared even when the scene manager is already gone, so no stale pointer
    // remains and the next createOrUpdatePlaneSection builds a new quad from the current corners.
    m_pianoNodo = nullptr;
    m_pianoEntita = nullptr;
    m_pianoMesh.reset();
}
