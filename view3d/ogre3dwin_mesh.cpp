// Faces of triangle and grid meshes, and of the cone and pyramid: a flat base solid
// and sides built as a temporary triangle mesh.
#include "view3d/ogre3dwin.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/ctipomateriale.h"
#include "core/ctipotexture.h"
#include "core/globaliunit.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/elementocurvo.h"
#include "elements/rigagridqobject.h"
#include "elements/tipotrymesh.h"
#include "render/geometriaospray.h"
#include "view3d/cspliface.h"
#include "view3d/facce3d.h"
#include "view3d/servizielementi3d.h"
#include "view3d/tipopartespli.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QList>
#include <QPolygonF>
#include <QVector2D>

#include <cmath>
#include <memory>

namespace {


// The texture a smooth mesh's computed coordinates come from: a textured material
// whose tile has a size; null otherwise.
const CtipoTexture* textureCalcolabile(const CTipoMateriale* materiale)
{
    // The material is checked before its texture is read, so a null or invalid one ends here
    // without a warning; the warning is kept for a texture that has no usable size.
    if (!materiale || !materiale->isValid())
        return nullptr;
    const CtipoTexture* texture = materiale->textureDiffuse;
    // Both sizes become divisors in coordinataCalcolata, so zero and negative values must stop
    // here. The negated test turns away a NaN as well, which a plain "<= 0" would let through.
    if (!(texture->larghezza > 0) || !(texture->altezza > 0)) {
        qCWarning(logVista3d) << "Ogre3DWin: texture without a tile size, the mesh gets no texture coordinates";
        return nullptr;
    }
    return texture;
}

// Turns a scene point into texture coordinates by counting tiles from origine. The texture must
// come from textureCalcolabile, which guarantees that neither tile size is zero.
QPointF coordinataCalcolata(const CtipoTexture* texture, QPointF scena, QPointF origine)
{
    const QPointF d = scena - origine;
    // Scene y grows downwards, so the sign of d.y() is flipped to make v grow upwards. With a tile
    // of 2 by 1, a point 3 to the right of the origin and 0.5 above it gives (1.5, 0.5) before the
    // texture's angle and offset are applied.
    const QVector2D uv = ruotaPuntoFloat(
        QVector2D(float(d.x() / texture->larghezza), float(-d.y() / texture->altezza)),
        float(texture->angolo * kRadiantiPerGrado), QVector2D(float(texture->offsetX), float(texture->offsetY)),
        QVector2D(float(texture->larghezza), float(texture->altezza)));
    return {uv.x(), uv.y()};
}

bool triangoloValido(const TipoTryMesh* triangolo, qsizetype numeroVertici)
{
    if (!triangolo)
        return false;
    // Valid indices run from 0 to numeroVertici - 1: with 4 vertices, index 4 is already refused.
    for (int indice : triangolo->pointIndices) {
        if (indice < 0 || indice >= numeroVertici)
            return false;
    }
    return true;
}

// A triangle mesh standing in for the sides of `forma`: same parent, place and transform.
std::unique_ptr<CTipoMeshRec> latiTemporanei(QGraphicsItem* forma, MainWindow* win)
{
    // The position and transform copied below let the caller pass points in the item coordinates
    // of `forma` without converting them.
    std::unique_ptr<CTipoMeshRec> lati(new CTipoMeshRec(forma->parentItem(), win, CTipoMeshRec::kTriMesh));
    lati->setVisible(false);
    lati->setPosNoSignal(forma->pos());
    lati->setTransform(forma->transform());
    return lati;
}

// The flat base of a cone or pyramid: a closed polygon solid without thickness on
// `contorno` (item coordinates of `forma`) at `quota` above the floor.
std::unique_ptr<CTipoSolSpezRec> baseTemporanea(QGraphicsItem* forma, MainWindow* win, const QPolygonF& contorno,
                                                qreal quota, CTipoMateriale* materiale)
{
    std::unique_ptr<CTipoSolSpezRec> base(new CTipoSolSpezRec(forma->parentItem(), win));
    base->setTipo3D(cilindro);
    base->setSpessoreSolaio(0);
    base->setTransform(forma->transform());
    base->setPolygon(contorno);
    // One zero height per contour vertex keeps the two lists the same length; a four-cornered
    // contour gets four zeros.
    base->setAltezzeVertici(QList<qreal>(contorno.size(), 0.0));
    base->setPosNoSignal(forma->pos());
    base->setQuota(quota);
    base->setChiuso(true);
    for (int parte = 0; parte < CTipoSolSpezRec::kNumParti; ++parte)
        base->setSolaioMat(parte, materiale);
    return base;
}

}

// Both branches fill the same temporary group, which becomes one submesh at the end. A smooth mesh
// keeps its shared vertices and index triples; a flat one is cut by CSpliFace into separate
// triangles. The element itself stays with the caller.
void Ogre3DWin::addTrimeshFaces(CTipoMeshRec* meshElemento, Ogre::MeshPtr& mesh, bool inOggetto, double quotaOffset)
{
    // A null element falls back to the view's own window, because the group is created before the
    // element is checked. The early return therefore has to discard that group too.
    MainWindow* win = meshElemento && meshElemento->myDocument() ? meshElemento->myDocument() : m_mainWindow;
    CTipoMeshRec* gruppo = facce3d::nuovoGruppo(win, meshElemento ? meshElemento->parentItem() : nullptr, nullptr);
    if (!meshElemento || meshElemento->triMesh.isEmpty() || meshElemento->deleted()) {
        facce3d::scartaGruppo(gruppo);
        return;
    }
    CTipoLucRec* piano = meshElemento->layer();
    const double quotaPiano = piano ? piano->getQuotaLuc() : 0;
    const facce3d::Riferimento rif(meshElemento, inOggetto);
    CTipoMateriale* materiale = meshElemento->materiale();
    gruppo->setMateriale(materiale);
    facce3d::Estremi estremi;

    if (meshElemento->smussaSuperficie) {
        double sollevamento = 0;
        // Outside an object the lift stays 0 and quotaOffset has no effect.
        if (inOggetto)
            sollevamento = quotaOffset + CTipoObjRec::calcolaQuotaGruppo(CTipoObjRec::getTopObject(meshElemento));
        const qsizetype numeroVertici = meshElemento->vertici.size();
        SuperficieOspray superficie;
        // Triangles are dropped but vertices are not: the loop further down appends each vertex in
        // its original order, so the indices copied here stay right for both the group and
        // `superficie`. Skipping unused vertices there would shift them.
        for (const TipoTryMesh* triangolo : meshElemento->triMesh) {
            if (!triangoloValido(triangolo, numeroVertici))
                continue;
            auto* copia = new TipoTryMesh;
            for (int k = 0; k < TipoTryMesh::kVertici; ++k) {
                copia->pointIndices[k] = triangolo->pointIndices[k];
                superficie.indici << triangolo->pointIndices[k];
            }
            gruppo->triMesh.append(copia);
        }
        if (gruppo->triMesh.size() < meshElemento->triMesh.size())
            qCWarning(logVista3d) << "Ogre3DWin: mesh triangles on missing vertices left out";

        const bool uvPropri = !meshElemento->uv.isEmpty();
        const bool texturizzato = materiale && materiale->isValid();
        // Coordinates stored in the mesh win over computed ones, and they still need a valid
        // material to be used.
        const CtipoTexture* texture = !uvPropri ? textureCalcolabile(materiale) : nullptr;
        const bool conTexture = (uvPropri && texturizzato) || texture;
        const QPointF origine =
            meshElemento->mapToScene(meshElemento->poligonoContorno.boundingRect().normalized().bottomLeft());
        for (qsizetype i = 0; i < numeroVertici; ++i) {
            const QPointF scena = meshElemento->mapToScene(meshElemento->vertici.at(i));
            // Heights add up: floor at 300, vertex at 20, mesh at 50 and no lift give 370. A
            // vertex without an entry in ztry counts as 0.
            const double quota =
                quotaPiano + meshElemento->ztry.value(i) + meshElemento->m_meshQuota + sollevamento;
            estremi.allarga(scena.x(), quota, scena.y());
            QPointF uv;
            if (texture)
                uv = coordinataCalcolata(texture, scena, origine);
            else if (conTexture)
                uv = meshElemento->uv.value(i);
            // The group stores the point relative to the reference item, whereas `superficie`
            // below takes plain scene coordinates; the two must not be swapped.
            gruppo->vertici.append(rif.offset(scena));
            gruppo->ztry.append(quota);
            // The group gets coordinates for all its vertices or for none, while `superficie`
            // receives a pair each time, (0, 0) when there is no texture, so its lists stay in
            // step.
            if (conTexture)
                gruppo->uv.append(uv);
            superficie.vertici << float(scena.x()) << float(quota) << float(scena.y());
            superficie.coordTexture << float(uv.x()) << float(uv.y());
        }
        appendNormalGeometry(materiale, superficie);
    } else {
        const QList<tipoParteSpli> parti = CSpliFace(kSpliTriangoli, true).splitItem(meshElemento, true);
        for (const tipoParteSpli& parte : parti) {
            if (parte.punti.size() != TipoTryMesh::kVertici)
                continue;
            facce3d::aggiungiZuppa(parte, quotaPiano);
            facce3d::aggiungiTriangolo(gruppo, parte, rif, quotaPiano, false, estremi);
        }
    }
    facce3d::aggiungiSubMesh(this, gruppo, mesh, true);
    estremi.applica(mesh);
    facce3d::scartaGruppo(gruppo);
}

void Ogre3DWin::addGridmeshFaces(CTipoMeshRec* meshElemento, Ogre::MeshPtr& mesh, bool inOggetto, double quotaOffset)
{
    if (!meshElemento || meshElemento->deleted())
        return;
    // The conversion to triangles runs on a copy, so the user's grid keeps its form.
    auto* copia = new CTipoMeshRec(meshElemento, meshElemento->parentItem());
    // An irregular grid is reported to the user and builds no surface.
    if (copia->convertiMeshinTriMesh())
        addTrimeshFaces(copia, mesh, inOggetto, quotaOffset);
    // Clearing the parent leaves the copy in the scene as a top-level item, so it is also removed
    // from there. deleteLater postpones the destruction to the event loop.
    copia->setParentItem(nullptr);
    if (QGraphicsScene* scena = copia->scene())
        scena->removeItem(copia);
    copia->deleteLater();
}

void Ogre3DWin::addConoFaces(CTipoEllisseRec* ellisse, Ogre::MeshPtr& mesh, bool inOggetto)
{
    if (!ellisse || ellisse->deleted())
        return;
    MainWindow* win = ellisse->myDocument();
    const QPolygonF contorno =
        elementoCurvo::contornoEllisse(ellisse->center(), ellisse->radius(), ellisse->radius2(), kNLatiPol);
    // The base stands where the sides start: at quota above the floor.
    std::unique_ptr<CTipoSolSpezRec> base =
        baseTemporanea(ellisse, win, contorno, ellisse->quota(), ellisse->materiale());
    addSlabFaces(base.get(), mesh, inOggetto);
    // release() gives up ownership in the same step, so the unique_ptr does not delete the solid a
    // second time.
    facce3d::scartaTemporaneo(base.release());

    std::unique_ptr<CTipoMeshRec> lati = latiTemporanei(ellisse, win);
    lati->smussaSuperficie = ellisse->smussa();
    const QPointF apice = ellisse->center();
    for (qsizetype i = 0; i < contorno.size(); ++i) {
        const QPointF& a = contorno.at(i);
        const QPointF& b = contorno.at((i + 1) % contorno.size());
        // The three heights follow the order of the points: 0 for both base points, the full
        // height for the apex. They are measured from m_meshQuota, set below, so a cone of height
        // 200 at quota 50 peaks 250 above its floor.
        CTipoMeshRec::addTriangle(lati.get(), a, b, apice, 0, 0, ellisse->altezza(), a, b, apice,
                                       ellisse->smussa());
    }
    lati->m_meshQuota = ellisse->quota();
    lati->setMateriale(ellisse->materiale());
    lati->createClipRegion();
    addTrimeshFaces(lati.get(), mesh, inOggetto, 0);
    facce3d::scartaTemporaneo(lati.release());
}

void Ogre3DWin::addPiramideFaces(CTipoRetRec* rettangolo, Ogre::MeshPtr& mesh, bool inOggetto)
{
    if (!rettangolo || rettangolo->deleted())
        return;
    MainWindow* win = rettangolo->myDocument();
    const QRectF r = rettangolo->rect();
    const QPolygonF contorno({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
    std::unique_ptr<CTipoSolSpezRec> base =
        baseTemporanea(rettangolo, win, contorno, rettangolo->quota(), rettangolo->materiale());
    addSlabFaces(base.get(), mesh, inOggetto);
    facce3d::scartaTemporaneo(base.release());

    std::unique_ptr<CTipoMeshRec> lati = latiTemporanei(rettangolo, win);
    // With smoothing off, addTrimeshFaces takes the branch that splits the sides into separate
    // triangles.
    lati->smussaSuperficie = false;
    const QPointF apice = servizielementi3d::puntoPiramide(rettangolo);
    for (qsizetype i = 0; i < contorno.size(); ++i) {
        const QPointF& a = contorno.at(i);
        // The modulo closes the ring: for i = 3 the side joins corner 3 to corner 0, giving four
        // sides for four corners.
        const QPointF& b = contorno.at((i + 1) % contorno.size());
        CTipoMeshRec::addTriangle(lati.get(), a, b, apice, 0, 0, rettangolo->altezza(), a, b, apice, false);
    }
    lati->m_meshQuota = rettangolo->quota();
    lati->setMateriale(rettangolo->materiale());
    lati->createClipRegion();
    addTrimeshFaces(lati.get(), mesh, inOggetto, 0);
    facce3d::scartaTemporaneo(lati.release());
}
