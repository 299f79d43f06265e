#include "view3d/ogre3dwin.h"

#include <QtGlobal>

#pragma GCC diagnostic ignored "-Wunused-parameter"

Ogre::Entity* Ogre3DWin::updateSlab(CTipoSolSpezRec* solaio)
{
    qFatal("Ogre3DWin::updateSlab is not built yet"); return {};
}

Ogre::Entity* Ogre3DWin::updateWall(CTipoMurRec* muro)
{
    qFatal("Ogre3DWin::updateWall is not built yet"); return {};
}

Ogre::Entity* Ogre3DWin::updateStair(CTipoScalaRec* scala)
{
    qFatal("Ogre3DWin::updateStair is not built yet"); return {};
}

Ogre::Entity* Ogre3DWin::updateMesh(CTipoMeshRec* mesh)
{
    qFatal("Ogre3DWin::updateMesh is not built yet"); return {};
}

Ogre::Entity* Ogre3DWin::updateCubo(CTipoRetRec* rettangolo)
{
    qFatal("Ogre3DWin::updateCubo is not built yet"); return {};
}

Ogre::Entity* Ogre3DWin::updatePiramide(CTipoRetRec* rettangolo)
{
    qFatal("Ogre3DWin::updatePiramide is not built yet"); return {};
}

Ogre::Entity* Ogre3DWin::updateRet(CTipoRetRec* rettangolo)
{
    qFatal("Ogre3DWin::updateRet is not built yet"); return {};
}

Ogre::Entity* Ogre3DWin::updateCilindro(CTipoEllisseRec* ellisse)
{
    qFatal("Ogre3DWin::updateCilindro is not built yet"); return {};
}

Ogre::Entity* Ogre3DWin::updateCono(CTipoEllisseRec* ellisse)
{
    qFatal("Ogre3DWin::updateCono is not built yet"); return {};
}

Ogre::Entity* Ogre3DWin::updateEllisse(CTipoEllisseRec* ellisse)
{
    qFatal("Ogre3DWin::updateEllisse is not built yet"); return {};
}

Ogre::Entity* Ogre3DWin::updateObject(CTipoObjRec* oggetto)
{
    qFatal("Ogre3DWin::updateObject is not built yet"); return {};
}

void Ogre3DWin::updateDxf(QGraphicsItem* disegno)
{
    qFatal("Ogre3DWin::updateDxf is not built yet");
}

void Ogre3DWin::updateLayerPositions(CTipoLucRec* piano)
{
    qFatal("Ogre3DWin::updateLayerPositions is not built yet");
}
