#include "view3d/ogre3dwin.h"

#include "app/mainwindow.h"
#include "view3d/camlistener.h"
#include "view3d/mycameraman.h"
#include "view3d/mycamerathread.h"

#include <OgreCamera.h>
#include <OgreDefaultHardwareBufferManager.h>
#include <OgreLogManager.h>
#include <OgreMaterialManager.h>
#include <OgreOverlaySystem.h>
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
    , m_cameraThread(new MyCameraThread(this))
{
    // A manual key or wheel step moves the plan's camera with the view.
    QObject::connect(this, &Ogre3DWin::passoManualeEseguito, this, &Ogre3DWin::cameraToItem);
}

Ogre3DWin::~Ogre3DWin()
{
    if (m_ogreApp == this)
        m_ogreApp = nullptr;
    m_cameraThread->requestInterruption();
    delete m_cameraMan;
    m_cameraMan = nullptr;
    // The context's shutdown needs an engine that got as far as its render system;
    // one that stopped before (no render system at all) only has its root to free.
    if (mRoot && !m_bufferSenzaFinestra && mRoot->isInitialised()) {
        closeApp();
    } else if (mRoot && !m_bufferSenzaFinestra) {
        OGRE_DELETE mOverlaySystem;
        mOverlaySystem = nullptr;
    }
    // Without a window the meshes' memory buffers belong to our buffer manager: the
    // root frees the meshes first, then the manager goes.
    delete mRoot;
    mRoot = nullptr;
    m_bufferSenzaFinestra.reset();
    // "myCam" tells its listeners when it goes: the listener outlives the engine.
    delete m_camListener;
    m_camListener = nullptr;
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
    // The engine's default material, which a started engine makes: an entity whose
    // material is missing falls back on it.
    Ogre::MaterialManager::getSingleton().initialise();
    m_sceneMgr = mRoot->createSceneManager();
    m_camNode = m_sceneMgr->getRootSceneNode()->createChildSceneNode();
    Ogre::Camera* camera = m_sceneMgr->createCamera("myCam");
    camera->setAutoAspectRatio(true);
    m_camNode->attachObject(camera);
}
