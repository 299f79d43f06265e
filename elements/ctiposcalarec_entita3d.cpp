// The stair's 3D hooks: its entity is built and rebuilt by the 3D window, and turns
// with the item.
#include "elements/ctiposcalarec.h"

#include "core/globaliunit.h"
#include "view3d/ogre3dwin.h"

#include <OgreEntity.h>
#include <OgreSceneNode.h>

#include <cmath>

Ogre::Entity* CTipoScalaRec::add3D()
{
    if (!m_ogreApp)
        return nullptr;
    if (!get3DOgreModel())
        return m_ogreApp->addStair(this);
    m_ogreApp->updateStair(this);
    // The rebuild replaces the entity: the old pointer is gone.
    return get3DOgreModel();
}

void CTipoScalaRec::update3D()
{
    // Undo of a move or an edit refreshes through here: without it the entity would
    // keep the stair's old shape.
    if (m_ogreApp && get3DOgreModel())
        m_ogreApp->updateStair(this);
}

void CTipoScalaRec::update3DRotation()
{
    Ogre::Entity* entita = get3DOgreModel();
    if (!guardia3D() || !entita || !entita->getParentSceneNode())
        return;
    const QTransform t = transform();
    qreal yaw = std::atan2(t.m12(), t.m11());
    if (t.m11() * t.m22() - t.m12() * t.m21() < 0)
        yaw -= M_PI_2;
    entita->getParentSceneNode()->setOrientation(
        Ogre::Quaternion(Ogre::Radian(Ogre::Real(-yaw)), Ogre::Vector3::UNIT_Y));
}
