#include "view3d/ogre3dwin.h"

#include <QtGlobal>

#pragma GCC diagnostic ignored "-Wunused-parameter"

Ogre::Entity* Ogre3DWin::addWall(CTipoMurRec* muro)
{
    qFatal("Ogre3DWin::addWall is not built yet"); return {};
}

Ogre::Entity* Ogre3DWin::addSlab(CTipoSolSpezRec* solaio)
{
    qFatal("Ogre3DWin::addSlab is not built yet"); return {};
}

Ogre::Entity* Ogre3DWin::addStair(CTipoScalaRec* scala)
{
    qFatal("Ogre3DWin::addStair is not built yet"); return {};
}

Ogre::Entity* Ogre3DWin::addTrimesh(CTipoMeshRec* mesh)
{
    qFatal("Ogre3DWin::addTrimesh is not built yet"); return {};
}

Ogre::Entity* Ogre3DWin::addGridmesh(CTipoMeshRec* mesh)
{
    qFatal("Ogre3DWin::addGridmesh is not built yet"); return {};
}

Ogre::Entity* Ogre3DWin::addCubo(CTipoRetRec* rettangolo)
{
    qFatal("Ogre3DWin::addCubo is not built yet"); return {};
}

Ogre::Entity* Ogre3DWin::addPiramide(CTipoRetRec* rettangolo)
{
    qFatal("Ogre3DWin::addPiramide is not built yet"); return {};
}

Ogre::Entity* Ogre3DWin::addCilindro(CTipoEllisseRec* ellisse)
{
    qFatal("Ogre3DWin::addCilindro is not built yet"); return {};
}

Ogre::Entity* Ogre3DWin::addCono(CTipoEllisseRec* ellisse)
{
    qFatal("Ogre3DWin::addCono is not built yet"); return {};
}

Ogre::Entity* Ogre3DWin::completaEntita(CTipiElementi* elemento, QGraphicsItem* item, Ogre::MeshPtr& mesh, bool lega)
{
    qFatal("Ogre3DWin::completaEntita is not built yet"); return {};
}
