#include "view3d/ogre3dwin.h"

#include <QtGlobal>

#pragma GCC diagnostic ignored "-Wunused-parameter"

Ogre::Entity* Ogre3DWin::addObject(CTipoObjRec* oggetto, Ogre::SceneNode* nodo)
{
    qFatal("Ogre3DWin::addObject is not built yet"); return {};
}

void Ogre3DWin::addObjectFaces(QGraphicsItem* oggetto, Ogre::MeshPtr& mesh, Ogre::SceneNode* nodo)
{
    qFatal("Ogre3DWin::addObjectFaces is not built yet");
}
