// Faces of polygon solids (top, edge, bottom), and of the cylinder and box, which are
// drawn as a temporary polygon solid.
#include "view3d/ogre3dwin.h"

#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/elementocurvo.h"
#include "elements/tipotrymesh.h"
#include "render/geometriaospray.h"
#include "view3d/cspliface.h"
#include "view3d/facce3d.h"
#include "view3d/tipopartespli.h"

#include <QLatin1String>
#include <QList>
#include <QPolygonF>

#include <array>
#include <memory>

namespace {

// These values index kNomiParti and the groups array and are passed as they are to solaioMat and
// parteVisibile, so they must agree with the part numbers of CTipoSolSpezRec.
enum GruppoSolaio { kSolaioSopra = 0, kSolaioFianco = 1, kSolaioSotto = 2, kNumGruppiSolaio = 3 };

const std::array<QLatin1String, kNumGruppiSolaio> kNomiParti{
    {QLatin1String(SLAB_TOP), QLatin1String(SLAB_EDGE), QLatin1String(SLAB_BOTTOM)}};

int gruppoDaNome(const QString& nome)
{
    for (int g = 0; g < kNumGruppiSolaio; ++g) {
        if (nome == kNomiParti[size_t(g)])
            return g;
    }
    return -1;
}

// The edge group as one indexed surface of the renderer, back in scene coordinates.
SuperficieOspray superficieFianco(const CTipoMeshRec* gruppo, const facce3d::Riferimento& rif)
{
    SuperficieOspray superficie;
    // Vertices keep their order from the group, so the triangle indices below can be copied
    // without an offset. Height goes in the middle: a scene point (100, 50) at height 270 becomes
    // 100, 270, 50. A vertex lacking a height or a texture pair gets zeros, which keeps the lists
    // in step.
    for (int i = 0; i < gruppo->vertici.size(); ++i) {
        const QPointF scena = rif.scena(gruppo->vertici.at(i));
        const QPointF uv = i < gruppo->uv.size() ? gruppo->uv.at(i) : QPointF();
        superficie.vertici << float(scena.x()) << float(gruppo->ztry.value(i)) << float(scena.y());
        superficie.coordTexture << float(uv.x()) << float(uv.y());
    }
    for (const TipoTryMesh* triangolo : gruppo->triMesh) {
        for (int indice : triangolo->pointIndices)
            superficie.indici << indice;
    }
    return superficie;
}

// A closed polygon solid standing in for `forma` on `contorno` (item coordinates),
// under the same parent, in the same place and with the same transform.
std::unique_ptr<CTipoSolSpezRec> solidoTemporaneo(QGraphicsItem* forma, MainWindow* win, const QPolygonF& contorno,
                                                  CTipoMateriale* materiale)
{
    std::unique_ptr<CTipoSolSpezRec> solido(new CTipoSolSpezRec(forma->parentItem(), win));
    solido->setTransform(forma->transform());
    solido->setPolygon(contorno);
    solido->setAltezzeVertici(QList<qreal>(contorno.size(), 0.0));
    solido->setPosNoSignal(forma->pos());
    solido->setChiuso(true);
    for (int parte = 0; parte < CTipoSolSpezRec::kNumParti; ++parte)
        solido->setSolaioMat(parte, materiale);
    return solido;
}

}

// Splits the solid into triangles, sorts them by part name into three groups, hands the groups
// over as submeshes and discards them. addCilindroFaces and addCuboFaces come through here with a
// temporary solid, so a change to this path alters their faces too.
void Ogre3DWin::addSlabFaces(CTipoSolSpezRec* solaio, Ogre::MeshPtr& mesh, bool inOggetto)
{
    if (!solaio)
        return;
    MainWindow* win = solaio->myDocument() ? solaio->myDocument() : m_mainWindow;
    facce3d::InterruttoriForzati interruttori(win);
    std::array<CTipoMeshRec*, kNumGruppiSolaio> gruppi{};
    for (int g = 0; g < kNumGruppiSolaio; ++g)
        gruppi[size_t(g)] = facce3d::nuovoGruppo(win, solaio->parentItem(), solaio->solaioMat(g));

    // A deleted solid gets an empty list rather than an early return, because the groups already
    // exist and must reach the discarding loop at the end.
    const QList<tipoParteSpli> parti =
        solaio->deleted() ? QList<tipoParteSpli>() : CSpliFace(kSpliTriangoli, true).splitItem(solaio, true);
    if (!parti.isEmpty()) {
        const facce3d::Riferimento rif(solaio, inOggetto);
        CTipoLucRec* piano = solaio->layer();
        const double quotaPiano = piano ? piano->getQuotaLuc() : 0;
        const bool condividi = solaio->smussa();
        facce3d::Estremi estremi;
        for (const tipoParteSpli& parte : parti) {
            const int g = gruppoDaNome(parte.nome);
            if (g < 0)
                continue;
            // Top and bottom triangles are handed over one by one here; the edge is left out
            // because it goes to the renderer below as one indexed surface.
            if (g != kSolaioFianco && parte.punti.size() == TipoTryMesh::kVertici)
                facce3d::aggiungiZuppa(parte, quotaPiano);
            facce3d::aggiungiTriangolo(gruppi[size_t(g)], parte, rif, quotaPiano, condividi, estremi);
        }
        for (int g = 0; g < kNumGruppiSolaio; ++g) {
            CTipoMeshRec* gruppo = gruppi[size_t(g)];
            const bool visibile = solaio->parteVisibile(g);
            // The flag given to aggiungiTriangolo also picks the call here, so the way the edge's
            // triangles were gathered and the way the renderer receives them change together.
            if (g == kSolaioFianco && visibile && !gruppo->triMesh.isEmpty()) {
                const SuperficieOspray superficie = superficieFianco(gruppo, rif);
                if (condividi)
                    appendNormalGeometry(solaio->solaioMat(kSolaioFianco), superficie);
                else
                    appendIndexedGeometry(solaio->solaioMat(kSolaioFianco), superficie);
            }
            facce3d::aggiungiSubMesh(this, gruppo, mesh, visibile);
        }
        estremi.applica(mesh);
    }
    for (CTipoMeshRec* gruppo : gruppi)
        facce3d::scartaGruppo(gruppo);
}

void Ogre3DWin::addCilindroFaces(CTipoEllisseRec* ellisse, Ogre::MeshPtr& mesh, bool inOggetto)
{
    // The deleted state is tested on the ellipse itself: the temporary solid is a fresh item, so
    // the check in addSlabFaces would not see it.
    if (!ellisse || ellisse->deleted())
        return;
    const QPolygonF contorno =
        elementoCurvo::contornoEllisse(ellisse->center(), ellisse->radius(), ellisse->radius2(), kNLatiPol);
    std::unique_ptr<CTipoSolSpezRec> solido =
        solidoTemporaneo(ellisse, ellisse->myDocument(), contorno, ellisse->materiale());
    solido->setTipo3D(cilindro);
    // The solid hangs from its top: it spans quota to quota + altezza.
    solido->setSpessoreSolaio(ellisse->altezza());
    // With quota 20 and altezza 100 the thickness is 100 and the top lies at 120, so the underside
    // comes back to 20.
    solido->setQuota(ellisse->altezza() + ellisse->quota());
    solido->setSmussa(ellisse->smussa());
    addSlabFaces(solido.get(), mesh, inOggetto);
    // release() hands the solid over to scartaTemporaneo; passing get() instead would leave the
    // unique_ptr to delete it as well.
    facce3d::scartaTemporaneo(solido.release());
}

void Ogre3DWin::addCuboFaces(CTipoRetRec* rettangolo, Ogre::MeshPtr& mesh, bool inOggetto)
{
    if (!rettangolo || rettangolo->deleted())
        return;
    const QRectF r = rettangolo->rect();
    // The corners follow the rectangle's outline; swapping two neighbours would make the contour
    // cross itself.
    const QPolygonF contorno({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
    std::unique_ptr<CTipoSolSpezRec> solido =
        solidoTemporaneo(rettangolo, rettangolo->myDocument(), contorno, rettangolo->materiale());
    solido->setTipo3D(tipoSolido::solaio);
    solido->setSpessoreSolaio(rettangolo->altezza());
    solido->setQuota(rettangolo->altezza() + rettangolo->quota());
    // Unlike the cylinder, which copies the ellipse's setting, the box fixes this to false, so its
    // edge goes through appendIndexedGeometry.
    solido->setSmussa(false);
    addSlabFaces(solido.get(), mesh, inOggetto);
    facce3d::scartaTemporaneo(solido.release());
}
