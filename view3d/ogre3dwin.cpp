#include "view3d/ogre3dwin.h"

#include "app/mainwindow.h"
#include "view3d/mycameraman.h"

#include <OgreCamera.h>
#include <OgreDefaultHardwareBufferManager.h>
#include <OgreLogManager.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

Ogre3DWin* m_ogreApp = nullptr;

namespace {
const char* const kNomeApplicazione = "Ogre3D4TavemCad";
}

Ogre3DWin::Ogre3DWin(MainWindow* parent)
    : OgreBites::ApplicationContextQt(kNomeApplicazione)
    , m_mainWindow(parent)
{
}

Ogre3DWin::~Ogre3DWin()
{
    if (m_ogreApp == this)
        m_ogreApp = nullptr;
    delete m_cameraMan;
    m_cameraMan = nullptr;
    if (mRoot && !m_bufferSenzaFinestra)
        closeApp();
    // Without a window the meshes' memory buffers belong to our buffer manager: the
    // root frees the meshes first, then the manager goes.
    delete mRoot;
    mRoot = nullptr;
    m_bufferSenzaFinestra.reset();
}

void Ogre3DWin::initSenzaFinestra()
{
    if (mRoot)
        return;
    // The engine's log stays in memory: no file beside the caller.
    if (!Ogre::LogManager::getSingletonPtr()) {
        auto* log = new Ogre::LogManager();
        log->createLog("ogre.log", true, false, true);
    }
    mRoot = new Ogre::Root("", "", "");
    m_bufferSenzaFinestra.reset(new Ogre::DefaultHardwareBufferManager());
    m_sceneMgr = mRoot->createSceneManager();
    m_camNode = m_sceneMgr->getRootSceneNode()->createChildSceneNode();
    Ogre::Camera* camera = m_sceneMgr->createCamera("myCam");
    camera->setAutoAspectRatio(true);
    m_camNode->attachObject(camera);
}
