#include "view3d/ogre3dwin.h"

#include <QtGlobal>

#pragma GCC diagnostic ignored "-Wunused-parameter"

bool Ogre3DWin::initAppEx()
{
    qFatal("Ogre3DWin::initAppEx is not built yet"); return {};
}

void Ogre3DWin::setup()
{
    qFatal("Ogre3DWin::setup is not built yet");
}

void Ogre3DWin::postInit()
{
    qFatal("Ogre3DWin::postInit is not built yet");
}

void Ogre3DWin::windowResized(Ogre::RenderWindow* rw)
{
    qFatal("Ogre3DWin::windowResized is not built yet");
}

void Ogre3DWin::endRendering()
{
    qFatal("Ogre3DWin::endRendering is not built yet");
}

void Ogre3DWin::hidePointofView()
{
    qFatal("Ogre3DWin::hidePointofView is not built yet");
}

void Ogre3DWin::setColorBackground3D(const QColor& c)
{
    qFatal("Ogre3DWin::setColorBackground3D is not built yet");
}

void Ogre3DWin::setModeNavigation(OgreBites::CameraStyle style)
{
    qFatal("Ogre3DWin::setModeNavigation is not built yet");
}

void Ogre3DWin::setPerPixelLighting(bool twoSided)
{
    qFatal("Ogre3DWin::setPerPixelLighting is not built yet");
}

void Ogre3DWin::disegnaFotogramma()
{
    qFatal("Ogre3DWin::disegnaFotogramma is not built yet");
}

void Ogre3DWin::updateCamera()
{
    qFatal("Ogre3DWin::updateCamera is not built yet");
}
