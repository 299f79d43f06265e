// A frame of a render window, drawn and read back for the GL tests.
#ifndef FOTOGRAMMA_H
#define FOTOGRAMMA_H

#include <OgreColourValue.h>
#include <OgrePixelFormat.h>
#include <OgreRenderWindow.h>

#include <vector>

namespace tavemtest {

// Draws one frame and returns its pixels, RGBA, row by row from the top.
inline std::vector<Ogre::uchar> leggiFotogramma(Ogre::RenderWindow* rw)
{
    const uint32_t w = rw->getWidth();
    const uint32_t h = rw->getHeight();
    std::vector<Ogre::uchar> pixel(size_t(w) * h * Ogre::PixelUtil::getNumElemBytes(Ogre::PF_BYTE_RGBA));
    Ogre::PixelBox box(w, h, 1, Ogre::PF_BYTE_RGBA, pixel.data());
    rw->update(false);
    rw->copyContentsToMemory(Ogre::Box(0, 0, w, h), box, Ogre::RenderTarget::FB_BACK);
    rw->swapBuffers();
    return pixel;
}

// The colour of pixel (x, y) of a frame read from `rw`.
inline Ogre::ColourValue coloreIn(Ogre::RenderWindow* rw, const std::vector<Ogre::uchar>& pixel, size_t x, size_t y)
{
    Ogre::PixelBox box(rw->getWidth(), rw->getHeight(), 1, Ogre::PF_BYTE_RGBA, const_cast<Ogre::uchar*>(pixel.data()));
    return box.getColourAt(x, y, 0);
}

}

#endif // FOTOGRAMMA_H
