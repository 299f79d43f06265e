// A library object or group as one entity: every solid it holds, at any depth, poured
// into one mesh by the fillers of the standalone elements; the frames of its walls'
// openings on child nodes of its node.
#include "view3d/ogre3dwin.h"

#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposolspezrec.h"
#include "view3d/entita3d.h"
#include "view3d/facce3d.h"

#include <OgreEntity.h>
#include <OgreMeshManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <QDebug>
#include <QGraphicsItem>
#include <QList>
#include <QString>


namespace {

// Every this many object meshes the name goes to the debug log.
constexpr int kPassoLogMesh = 100;

}

Ogre::Entity* Ogre3DWin::addObject(CTipoObjRec* oggetto, Ogre::SceneNode* nodo)
{
    CTipoLucRec* piano = oggetto ? oggetto->layer() : nullptr;
    if (!oggetto || oggetto->objectName() == QStringLiteral("Default") || !piano || !piano->getLcVis3D()) {
        // A node handed over for the object is not left empty in the scene.
        if (nodo)
            entita3d::distruggiNodo(nodo);
        return nullptr;
    }
    ++m_contatoreOggetti;
    const QString nome = QStringLiteral("obj%1.mesh").arg(m_contatoreOggetti);
    if (m_contatoreOggetti % kPassoLogMesh == 0)
        qCDebug(logVista3d).noquote() << nome;
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(
        nome.toStdString(), Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    if (!nodo)
        nodo = m_sceneMgr->getRootSceneNode()->createChildSceneNode();
    nodo->getUserObjectBindings().setUserAny(Ogre::Any(oggetto->type()));

    // Each object build starts its own nesting: meshes inside it are lifted only by the
    // objects nested in it (the outermost's elevation is the fillers' own term).
    const double quotaEsterna = m_quotaOggetto;
    m_quotaOggetto = 0;
    addObjectFaces(oggetto, mesh, nodo);
    m_quotaOggetto = quotaEsterna;

    Ogre::Entity* entita = nullptr;
    if (mesh->getNumSubMeshes() > 0) {
        if (facce3d::ombreProiettate(m_mainWindow))
            mesh->buildEdgeList();
        entita = m_sceneMgr->createEntity(mesh);
        entita->getUserObjectBindings().setUserAny(Ogre::Any(static_cast<CTipiElementi*>(oggetto)));
        nodo->attachObject(entita);
        entita3d::posaNellOrigine(nodo, oggetto, mesh);
    } else {
        entita3d::distruggiNodo(nodo);
        entita3d::scartaMesh(mesh);
    }
    oggetto->set3DOgreModel(entita);
    return entita;
}

void Ogre3DWin::addObjectFaces(QGraphicsItem* oggetto, Ogre::MeshPtr& mesh, Ogre::SceneNode* nodo)
{
    if (!oggetto)
        return;
    const QList<QGraphicsItem*> figli = oggetto->childItems();
    for (QGraphicsItem* figlio : figli) {
        CTipiElementi* versato = nullptr;
        switch (figlio->type() - QGraphicsItem::UserType) {
        case TYPE_POLYGON:
            if (auto* solido = dynamic_cast<CTipoSolSpezRec*>(figlio)) {
                addSlabFaces(solido, mesh, true);
                versato = solido;
            }
            break;
        case TYPE_WALL:
            if (auto* muro = dynamic_cast<CTipoMurRec*>(figlio)) {
                addWallFaces(muro, mesh, true);
                addApertureInfissi(muro, nodo);
                versato = muro;
            }
            break;
        case TYPE_STAIRS:
            if (auto* scala = dynamic_cast<CTipoScalaRec*>(figlio)) {
                addStairFaces(scala, mesh, true);
                versato = scala;
            }
            break;
        case TYPE_RECT:
            if (auto* rettangolo = dynamic_cast<CTipoRetRec*>(figlio)) {
                if (rettangolo->tipo3D() == piramide)
                    addPiramideFaces(rettangolo, mesh, true);
                else if (rettangolo->tipo3D() == prisma)
                    addCuboFaces(rettangolo, mesh, true);
                versato = rettangolo;
            }
            break;
        case TYPE_CIRCLE:
            if (auto* ellisse = dynamic_cast<CTipoEllisseRec*>(figlio)) {
                if (ellisse->tipo3D() == cono)
                    addConoFaces(ellisse, mesh, true);
                else if (ellisse->tipo3D() == cilindro)
                    addCilindroFaces(ellisse, mesh, true);
                versato = ellisse;
            }
            break;
        case TYPE_MESH:
            if (auto* elementoMesh = dynamic_cast<CTipoMeshRec*>(figlio)) {
                if (elementoMesh->m_tipoMesh == CTipoMeshRec::kGridMesh)
                    addGridmeshFaces(elementoMesh, mesh, true, m_quotaOggetto);
                else if (elementoMesh->m_tipoMesh == CTipoMeshRec::kTriMesh)
                    addTrimeshFaces(elementoMesh, mesh, true, m_quotaOggetto);
                versato = elementoMesh;
            }
            break;
        case TYPE_OGGETTI:
            if (auto* annidato = dynamic_cast<CTipoObjRec*>(figlio)) {
                // The lift follows the nesting and ends with it; frames of walls in
                // the nested object hang on the outermost object's node.
                const double quotaFuori = m_quotaOggetto;
                m_quotaOggetto = quotaFuori + annidato->quotaElemento();
                addObjectFaces(annidato, mesh, nodo);
                m_quotaOggetto = quotaFuori;
            }
            break;
        default:
            break;
        }
        if (versato)
            versato->set3DOgreModel(nullptr);
    }
}
