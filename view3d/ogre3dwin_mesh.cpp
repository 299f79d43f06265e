#include "view3d/ogre3dwin.h"

#include <QtGlobal>

#pragma GCC diagnostic ignored "-Wunused-parameter"

void Ogre3DWin::addTrimeshFaces(CTipoMeshRec* meshElemento, Ogre::MeshPtr& mesh, bool inOggetto, double quotaOffset)
{
    qFatal("Ogre3DWin::addTrimeshFaces is not built yet");
}

void Ogre3DWin::addGridmeshFaces(CTipoMeshRec* meshElemento, Ogre::MeshPtr& mesh, bool inOggetto, double quotaOffset)
{
    qFatal("Ogre3DWin::addGridmeshFaces is not built yet");
}

void Ogre3DWin::addConoFaces(CTipoEllisseRec* ellisse, Ogre::MeshPtr& mesh, bool inOggetto)
{
    qFatal("Ogre3DWin::addConoFaces is not built yet");
}

void Ogre3DWin::addPiramideFaces(CTipoRetRec* rettangolo, Ogre::MeshPtr& mesh, bool inOggetto)
{
    qFatal("Ogre3DWin::addPiramideFaces is not built yet");
}
