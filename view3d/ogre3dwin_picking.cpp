#include "view3d/ogre3dwin.h"

#include <QtGlobal>

#pragma GCC diagnostic ignored "-Wunused-parameter"

void Ogre3DWin::getMeshInformation(const Ogre::Entity* entity, size_t& vertexCount, Ogre::Vector3*& vertices, size_t& indexCount, Ogre::uint32*& indices, const Ogre::Vector3& position, const Ogre::Quaternion& orient, const Ogre::Vector3& scale)
{
    qFatal("Ogre3DWin::getMeshInformation is not built yet");
}

Ogre::Entity* Ogre3DWin::raycastToPolygon(Ogre::RaySceneQuery* query, const Ogre::Vector3& origine, const Ogre::Vector3& direzione, Ogre::Vector3& punto)
{
    qFatal("Ogre3DWin::raycastToPolygon is not built yet"); return {};
}

bool Ogre3DWin::keyPressed(const OgreBites::KeyboardEvent& evt)
{
    qFatal("Ogre3DWin::keyPressed is not built yet"); return {};
}

bool Ogre3DWin::keyReleased(const OgreBites::KeyboardEvent& evt)
{
    qFatal("Ogre3DWin::keyReleased is not built yet"); return {};
}

bool Ogre3DWin::mouseMoved(const OgreBites::MouseMotionEvent& evt)
{
    qFatal("Ogre3DWin::mouseMoved is not built yet"); return {};
}

bool Ogre3DWin::mouseWheelRolled(const OgreBites::MouseWheelEvent& evt)
{
    qFatal("Ogre3DWin::mouseWheelRolled is not built yet"); return {};
}

bool Ogre3DWin::mousePressed(const OgreBites::MouseButtonEvent& evt)
{
    qFatal("Ogre3DWin::mousePressed is not built yet"); return {};
}

bool Ogre3DWin::mouseReleased(const OgreBites::MouseButtonEvent& evt)
{
    qFatal("Ogre3DWin::mouseReleased is not built yet"); return {};
}
