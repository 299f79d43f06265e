// The camera man of the 3D view: the engine's orbit and free-look handling of "myCam",
// with the main window it reports camera moves to.
#ifndef MYCAMERAMAN_H
#define MYCAMERAMAN_H

#include "core/globaliunit.h"

#include <OgreCameraMan.h>

class MainWindow;

class myCameraMan : public OgreBites::CameraMan
{
public:
    explicit myCameraMan(Ogre::SceneNode* cameraNode);
    void setMainWindow(MainWindow* win) { m_mainWindow = win; }
    MainWindow* mainWindow() const { return m_mainWindow; }

private:
    MainWindow* m_mainWindow = nullptr;
};

#endif // MYCAMERAMAN_H
