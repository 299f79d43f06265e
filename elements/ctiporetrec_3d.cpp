// The rectangle's 3D hooks: a box (prisma) or a pyramid (any other 3D kind); a flat
// rectangle has no entity.
#include "elements/ctiporetrec.h"

#include "app/mainwindow.h"
#include "commands/comandirettangolo.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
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

void CTipoRetRec::updatePositionChanged()
{
    if (tipo3D() != dueDim)
        CTipiElementi::updatePositionChanged();
}

qreal CTipoRetRec::calcolaQuota()
{
    // A pyramid stands on its base; a box and a flat rectangle are measured at the top.
    const qreal h = tipo3D() == piramide ? m_quota : m_quota + m_altezza;
    return quotaSulPadre(h);
}

qreal CTipoRetRec::minZ()
{
    return tipo3D() == dueDim ? CTipiElementi::minZ() : m_quota;
}

qreal CTipoRetRec::maxZ()
{
    return tipo3D() == dueDim ? CTipiElementi::maxZ() : m_quota + m_altezza;
}

void CTipoRetRec::modificaMateriali(int index)
{
    MainWindow* win = myDocument();
    if (!win || !win->undoStack)
        return;
    if (index < 0 || index >= win->materiale.size()) {
        qCWarning(logElementi) << "CTipoRetRec::modificaMateriali: there is no material" << index;
        return;
    }
    // Many elements may change at once: the page is left as it is.
    auto* comando = new ChangeMaterialRectCommand({this}, win->materiale.at(index), win);
    comando->setChiamaUserFill(false);
    win->undoStack->push(comando);
}
