#include "view3d/ogre3dwin.h"

#include <QtGlobal>

#pragma GCC diagnostic ignored "-Wunused-parameter"

void Ogre3DWin::addStairFaces(CTipoScalaRec* scala, Ogre::MeshPtr& mesh, bool inOggetto)
{
    qFatal("Ogre3DWin::addStairFaces is not built yet");
}
