// The horizontal section of the point clouds: after its settings change, the section
// material is made anew from the window's section colour and one frame is drawn. The
// clouds' own planes, heights and visibility join here with the cloud element.
#include "view3d/ogre3dwin.h"

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"

#include <OgreMaterialManager.h>

namespace {

const char* const kNomeSezioneNuvole = "SectionColor";

} // namespace

bool Ogre3DWin::aggiornaSezione(MainWindow* win)
{
    if (!win)
        return false;
    // The old material goes first: a plane built afterwards must not keep its colour.
    if (const Ogre::MaterialPtr vecchio = win->colorSection())
        Ogre::MaterialManager::getSingleton().remove(vecchio);
    win->setColorSection(Ogre::MaterialPtr());
    createMaterialSection(QString::fromLatin1(kNomeSezioneNuvole));
    return win->usaRenderOneFrame();
}
