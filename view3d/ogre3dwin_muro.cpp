// A wall's faces, one submesh per kind of face so each carries its own material and
// obeys the wall's face-visibility flags, and the 3D frames of its doors and windows.
#include "view3d/ogre3dwin.h"

#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "view3d/cspliface.h"
#include "view3d/facce3d.h"
#include "view3d/tipopartespli.h"

#include <OgreEntity.h>
#include <OgreSceneNode.h>

#include <QDebug>
#include <QGraphicsItem>
#include <QLineF>
#include <QList>
#include <QPair>
#include <QVector>

namespace {

// The fixed face groups of a wall, in the order their submeshes are added.
enum GruppoMuro { kFronte = 0, kRetro, kTestate, kSotto, kSopra, kAltre, kNumGruppiMuro };

// The wall's material slot each fixed group starts with (the parts' materials replace
// it with every triangle); the faces without a slot of their own take the ends'.
constexpr int kSlotFronte = 2;
constexpr int kSlotRetro = 0;
constexpr int kSlotTestate = 4;
constexpr int kSlotSotto = 3;
constexpr int kSlotSopra = 1;
constexpr int kSlotGruppo[kNumGruppiMuro] = {kSlotFronte, kSlotRetro, kSlotTestate, kSlotSotto, kSlotSopra,
                                             kSlotTestate};

GruppoMuro gruppoMuroDiParte(const QString& nome)
{
    if (nome == QStringLiteral(WALL_FRONT))
        return kFronte;
    if (nome == QStringLiteral(WALL_BACK))
        return kRetro;
    if (nome == QStringLiteral(WALL_UP))
        return kSopra;
    if (nome == QStringLiteral(WALL_DOWN))
        return kSotto;
    if (nome == QStringLiteral(WALL_RIGHT) || nome == QStringLiteral(WALL_LEFT))
        return kTestate;
    return kAltre;
}

double quotaPiano(CTipiElementi* elemento)
{
    CTipoLucRec* piano = elemento->layer();
    return piano ? piano->getQuotaLuc() : 0;
}

}

void Ogre3DWin::addWallFaces(CTipoMurRec* muro, Ogre::MeshPtr& mesh, bool inOggetto)
{
    facce3d::InterruttoriForzati interruttori(m_mainWindow);
    if (!muro || muro->deleted())
        return;
    CSpliFace splitter(kSpliTriangoli, true);
    const QList<tipoParteSpli> parti = splitter.splitItem(muro, true);
    if (parti.isEmpty())
        return;

    const facce3d::Riferimento riferimento(muro, inOggetto);
    QGraphicsItem* padre = muro->parentItem();
    CTipoMeshRec* gruppi[kNumGruppiMuro] = {};
    for (int g = 0; g < kNumGruppiMuro; ++g)
        gruppi[g] = facce3d::nuovoGruppo(m_mainWindow, padre, muro->muroMat(kSlotGruppo[g]));
    // One group per material of the openings' back panels, in order of first use.
    QList<QPair<CTipoMateriale*, CTipoMeshRec*>> pannelli;
    auto gruppoPannello = [&](CTipoMateriale* materiale) {
        for (const auto& voce : pannelli) {
            if (voce.first == materiale)
                return voce.second;
        }
        pannelli.append({materiale, facce3d::nuovoGruppo(m_mainWindow, padre, materiale)});
        return pannelli.last().second;
    };

    const double quotaBase = quotaPiano(muro);
    facce3d::Estremi estremi;
    for (const tipoParteSpli& parte : parti) {
        if (parte.punti.size() != 3)
            continue;
        facce3d::aggiungiZuppa(parte, quotaBase);
        CTipoMeshRec* gruppo = parte.nome == QStringLiteral(OPENING_BACK) ? gruppoPannello(parte.materiale)
                                                                          : gruppi[gruppoMuroDiParte(parte.nome)];
        facce3d::aggiungiTriangolo(gruppo, parte, riferimento, quotaBase, false, estremi);
    }

    const bool visibile[kNumGruppiMuro] = {muro->getVis_Front(),
                                           muro->getVis_Back(),
                                           muro->getVis_Left() || muro->getVis_Right(),
                                           muro->getVis_down(),
                                           muro->getVis_up(),
                                           true};
    for (int g = 0; g < kNumGruppiMuro; ++g)
        facce3d::aggiungiSubMesh(this, gruppi[g], mesh, visibile[g]);
    for (const auto& voce : pannelli) {
        facce3d::aggiungiSubMesh(this, voce.second, mesh, true);
        facce3d::scartaGruppo(voce.second);
    }
    estremi.applica(mesh);
    for (CTipoMeshRec* gruppo : gruppi)
        facce3d::scartaGruppo(gruppo);
}

void Ogre3DWin::addApertureInfissi(QGraphicsItem* muro, Ogre::SceneNode* nodoMuro)
{
    auto* parete = dynamic_cast<CTipoMurRec*>(muro);
    if (!parete || !nodoMuro) {
        qCWarning(logVista3d) << "Ogre3DWin::addApertureInfissi: no wall or no node to hang its frames on";
        return;
    }
    // Frames are placed relative to what the wall's vertices are relative to.
    QGraphicsItem* riferimento = muro;
    double quotaOggetto = 0;
    if (QGraphicsItem* esterno = CTipoObjRec::getTopObject(muro)) {
        riferimento = esterno;
        if (auto* oggetto = dynamic_cast<CTipoObjRec*>(esterno))
            quotaOggetto = oggetto->quotaElemento();
    }
    const QTransform trasformazione = riferimento->transform();
    // Degrees to radians in single precision, as the frame nodes have always been turned.
    const float angolo = float(parete->getAxeScene().angle()) * float(kRadiantiPerGrado);

    const QVector<CTipoAperturaRec*> aperture = parete->getListOpening();
    for (CTipoAperturaRec* apertura : aperture) {
        const QList<QGraphicsItem*> figli = apertura->childItems();
        for (QGraphicsItem* figlio : figli) {
            if (figlio->type() != tipoItem(TYPE_INFISSO))
                continue;
            auto* infisso = dynamic_cast<CTipoInfissoRec*>(figlio);
            CTipoObjRec* oggetto = infisso ? infisso->idOggetto() : nullptr;
            if (!oggetto || !oggetto->visible3D())
                continue;
            if (oggetto->get3DOgreModel())
                oggetto->removeFrom3D();
            // The element may have refused (its own guards): the old entity must not
            // stay behind once the new one replaces it.
            if (Ogre::Entity* vecchia = oggetto->get3DOgreModel()) {
                removeEntity(vecchia);
                oggetto->set3DOgreModel(nullptr);
            }
            Ogre::SceneNode* nodo = nodoMuro->createChildSceneNode();
            Ogre::Entity* entita = addObject(oggetto, nodo);
            if (!entita || !entita->getParentSceneNode())
                continue;
            const QPointF p = trasformazione.map(oggetto->mapToItem(riferimento, QPointF(0, 0)));
            Ogre::SceneNode* nodoInfisso = entita->getParentSceneNode();
            nodoInfisso->setPosition(float(p.x()), float(quotaOggetto), float(p.y()));
            nodoInfisso->rotate(Ogre::Vector3::UNIT_Y, Ogre::Radian(angolo), Ogre::Node::TS_LOCAL);
        }
    }
}
