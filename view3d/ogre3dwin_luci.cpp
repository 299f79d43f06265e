#include "view3d/ogre3dwin.h"

#include <QtGlobal>

#pragma GCC diagnostic ignored "-Wunused-parameter"

void Ogre3DWin::createLights()
{
    qFatal("Ogre3DWin::createLights is not built yet");
}

void Ogre3DWin::updateLight(Ogre::Light* light, CTipoLuceRec* elemento)
{
    qFatal("Ogre3DWin::updateLight is not built yet");
}

void Ogre3DWin::updateAllLights()
{
    qFatal("Ogre3DWin::updateAllLights is not built yet");
}

Ogre::Light* Ogre3DWin::addLight(CTipoLuceRec* elemento)
{
    qFatal("Ogre3DWin::addLight is not built yet"); return {};
}
