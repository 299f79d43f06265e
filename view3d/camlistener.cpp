#include "view3d/camlistener.h"

#include "app/mainwindow.h"
#include "core/globaliunit.h"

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
}
