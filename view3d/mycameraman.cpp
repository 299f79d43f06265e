#include "view3d/mycameraman.h"

myCameraMan::myCameraMan(Ogre::SceneNode* cameraNode)
    : OgreBites::CameraMan(cameraNode)
{
}
