// Frames on demand: the view draws when the window system asks (expose, resize, a
// requested update), never in a loop. Whatever changes the picture asks for a frame;
// where "myCam" stands is the plan camera's business (ogre3dwin_camera.cpp).
#include "view3d/ogre3dwin.h"

void Ogre3DWin::modelloCambiato()
{
    requestFrame();
}
