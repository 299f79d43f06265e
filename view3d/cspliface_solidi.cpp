// Cylinders, cones, boxes and pyramids: each is built as a temporary polygon solid (and,
// for the cone and the pyramid, a temporary triangle mesh for the sides) handed to the
// polygon-solid and mesh builders, then destroyed.
#include "view3d/cspliface.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/utilitytavem.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "view3d/servizielementi3d.h"

#include <QDebug>
#include <QGraphicsScene>

#include <memory>

namespace {

// The cone's and the pyramid's base is a slab this thin, hanging just below the sides.
constexpr double kSpessoreBase = kZeroExt3;
constexpr bool kRiusaVertici = true;

// Deleter for the temporary items. An item built with a parent sits in that parent's scene, so it
// is taken out before deletion; unique_ptr runs this on every return path and never for a null
// pointer.
struct EliminaTemporaneo {
    template <typename T>
    void operator()(T* elemento) const
    {
        if (elemento->scene())
            elemento->scene()->removeItem(elemento);
        delete elemento;
    }
};
using PoligonoTemporaneo = std::unique_ptr<CTipoSolSpezRec, EliminaTemporaneo>;
using MeshTemporanea = std::unique_ptr<CTipoMeshRec, EliminaTemporaneo>;

// Walks up from the parent, never testing the item itself, and returns the nearest floor, or null
// if there is none.
QGraphicsItem* pianoDi(QGraphicsItem* item)
{
    for (QGraphicsItem* padre = item ? item->parentItem() : nullptr; padre; padre = padre->parentItem()) {
        if (padre->type() == tipoItem(TYPE_PIANI))
            return padre;
    }
    return nullptr;
}

// A footprint without area gives no solid.
bool impronta(const QRectF& rettangolo, const char* solido)
{
    // Normalising first accepts a rectangle drawn backwards: width -3 and height 2 count as 3 by
    // 2. A zero width or height still fails.
    if (rettangolo.normalized().isValid())
        return true;
    qCWarning(logVista3d) << "CSpliFace:" << solido << "con impronta nulla, nessuna faccia" << rettangolo;
    return false;
}

bool impronta(const QRectF& rettangolo, const QPolygonF& contorno, const char* solido)
{
    if (!impronta(rettangolo, solido))
        return false;
    // The rectangle can have a size while the polygon made from the ellipse has none, so the
    // polygon's own extent is tested too.
    if (contorno.boundingRect().width() > 0 && contorno.boundingRect().height() > 0)
        return true;
    qCWarning(logVista3d) << "CSpliFace:" << solido << "con raggi nulli, nessuna faccia";
    return false;
}

void impostaMateriali(CTipoSolSpezRec* poligono, CTipoMateriale* materiale)
{
    for (int parte = 0; parte < CTipoSolSpezRec::kNumParti; ++parte)
        poligono->setSolaioMat(parte, materiale);
}

void soloBase(CTipoSolSpezRec* poligono)
{
    // The sides come from a separate mesh, so the slab supplies only its underside.
    poligono->setParteVisibile(CTipoSolSpezRec::kParteSopra, false);
    poligono->setParteVisibile(CTipoSolSpezRec::kParteFianchi, false);
    poligono->setParteVisibile(CTipoSolSpezRec::kParteSotto, true);
}

// The ellipse's polygon under its floor, or null (with the reason) when it has none.
PoligonoTemporaneo poligonoEllisse(CTipoEllisseRec* ellisse, const char* solido)
{
    QGraphicsItem* piano = pianoDi(ellisse);
    if (!piano) {
        qCWarning(logVista3d) << "CSpliFace:" << solido << "fuori da un piano, nessuna faccia";
        return nullptr;
    }
    // Owned from here on, so the failing returns below also destroy it.
    PoligonoTemporaneo poligono(utility::itemToSol(ellisse, kNLatiPol, piano, false));
    if (!poligono) {
        qCWarning(logVista3d) << "CSpliFace:" << solido << "senza documento, nessuna faccia";
        return nullptr;
    }
    if (!impronta(ellisse->rect(), poligono->polygon(), solido))
        return nullptr;
    // Solaio gives no face without a document, applies an extra switch to dueDim elements, and
    // adds the closing side only to a closed contour: these three settings meet its conditions.
    poligono->setMyDocument(ellisse->myDocument());
    poligono->setTipo3D(treDim);
    poligono->setChiuso(true);
    impostaMateriali(poligono.get(), ellisse->materiale());
    return poligono;
}

// The rectangle's polygon beside it, with the rectangle's placement.
PoligonoTemporaneo poligonoRettangolo(CTipoRetRec* rettangolo, const QPolygonF& contorno)
{
    // Sharing the parent, position and transform lets the contour stay in the rectangle's own
    // coordinates.
    PoligonoTemporaneo poligono(new CTipoSolSpezRec(rettangolo->parentItem(), rettangolo->myDocument()));
    poligono->setTipo3D(treDim);
    poligono->setChiuso(true);
    poligono->setPolygon(contorno);
    poligono->mz = QList<qreal>(contorno.size(), 0.0);
    impostaMateriali(poligono.get(), rettangolo->materiale());
    poligono->setPosNoSignal(rettangolo->pos());
    poligono->setTransform(rettangolo->transform());
    return poligono;
}

} // namespace

// The settings must be in place before Solaio, which reads them at once. Base 2 and height 3 give
// a slab with its top at 5 and thickness 3, so its underside is at 2. The empty names select
// Solaio's defaults.
void CSpliFace::Cilindro(CTipoEllisseRec* ellisse)
{
    if (!ellisse || !impronta(ellisse->rect(), "cilindro"))
        return;
    PoligonoTemporaneo poligono = poligonoEllisse(ellisse, "cilindro");
    if (!poligono)
        return;
    // The slab hangs from its top: the solid spans quota to quota + altezza.
    poligono->setSpessoreSolaio(ellisse->altezza());
    poligono->setQuota(ellisse->quota() + ellisse->altezza());
    Solaio(poligono.get(), QString(), QString(), QString());
}

// Two builders share the work: Solaio makes the base, Mesh the sides, as one triangle per base
// edge meeting at the apex.
void CSpliFace::Cono(CTipoEllisseRec* ellisse)
{
    if (!ellisse || !impronta(ellisse->rect(), "cono"))
        return;
    PoligonoTemporaneo poligono = poligonoEllisse(ellisse, "cono");
    if (!poligono)
        return;
    poligono->setSpessoreSolaio(kSpessoreBase);
    poligono->setQuota(ellisse->quota());
    soloBase(poligono.get());
    Solaio(poligono.get(), QString(), QString(), QString());

    const QPolygonF base = poligono->getScenePolygon();
    MeshTemporanea mesh(new CTipoMeshRec(pianoDi(ellisse), nullptr, CTipoMeshRec::kTriMesh));
    mesh->m_tipoMesh = CTipoMeshRec::kTriMesh;
    // The mesh is a child of the floor, so scene points are mapped into its coordinates; the apex
    // stands at the ellipse item's own origin.
    const QPointF apice = mesh->mapFromScene(ellisse->scenePos());
    const qsizetype n = base.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF a = mesh->mapFromScene(base.at(i));
        // The remainder joins the last vertex to the first: with four vertices, 3 is followed by
        // 0.
        const QPointF b = mesh->mapFromScene(base.at((i + 1) % n));
        CTipoMeshRec::addTriangle(mesh.get(), a, b, apice, 0, 0, ellisse->altezza(), a, b, apice, kRiusaVertici);
    }
    mesh->m_meshQuota = ellisse->quota();
    mesh->setMateriale(ellisse->materiale());
    latiSenzaQuotaAggiunta(mesh.get());
}

void CSpliFace::Cubo(CTipoRetRec* rettangolo)
{
    if (!rettangolo || !impronta(rettangolo->rect(), "prisma"))
        return;
    const QRectF r = rettangolo->rect();
    PoligonoTemporaneo poligono =
        poligonoRettangolo(rettangolo, QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}));
    poligono->setSpessoreSolaio(rettangolo->altezza());
    // Unlike the other three solids, the box adds m_quotaAggiunta itself: level 1, height 2 and an
    // addition of 0.5 put the top at 3.5 and the underside at 1.5.
    poligono->setQuota(rettangolo->quota() + rettangolo->altezza() + m_quotaAggiunta);
    Solaio(poligono.get(), QString(), QString(), QString());
}

void CSpliFace::Piramide(CTipoRetRec* rettangolo)
{
    if (!rettangolo || !impronta(rettangolo->rect(), "piramide"))
        return;
    const QRectF r = rettangolo->rect();
    // This order is the reverse of the box's. The triangles below take their corners from it, so
    // changing it would turn the sides to face the other way.
    const QPolygonF contorno({r.bottomLeft(), r.bottomRight(), r.topRight(), r.topLeft()});
    PoligonoTemporaneo poligono = poligonoRettangolo(rettangolo, contorno);
    poligono->setSpessoreSolaio(kSpessoreBase);
    poligono->setQuota(rettangolo->quota());
    soloBase(poligono.get());
    Solaio(poligono.get(), QString(), QString(), QString());

    MeshTemporanea mesh(new CTipoMeshRec(rettangolo->parentItem(), rettangolo->myDocument(), CTipoMeshRec::kTriMesh));
    mesh->m_tipoMesh = CTipoMeshRec::kTriMesh;
    // With the rectangle's placement, the mesh can take the contour points unmapped, unlike the
    // cone's.
    mesh->setPosNoSignal(rettangolo->pos());
    mesh->setTransform(rettangolo->transform());
    const QPointF apice = servizielementi3d::puntoPiramide(rettangolo);
    const qsizetype n = contorno.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF& a = contorno.at(i);
        const QPointF& b = contorno.at((i + 1) % n);
        CTipoMeshRec::addTriangle(mesh.get(), a, b, apice, 0, 0, rettangolo->altezza(), a, b, apice,
                                       kRiusaVertici);
    }
    mesh->m_meshQuota = rettangolo->quota();
    mesh->setMateriale(rettangolo->materiale());
    latiSenzaQuotaAggiunta(mesh.get());
}

void CSpliFace::latiSenzaQuotaAggiunta(CTipoMeshRec* lati)
{
    // The sides stay on their base, which a frame's elevation does not lift.
    const double quotaAggiunta = m_quotaAggiunta;
    // Zeroed for the call to Mesh and put back after. Without the restore, a box built later would
    // lose its added elevation.
    m_quotaAggiunta = 0;
    Mesh(lati);
    m_quotaAggiunta = quotaAggiunta;
}
