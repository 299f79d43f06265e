// The mesh's 3D hooks: a triangle mesh or a grid becomes one surface entity.
#include "elements/ctipomeshrec.h"

#include "core/globaliunit.h"
#include "view3d/ogre3dwin.h"

Ogre::Entity* CTipoMeshRec::add3D()
{
    if (!m_ogreApp)
        return nullptr;
    if (!get3DOgreModel())
        return m_tipoMesh == kTriMesh ? m_ogreApp->addTrimesh(this) : m_ogreApp->addGridmesh(this);
    m_ogreApp->updateMesh(this);
    // The rebuild replaces the entity: the old pointer is gone.
    return get3DOgreModel();
}

void CTipoMeshRec::update3D()
{
    if (m_ogreApp)
        m_ogreApp->updateMesh(this);
}
