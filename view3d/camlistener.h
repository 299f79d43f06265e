// Watches "myCam": after each frame the camera has drawn, the main window learns that
// the frame is done, so code that waits for a picture knows when it may go on, and a
// manual camera drag under way takes its next step.
#ifndef CAMLISTENER_H
#define CAMLISTENER_H

#include "core/globaliunit.h"

#include <OgreCamera.h>

#include <QPointer>

class MainWindow;

class camListener : public Ogre::Camera::Listener
{
public:
    explicit camListener(MainWindow* win);
    void cameraPostRenderScene(Ogre::Camera* cam) override;

private:
    QPointer<MainWindow> m_mainWindow;
};

#endif // CAMLISTENER_H
