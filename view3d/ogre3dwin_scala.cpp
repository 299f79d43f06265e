// A stair's faces: treads, risers, sides and underside, one submesh each so that each
// carries its own material.
#include "view3d/ogre3dwin.h"

#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctiposcalarec.h"
#include "view3d/cspliface.h"
#include "view3d/facce3d.h"
#include "view3d/tipopartespli.h"

#include <QList>
#include <QString>

#include <iterator>

namespace {

// Part names in submesh order; a part named otherwise (even with something after the
// "#") belongs to no group.
const char* const kNomiGruppiScala[] = {SCAL_MAT, SCAL_ALZATE_MAT, SCAL_FIANCHI_MAT, SCAL_INF_MAT};
constexpr int kNumGruppiScala = int(std::size(kNomiGruppiScala));

// The index found is also the slot in addStairFaces' gruppi array: a part named SCAL_ALZATE_MAT
// gives 1, so its triangle lands in gruppi[1].
int gruppoScalaDiParte(const QString& nome)
{
    for (int g = 0; g < kNumGruppiScala; ++g) {
        if (nome == QLatin1String(kNomiGruppiScala[g]))
            return g;
    }
    return -1;
}

}

void Ogre3DWin::addStairFaces(CTipoScalaRec* scala, Ogre::MeshPtr& mesh, bool inOggetto)
{
    // Lives until the function returns, so it spans the split and the submesh building alike.
    facce3d::InterruttoriForzati interruttori(m_mainWindow);
    if (!scala || scala->deleted())
        return;
    CSpliFace splitter(kSpliTriangoli, true);
    const QList<tipoParteSpli> parti = splitter.splitItem(scala, true);
    // Returning here needs no cleanup because the groups are not built yet; past this point the
    // code must run on to the final loop that discards them.
    if (parti.isEmpty())
        return;

    const facce3d::Riferimento riferimento(scala, inOggetto);
    CTipoMeshRec* gruppi[kNumGruppiScala] = {};
    for (CTipoMeshRec*& gruppo : gruppi)
        gruppo = facce3d::nuovoGruppo(m_mainWindow, scala->parentItem(), scala->getScalMat());
    // A stair without a layer stands on elevation 0.
    CTipoLucRec* piano = scala->layer();
    const double quotaBase = piano ? piano->getQuotaLuc() : 0;
    facce3d::Estremi estremi;
    for (const tipoParteSpli& parte : parti) {
        const int g = gruppoScalaDiParte(parte.nome);
        if (g < 0 || parte.punti.size() != 3)
            continue;
        facce3d::aggiungiZuppa(parte, quotaBase);
        facce3d::aggiungiTriangolo(gruppi[g], parte, riferimento, quotaBase, false, estremi);
    }
    for (CTipoMeshRec* gruppo : gruppi)
        facce3d::aggiungiSubMesh(this, gruppo, mesh, true);
    // estremi has been passed along with the triangles of all four groups, so it is applied once,
    // to the mesh as a whole.
    estremi.applica(mesh);
    for (CTipoMeshRec* gruppo : gruppi)
        facce3d::scartaGruppo(gruppo);
}
