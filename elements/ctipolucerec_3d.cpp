// The light's 3D side: the 3D window makes an Ogre light for it and destroys it when
// the light leaves the plan.
#include "elements/ctipolucerec.h"

#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "view3d/ogre3dwin.h"

#include <OgreLight.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

Ogre::Entity* CTipoLuceRec::add3D()
{
    if (!m_ogreApp)
        return nullptr;
    // A light that already has its Ogre light is refreshed: a second one would be left
    // in the scene with no element.
    if (getLightOgre3d())
        m_ogreApp->updateLight(getLightOgre3d(), this);
    else
        m_ogreApp->addLight(this);
    return nullptr;
}

void CTipoLuceRec::removeFrom3D()
{
    MainWindow* win = myDocument();
    Ogre::Light* luce = getLightOgre3d();
    if (!win || !win->m_usaRenderOneFrame || !m_ogreApp || !luce)
        return;
    // The light's own node goes with it: addLight made one for each light.
    Ogre::SceneManager* manager = luce->_getManager();
    Ogre::SceneNode* nodo = luce->getParentSceneNode();
    if (nodo)
        nodo->detachObject(luce);
    manager->destroyLight(luce);
    if (nodo && nodo->numAttachedObjects() == 0 && nodo->numChildren() == 0)
        manager->destroySceneNode(nodo);
    setLightOgre3d(nullptr);
}
