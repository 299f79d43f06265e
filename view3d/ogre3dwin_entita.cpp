// One entity per element with a 3D form: a hand-built mesh named after the element's
// kind and a running number, on its own node at the element's origin, bound both ways
// to the element.
#include "view3d/ogre3dwin.h"

#include "app/mainwindow.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposolspezrec.h"
#include "view3d/entita3d.h"
#include "view3d/facce3d.h"

#include <OgreEntity.h>
#include <OgreMath.h>
#include <OgreMeshManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <QGraphicsItem>
#include <QLineF>
#include <QPointF>
#include <QString>

#include <cmath>

namespace {

// The element lies on a floor shown in 3D.
bool suPianoVisibile(CTipiElementi* elemento)
{
    // An element without a floor counts as not visible, so it gets no 3D form.
    CTipoLucRec* piano = elemento->layer();
    return piano && piano->getLcVis3D();
}

// An element the builders take, in a scene that is ready.
bool costruibile(const Ogre::SceneManager* scena, CTipiElementi* elemento, bool controllaModello)
{
    // The null tests come first because the checks below dereference the element. Callers that
    // read the element before calling this must test it themselves.
    if (!scena || !elemento)
        return false;
    // Elements named kNomeModello are refused only when the caller asks for it. The two mesh
    // builders pass false, so a mesh with that name is still built.
    if (controllaModello && elemento->objectName() == kNomeModello)
        return false;
    return suPianoVisibile(elemento);
}

// Creates an empty manual mesh for the caller to fill. The number goes up before it is used: with
// the counter at 4, "wall%1.mesh" becomes "wall5.mesh". Ogre refuses a second resource of the same
// name in a group, so a counter must not go back while meshes with its earlier numbers still
// exist.
Ogre::MeshPtr nuovaMesh(const QString& modello, int& contatore)
{
    ++contatore;
    return Ogre::MeshManager::getSingleton().createManual(modello.arg(contatore).toStdString(),
                                                          Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
}

// Only an exact zero side is refused; a rectangle with a negative width or height still passes.
bool rettangoloPieno(CTipoRetRec* rettangolo)
{
    const QRectF r = rettangolo->boundingRect();
    return r.width() != 0 && r.height() != 0;
}

}

Ogre::Entity* Ogre3DWin::addWall(CTipoMurRec* muro)
{
    if (!costruibile(m_sceneMgr, muro, true))
        return nullptr;
    Ogre::MeshPtr mesh = nuovaMesh(QStringLiteral("wall%1.mesh"), m_contatoreMuri);
    addWallFaces(muro, mesh, false);
    // A wall without faces keeps an entity, but neither side learns of the other.
    const bool finiti = entita3d::limitiFiniti(mesh->getBounds());
    // The last argument decides the binding: with no finite bounds the entity is created and
    // attached to its node, but the element is not told of it.
    Ogre::Entity* entita = completaEntita(muro, muro, mesh, finiti);
    if (finiti) {
        muro->setAngolo3D(muro->getAxeScene().angle());
        // The openings go on the wall's own node, which exists only once completaEntita has
        // attached the entity.
        addApertureInfissi(muro, entita->getParentSceneNode());
    }
    return entita;
}

Ogre::Entity* Ogre3DWin::addSlab(CTipoSolSpezRec* solaio)
{
    if (!costruibile(m_sceneMgr, solaio, true))
        return nullptr;
    // Slabs, cubes, pyramids, cylinders and cones share this counter, so their numbers interleave:
    // slab1, cube2, cone3. The different prefixes keep the names apart.
    Ogre::MeshPtr mesh = nuovaMesh(QStringLiteral("slab%1.mesh"), m_contatoreSolidi);
    addSlabFaces(solaio, mesh, false);
    return completaEntita(solaio, solaio, mesh, true);
}

Ogre::Entity* Ogre3DWin::addStair(CTipoScalaRec* scala)
{
    if (!costruibile(m_sceneMgr, scala, true))
        return nullptr;
    Ogre::MeshPtr mesh = nuovaMesh(QStringLiteral("stair%1.mesh"), m_contatoreScale);
    addStairFaces(scala, mesh, false);
    return completaEntita(scala, scala, mesh, true);
}

Ogre::Entity* Ogre3DWin::addTrimesh(CTipoMeshRec* mesh)
{
    if (!costruibile(m_sceneMgr, mesh, false))
        return nullptr;
    Ogre::MeshPtr ogreMesh = nuovaMesh(QStringLiteral("trimesh%1.mesh"), m_contatoreTrimesh);
    addTrimeshFaces(mesh, ogreMesh, false, 0);
    return completaEntita(mesh, mesh, ogreMesh, true);
}

Ogre::Entity* Ogre3DWin::addGridmesh(CTipoMeshRec* mesh)
{
    if (!costruibile(m_sceneMgr, mesh, false))
        return nullptr;
    Ogre::MeshPtr ogreMesh = nuovaMesh(QStringLiteral("gridmesh%1.mesh"), m_contatoreGridmesh);
    addGridmeshFaces(mesh, ogreMesh, false, 0);
    const bool finiti = entita3d::limitiFiniti(ogreMesh->getBounds());
    // Unlike a wall, a grid is bound to its element even when it has no surface.
    Ogre::Entity* entita = completaEntita(mesh, mesh, ogreMesh, true);
    // A grid that gave no surface keeps its node at the origin.
    if (!finiti)
        entita->getParentSceneNode()->setPosition(Ogre::Vector3::ZERO);
    return entita;
}

Ogre::Entity* Ogre3DWin::addCubo(CTipoRetRec* rettangolo)
{
    // The null test stands here as well because rettangoloPieno reads the rectangle before
    // costruibile could reject it.
    if (!rettangolo || !rettangoloPieno(rettangolo) || !costruibile(m_sceneMgr, rettangolo, true))
        return nullptr;
    Ogre::MeshPtr mesh = nuovaMesh(QStringLiteral("cube%1.mesh"), m_contatoreSolidi);
    addCuboFaces(rettangolo, mesh, false);
    return completaEntita(rettangolo, rettangolo, mesh, true);
}

Ogre::Entity* Ogre3DWin::addPiramide(CTipoRetRec* rettangolo)
{
    if (!rettangolo || !rettangoloPieno(rettangolo) || !costruibile(m_sceneMgr, rettangolo, true))
        return nullptr;
    Ogre::MeshPtr mesh = nuovaMesh(QStringLiteral("pyramid%1.mesh"), m_contatoreSolidi);
    addPiramideFaces(rettangolo, mesh, false);
    return completaEntita(rettangolo, rettangolo, mesh, true);
}

Ogre::Entity* Ogre3DWin::addCilindro(CTipoEllisseRec* ellisse)
{
    if (!costruibile(m_sceneMgr, ellisse, true))
        return nullptr;
    Ogre::MeshPtr mesh = nuovaMesh(QStringLiteral("cilinder%1.mesh"), m_contatoreSolidi);
    addCilindroFaces(ellisse, mesh, false);
    return completaEntita(ellisse, ellisse, mesh, true);
}

Ogre::Entity* Ogre3DWin::addCono(CTipoEllisseRec* ellisse)
{
    // Either radius at zero stops the build before a number is used up. The cylinder builder makes
    // no such test.
    if (!ellisse || ellisse->radius() == 0 || ellisse->radius2() == 0 || !costruibile(m_sceneMgr, ellisse, true))
        return nullptr;
    Ogre::MeshPtr mesh = nuovaMesh(QStringLiteral("cone%1.mesh"), m_contatoreSolidi);
    addConoFaces(ellisse, mesh, false);
    return completaEntita(ellisse, ellisse, mesh, true);
}

// Last step shared by the builders: it turns the mesh into an entity on a new node under the scene
// root. The faces must already be in the mesh, since both the edge list and the placement work
// from it.
Ogre::Entity* Ogre3DWin::completaEntita(CTipiElementi* elemento, QGraphicsItem* item, Ogre::MeshPtr& mesh, bool lega)
{
    // The edge list needs triangles; an empty mesh casts no shadow anyway.
    if (facce3d::ombreProiettate(m_mainWindow) && mesh->getNumSubMeshes() > 0)
        mesh->buildEdgeList();
    Ogre::Entity* entita = m_sceneMgr->createEntity(mesh);
    Ogre::SceneNode* nodo =
        m_sceneMgr->getRootSceneNode()->createChildSceneNode(Ogre::Vector3::ZERO, Ogre::Quaternion::IDENTITY);
    nodo->attachObject(entita);
    entita3d::posaNellOrigine(nodo, item, mesh);

    if (lega) {
        // The binding holds a bare pointer typed as CTipiElementi*, and Ogre::Any gives a value
        // back only for the exact stored type. Code that reads it must ask for that type, not for
        // the derived class.
        entita->getUserObjectBindings().setUserAny(Ogre::Any(elemento));
        elemento->set3DOgreModel(entita);
    }
    // This only requests a frame, and does so for unbound entities too, since they are in the
    // scene all the same.
    modelloCambiato();
    return entita;
}
