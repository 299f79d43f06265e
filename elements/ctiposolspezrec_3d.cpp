// The polygon solid's 3D hooks: slabs, roofs and extrusions are slab entities.
#include "elements/ctiposolspezrec.h"

#include "core/globaliunit.h"
#include "view3d/ogre3dwin.h"

Ogre::Entity* CTipoSolSpezRec::add3D()
{
    if (!m_ogreApp || tipo3D() == dueDim)
        return nullptr;
    if (!get3DOgreModel())
        return m_ogreApp->addSlab(this);
    m_ogreApp->updateSlab(this);
    // The rebuild replaces the entity: the old pointer is gone.
    return get3DOgreModel();
}

void CTipoSolSpezRec::update3D()
{
    if (m_ogreApp && tipo3D() != dueDim)
        m_ogreApp->updateSlab(this);
}
