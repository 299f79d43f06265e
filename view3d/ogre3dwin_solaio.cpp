#include "view3d/ogre3dwin.h"

#include <QtGlobal>

#pragma GCC diagnostic ignored "-Wunused-parameter"

void Ogre3DWin::addSlabFaces(CTipoSolSpezRec* solaio, Ogre::MeshPtr& mesh, bool inOggetto)
{
    qFatal("Ogre3DWin::addSlabFaces is not built yet");
}

void Ogre3DWin::addCilindroFaces(CTipoEllisseRec* ellisse, Ogre::MeshPtr& mesh, bool inOggetto)
{
    qFatal("Ogre3DWin::addCilindroFaces is not built yet");
}

void Ogre3DWin::addCuboFaces(CTipoRetRec* rettangolo, Ogre::MeshPtr& mesh, bool inOggetto)
{
    qFatal("Ogre3DWin::addCuboFaces is not built yet");
}
