// The rectangle's 3D hooks: a box (prisma) or a pyramid (any other 3D kind); a flat
// rectangle has no entity.
#include "elements/ctiporetrec.h"

#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "view3d/ogre3dwin.h"

Ogre::Entity* CTipoRetRec::add3D()
{
    if (!m_ogreApp || tipo3D() == dueDim)
        return nullptr;
    const bool scatola = tipo3D() == prisma;
    if (!get3DOgreModel())
        return scatola ? m_ogreApp->addCubo(this) : m_ogreApp->addPiramide(this);
    if (scatola)
        m_ogreApp->updateCubo(this);
    else
        m_ogreApp->updatePiramide(this);
    // The rebuild replaces the entity: the old pointer is gone.
    return get3DOgreModel();
}

void CTipoRetRec::update3D()
{
    if (!m_ogreApp)
        return;
    if (tipo3D() == dueDim)
        removeFrom3D();
    else if (tipo3D() == prisma)
        m_ogreApp->updateCubo(this);
    else
        m_ogreApp->updatePiramide(this);
    MainWindow* win = myDocument();
    if (!win)
        return;
    if (win->aggiornaSubito3D)
        win->usaRenderOneFrame();
    else
        win->daAggiornare3D = true;
}
