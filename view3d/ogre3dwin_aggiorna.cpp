// Refresh of one element's entity after a change: the old entity goes, the builder of
// its kind makes a new one. Also the re-placing of a floor's entities.
#include "view3d/ogre3dwin.h"

#include "app/mainwindow.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposolspezrec.h"
#include "view3d/entita3d.h"

#include <OgreEntity.h>
#include <OgreSceneNode.h>
#include <QGraphicsItem>
#include <QWindow>

namespace {

bool pianoMostrato3D(CTipiElementi* elemento)
{
    CTipoLucRec* piano = elemento->layer();
    return piano && piano->getLcVis3D();
}

// The checks every refresh shares: the 3D host is visible and the element is no
// template. When they pass, the old entity is removed (with removeFrom3D's own
// conditions) and the caller builds the new one.
bool preparaAggiornamento(MainWindow* win, CTipiElementi* elemento)
{
    if (!win || !elemento)
        return false;
    QWindow* host = win->mainOgre3D();
    if (!host || !host->isVisible())
        return false;
    if (elemento->objectName() == kNomeModello)
        return false;
    elemento->removeFrom3D();
    return true;
}

} // namespace

Ogre::Entity* Ogre3DWin::updateSlab(CTipoSolSpezRec* solaio)
{
    if (!preparaAggiornamento(m_mainWindow, solaio))
        return nullptr;
    return addSlab(solaio);
}

Ogre::Entity* Ogre3DWin::updateWall(CTipoMurRec* muro)
{
    if (!muro || !m_mainWindow || !pianoMostrato3D(muro))
        return nullptr;
    if (!m_mainWindow->myGraphicsItemValid(muro))
        return nullptr;
    if (muro == m_mainWindow->defaultWall() || !preparaAggiornamento(m_mainWindow, muro))
        return nullptr;
    Ogre::Entity* entita = addWall(muro);
    muro->set3DOgreModel(entita);
    return entita;
}

Ogre::Entity* Ogre3DWin::updateStair(CTipoScalaRec* scala)
{
    if (!preparaAggiornamento(m_mainWindow, scala))
        return nullptr;
    return addStair(scala);
}

Ogre::Entity* Ogre3DWin::updateMesh(CTipoMeshRec* mesh)
{
    if (!mesh || !pianoMostrato3D(mesh) || !preparaAggiornamento(m_mainWindow, mesh))
        return nullptr;
    Ogre::Entity* entita = mesh->m_tipoMesh == CTipoMeshRec::kTriMesh ? addTrimesh(mesh) : addGridmesh(mesh);
    mesh->set3DOgreModel(entita);
    return entita;
}

Ogre::Entity* Ogre3DWin::updateCubo(CTipoRetRec* rettangolo)
{
    if (!preparaAggiornamento(m_mainWindow, rettangolo))
        return nullptr;
    return addCubo(rettangolo);
}

Ogre::Entity* Ogre3DWin::updatePiramide(CTipoRetRec* rettangolo)
{
    if (!preparaAggiornamento(m_mainWindow, rettangolo))
        return nullptr;
    return addPiramide(rettangolo);
}

Ogre::Entity* Ogre3DWin::updateRet(CTipoRetRec* rettangolo)
{
    if (!preparaAggiornamento(m_mainWindow, rettangolo))
        return nullptr;
    return rettangolo->tipo3D() == prisma ? addCubo(rettangolo) : addPiramide(rettangolo);
}

Ogre::Entity* Ogre3DWin::updateCilindro(CTipoEllisseRec* ellisse)
{
    if (!preparaAggiornamento(m_mainWindow, ellisse))
        return nullptr;
    return addCilindro(ellisse);
}

Ogre::Entity* Ogre3DWin::updateCono(CTipoEllisseRec* ellisse)
{
    if (!preparaAggiornamento(m_mainWindow, ellisse))
        return nullptr;
    return addCono(ellisse);
}

Ogre::Entity* Ogre3DWin::updateEllisse(CTipoEllisseRec* ellisse)
{
    if (!preparaAggiornamento(m_mainWindow, ellisse))
        return nullptr;
    return ellisse->tipo3D() == cilindro ? addCilindro(ellisse) : addCono(ellisse);
}

Ogre::Entity* Ogre3DWin::updateObject(CTipoObjRec* oggetto)
{
    if (!preparaAggiornamento(m_mainWindow, oggetto))
        return nullptr;
    m_quotaOggetto = 0;
    Ogre::Entity* entita = addObject(oggetto, nullptr);
    oggetto->set3DOgreModel(entita);
    return entita;
}

void Ogre3DWin::updateDxf(QGraphicsItem* disegno)
{
    if (!disegno || !m_mainWindow)
        return;
    QWindow* host = m_mainWindow->mainOgre3D();
    if (!host || !host->isVisible())
        return;
    if (auto* elemento = dynamic_cast<CTipiElementi*>(disegno); elemento && elemento->objectName() == kNomeModello)
        return;
    m_quotaOggetto = 0;
    createItem3D(disegno);
}

void Ogre3DWin::updateLayerPositions(CTipoLucRec* piano)
{
    if (!piano)
        return;
    const auto figli = piano->childItems();
    for (QGraphicsItem* figlio : figli) {
        auto* elemento = dynamic_cast<CTipiElementi*>(figlio);
        if (!elemento || elemento->deleted())
            continue;
        elemento->updatePositionChanged();
        // The builders put the floor's level into the meshes: a new level moves the
        // node by the difference, so the model need not be rebuilt.
        Ogre::Entity* entita = elemento->get3DOgreModel();
        if (entita && entita->getParentSceneNode())
            entita3d::seguiQuotaPiano(entita->getParentSceneNode(), piano->getQuotaLuc());
    }
    requestFrame();
}
