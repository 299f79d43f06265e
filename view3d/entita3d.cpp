/*
 * Places Ogre scene nodes at the origin of the drawing items they show, and takes them down again.
 * A node carries the floor level it was built with, so a later change of level moves it by the
 * difference. Destruction starts from the child nodes; each object is then unlinked from its
 * element and destroyed before its mesh is dropped.
 */
#include "view3d/entita3d.h"

#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"

#include <OgreAxisAlignedBox.h>
#include <OgreEntity.h>
#include <OgreMath.h>
#include <OgreMesh.h>
#include <OgreMeshManager.h>
#include <OgreMovableObject.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <QGraphicsItem>

#include <cmath>
#include <vector>

namespace entita3d {

CTipiElementi* elementoLegato(const Ogre::MovableObject* oggetto)
{
    // The pointer form of any_cast gives null for an empty binding or another type instead of
    // throwing.
    const Ogre::Any& valore = oggetto->getUserObjectBindings().getUserAny();
    CTipiElementi* const* elemento = Ogre::any_cast<CTipiElementi*>(&valore);
    return elemento ? *elemento : nullptr;
}

bool limitiFiniti(const Ogre::AxisAlignedBox& box)
{
    // isFinite only tells the kind of box; a box of that kind can still hold NaN or infinity in
    // its corners.
    if (!box.isFinite())
        return false;
    for (int i = 0; i < 3; ++i) {
        if (!std::isfinite(box.getMinimum()[i]) || !std::isfinite(box.getMaximum()[i]))
            return false;
    }
    return true;
}

void scartaMesh(const Ogre::MeshPtr& mesh)
{
    if (!mesh)
        return;
    Ogre::MeshManager& meshes = Ogre::MeshManager::getSingleton();
    // Only the very mesh given is removed; another one registered under the same name stays.
    if (meshes.getByName(mesh->getName(), mesh->getGroup()) == mesh)
        meshes.remove(mesh);
}

namespace {
const Ogre::String kChiaveQuotaPiano = "quotaPiano";
}

void posaNellOrigine(Ogre::SceneNode* nodo, QGraphicsItem* item, Ogre::MeshPtr& mesh)
{
    const QPointF origine = item->mapToScene(QPointF(0, 0));
    const Ogre::Vector3 posizione(float(origine.x()), 0, float(origine.y()));
    nodo->setPosition(posizione);
    auto* elemento = dynamic_cast<CTipiElementi*>(item);
    CTipoLucRec* piano = elemento ? elemento->layer() : nullptr;
    nodo->getUserObjectBindings().setUserAny(kChiaveQuotaPiano, Ogre::Any(piano ? piano->getQuotaLuc() : 0.0));
    Ogre::AxisAlignedBox box = mesh->getBounds();
    if (!limitiFiniti(box))
        return;
    // The node now carries the offset, so the box gives it up: origin x 10 turns a box from 10 to
    // 12 into 0 to 2.
    box.setExtents(box.getMinimum() - posizione, box.getMaximum() - posizione);
    mesh->_setBounds(box, false);
    // Culling and shadows read the sphere, which must match the moved box.
    mesh->_setBoundingSphereRadius(Ogre::Math::boundingRadiusFromAABB(box));
}

void seguiQuotaPiano(Ogre::SceneNode* nodo, double quotaPiano)
{
    if (!nodo)
        return;
    const Ogre::Any& costruita = nodo->getUserObjectBindings().getUserAny(kChiaveQuotaPiano);
    const double* quota = Ogre::any_cast<double>(&costruita);
    if (!quota || *quota == quotaPiano)
        return;
    Ogre::Vector3 posizione = nodo->getPosition();
    // Built at 3 and now at 3.5, the node rises by 0.5. The new level is then stored, so calling
    // again with it changes nothing.
    posizione.y += Ogre::Real(quotaPiano - *quota);
    nodo->setPosition(posizione);
    nodo->getUserObjectBindings().setUserAny(kChiaveQuotaPiano, Ogre::Any(quotaPiano));
}

namespace {

void distruggiOggetto(Ogre::SceneManager* manager, Ogre::MovableObject* oggetto)
{
    CTipiElementi* elemento = elementoLegato(oggetto);
    if (elemento && static_cast<Ogre::MovableObject*>(elemento->get3DOgreModel()) == oggetto)
        elemento->set3DOgreModel(nullptr);
    // This pointer keeps the mesh alive past the entity, so it can be dropped after its user is
    // gone.
    Ogre::MeshPtr mesh;
    if (auto* entita = dynamic_cast<Ogre::Entity*>(oggetto))
        mesh = entita->getMesh();
    manager->destroyMovableObject(oggetto);
    scartaMesh(mesh);
}

}

void distruggiFigli(Ogre::SceneNode* nodo)
{
    // Destroying a child changes the node's own list, so the children are copied first.
    std::vector<Ogre::SceneNode*> figli;
    for (Ogre::Node* figlio : nodo->getChildren()) {
        if (auto* figlioScena = dynamic_cast<Ogre::SceneNode*>(figlio))
            figli.push_back(figlioScena);
    }
    for (Ogre::SceneNode* figlio : figli)
        distruggiNodo(figlio);
}

void distruggiNodo(Ogre::SceneNode* nodo)
{
    if (!nodo)
        return;
    Ogre::SceneManager* manager = nodo->getCreator();
    distruggiFigli(nodo);
    const Ogre::SceneNode::ObjectMap oggetti = nodo->getAttachedObjects();
    nodo->detachAllObjects();
    for (Ogre::MovableObject* oggetto : oggetti)
        distruggiOggetto(manager, oggetto);
    manager->destroySceneNode(nodo);
}

void distruggiEntitaENodo(Ogre::MovableObject* entita)
{
    if (!entita)
        return;
    // Manager and node are read now because the entity cannot be asked once it is destroyed.
    Ogre::SceneManager* manager = entita->_getManager();
    Ogre::SceneNode* nodo = entita->getParentSceneNode();
    if (nodo) {
        distruggiFigli(nodo);
        nodo->detachAllObjects();
    }
    distruggiOggetto(manager, entita);
    if (nodo)
        manager->destroySceneNode(nodo);
}

}
