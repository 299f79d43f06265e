// The wall's 3D hooks: its entity is built, rebuilt and removed by the 3D window, and
// the frames of its openings come and go with it.
#include "elements/ctipomurrec.h"

#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipoaperturarec.h"
#include "view3d/ogre3dwin.h"

#include <OgreEntity.h>
#include <OgreSceneNode.h>

namespace {
// A wall on a floor hidden in 3D has no entity; a wall on no floor is not held back.
bool pianoNascosto3D(CTipoLucRec* piano)
{
    return piano && !piano->getLcVis3D();
}
}

Ogre::Entity* CTipoMurRec::add3D()
{
    if (pianoNascosto3D(layer()) || !m_ogreApp)
        return nullptr;
    if (get3DOgreModel())
        m_ogreApp->updateWall(this);
    else
        m_ogreApp->addWall(this);
    // Both builders bind the entity to the wall; a refused rebuild keeps the old one.
    return get3DOgreModel();
}

void CTipoMurRec::update3D()
{
    if (pianoNascosto3D(layer()) || !m_ogreApp)
        return;
    m_ogreApp->updateWall(this);
}

void CTipoMurRec::removeFrom3D()
{
    CTipiElementi::removeFrom3D();
    const auto aperture = getListOpening();
    for (CTipoAperturaRec* apertura : aperture)
        apertura->removeFrom3D();
}

void CTipoMurRec::update3DRotation()
{
    Ogre::Entity* entita = get3DOgreModel();
    if (!guardia3D() || !entita || !entita->getParentSceneNode())
        return;
    const Ogre::Degree angolo(Ogre::Real(getAxeScene().angle() - angolo3D()));
    entita->getParentSceneNode()->setOrientation(Ogre::Quaternion(Ogre::Radian(angolo), Ogre::Vector3::UNIT_Y));
}
