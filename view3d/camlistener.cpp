#include "view3d/camlistener.h"

#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "view3d/mycamerathread.h"
#include "view3d/ogre3dwin.h"

camListener::camListener(MainWindow* win)
    : m_mainWindow(win)
{
}

void camListener::cameraPostRenderScene(Ogre::Camera* cam)
{
    Q_UNUSED(cam)
    // The window may close while the engine still draws its last frame.
    if (m_mainWindow)
        m_mainWindow->renderingTerminato = true;
    // A manual drag takes its next step once the last one is on screen.
    if (m_ogreApp && m_ogreApp->cameraThread()->isRunning())
        m_ogreApp->cameraThread()->segnalaFotogramma();
}
