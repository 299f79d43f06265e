// The horizontal section of the point clouds: after its settings change, the section
// material is made anew from the window's section colour, the clouds' planes take it and
// one frame is drawn.
#include "view3d/ogre3dwin.h"

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "pointcloud/ctipocloudrec.h"
#include "scene/scene.h"

#include <OgreEntity.h>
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
    if (win->getScene() && win->colorSection()) {
        const auto elementi = win->getScene()->items();
        for (QGraphicsItem* item : elementi) {
            auto* cloud = item->type() == tipoItem(TYPE_CLOUD) ? dynamic_cast<CTipoCloudRec*>(item) : nullptr;
            if (cloud && cloud->planeEntity())
                cloud->planeEntity()->setMaterial(win->colorSection());
        }
    }
    return win->usaRenderOneFrame();
}
