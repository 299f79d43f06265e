// The group's 3D hooks: the 3D window builds one entity for the whole group, its
// elements and nested groups included; a group inside a window frame is part of the
// wall that holds the frame.
#include "elements/ctipoobjrec.h"

#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "view3d/ogre3dwin.h"

#include <OgreEntity.h>

namespace {
// The wall whose frame holds `oggetto`, null when the group is not a frame's object.
CTipoMurRec* muroDelTelaio(const QGraphicsItem* oggetto)
{
    const QGraphicsItem* telaio = oggetto->parentItem();
    if (!telaio || telaio->type() != tipoItem(TYPE_INFISSO))
        return nullptr;
    const auto* apertura = dynamic_cast<const CTipoAperturaRec*>(telaio->parentItem());
    return apertura ? apertura->parentWall() : nullptr;
}
}

Ogre::Entity* CTipoObjRec::add3D()
{
    if (!m_ogreApp)
        return nullptr;
    // A frame's object hangs on its wall in 3D: the wall builds it, in its place.
    if (CTipoMurRec* muro = muroDelTelaio(this)) {
        muro->update3D();
        return get3DOgreModel();
    }
    m_ogreApp->azzeraQuotaOggetto();
    m_ogreApp->createItem3D(this);
    return get3DOgreModel();
}

void CTipoObjRec::update3D()
{
    if (!m_ogreApp) {
        set3DOgreModel(nullptr);
        return;
    }
    if (!m_visible3D) {
        // Forgetting the entity alone would leave it in the scene with no owner.
        if (Ogre::Entity* entita = get3DOgreModel())
            m_ogreApp->removeEntity(entita);
        set3DOgreModel(nullptr);
        return;
    }
    if (CTipoMurRec* muro = muroDelTelaio(this)) {
        muro->update3D();
        return;
    }
    // The refresher binds the new entity to the group; a refused one keeps the old.
    m_ogreApp->updateObject(this);
}

void CTipoObjRec::removeFrom3D()
{
    MainWindow* win = myDocument();
    Ogre::Entity* entita = get3DOgreModel();
    if (!win || !win->gPOG.elaborazioneInterattiva3D || !m_ogreApp || !entita)
        return;
    m_ogreApp->removeEntity(entita);
    set3DOgreModel(nullptr);
}

void CTipoObjRec::setDeleted(bool d)
{
    setDeletedFlag(d);
    MainWindow* win = myDocument();
    if (!win || !win->gPOG.elaborazioneInterattiva3D)
        return;
    if (d)
        removeFrom3D();
    else if (get3DOgreModel())
        update3D();
    else
        add3D();
}
