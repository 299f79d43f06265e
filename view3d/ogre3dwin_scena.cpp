#include "view3d/ogre3dwin.h"

#include <QtGlobal>

#pragma GCC diagnostic ignored "-Wunused-parameter"

void Ogre3DWin::clear3DModel()
{
    qFatal("Ogre3DWin::clear3DModel is not built yet");
}

void Ogre3DWin::create3DModel()
{
    qFatal("Ogre3DWin::create3DModel is not built yet");
}

void Ogre3DWin::createItem3D(QGraphicsItem* item)
{
    qFatal("Ogre3DWin::createItem3D is not built yet");
}

void Ogre3DWin::removeEntity(Ogre::MovableObject* entity)
{
    qFatal("Ogre3DWin::removeEntity is not built yet");
}

void Ogre3DWin::setSelectionEntity3D(Ogre::MovableObject* entity, bool selected)
{
    qFatal("Ogre3DWin::setSelectionEntity3D is not built yet");
}

Ogre::AxisAlignedBox Ogre3DWin::mergedBoundingBox()
{
    qFatal("Ogre3DWin::mergedBoundingBox is not built yet"); return {};
}

void Ogre3DWin::addPointofView()
{
    qFatal("Ogre3DWin::addPointofView is not built yet");
}
