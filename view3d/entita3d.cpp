#include "view3d/entita3d.h"

#include <OgreMovableObject.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

namespace entita3d {

void distruggiEntitaENodo(Ogre::MovableObject* entita)
{
    if (!entita)
        return;
    Ogre::SceneManager* manager = entita->_getManager();
    Ogre::SceneNode* nodo = entita->getParentSceneNode();
    if (nodo)
        nodo->detachObject(entita);
    manager->destroyMovableObject(entita);
    if (nodo) {
        nodo->removeAndDestroyAllChildren();
        manager->destroySceneNode(nodo);
    }
}

}
