// Frames on demand: the view draws when the window system asks (expose, resize, a
// requested update), never in a loop. Whatever changes the picture asks for a frame;
// until the user moves the camera, each frame first frames the whole model again.
#include "view3d/ogre3dwin.h"

void Ogre3DWin::modelloCambiato()
{
    requestFrame();
}

void Ogre3DWin::navigazioneUtente()
{
    m_inquadraturaAutomatica = false;
    requestFrame();
}

void Ogre3DWin::prepareFrame()
{
    if (!m_inquadraturaAutomatica)
        return;
    // Only a model whose extent changed is framed anew: a frame that merely redraws
    // (expose, a moved light) keeps the view where it is.
    const Ogre::AxisAlignedBox box = mergedBoundingBox();
    if (box == m_boxInquadrato)
        return;
    m_boxInquadrato = box;
    updateCamera();
}
