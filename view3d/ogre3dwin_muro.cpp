#include "view3d/ogre3dwin.h"

#include <QtGlobal>

#pragma GCC diagnostic ignored "-Wunused-parameter"

void Ogre3DWin::addWallFaces(CTipoMurRec* muro, Ogre::MeshPtr& mesh, bool inOggetto)
{
    qFatal("Ogre3DWin::addWallFaces is not built yet");
}

void Ogre3DWin::addApertureInfissi(QGraphicsItem* muro, Ogre::SceneNode* nodoMuro)
{
    qFatal("Ogre3DWin::addApertureInfissi is not built yet");
}
