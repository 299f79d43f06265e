#include "view3d/ogre3dwin.h"

#include <QtGlobal>

#pragma GCC diagnostic ignored "-Wunused-parameter"

void Ogre3DWin::createSubMesh(CTipoMeshRec* mesh, Ogre::MeshPtr& target, bool fronte)
{
    qFatal("Ogre3DWin::createSubMesh is not built yet");
}

void Ogre3DWin::createSphere(const QString& name, float radius, int anelli, int segmenti)
{
    qFatal("Ogre3DWin::createSphere is not built yet");
}

Ogre::TexturePtr Ogre3DWin::textureFromImage(const QImage& image, const QString& name)
{
    qFatal("Ogre3DWin::textureFromImage is not built yet"); return {};
}

void Ogre3DWin::createDefaultMaterials()
{
    qFatal("Ogre3DWin::createDefaultMaterials is not built yet");
}

void Ogre3DWin::createMaterialSection(const QString& name)
{
    qFatal("Ogre3DWin::createMaterialSection is not built yet");
}

void Ogre3DWin::addMaterial3D(CTipoMateriale* materiale)
{
    qFatal("Ogre3DWin::addMaterial3D is not built yet");
}
