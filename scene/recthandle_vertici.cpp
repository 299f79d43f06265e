// Vertex grips of polygons and meshes: Alt and a press take the vertex away (never below
// the element's minimum), a plain press notes the side being edited for the coordinate
// fields; the elevation at a grip and the point relative coordinates start from.
#include "scene/recthandle.h"

#include "app/mainwindow.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/rigagridqobject.h"
#include "scene/scene.h"

#include <QGraphicsSceneMouseEvent>

namespace {

// The cell of a grid mesh a grip stands for: rows of as many points as the first row.
double* quotaGriglia(CTipoMeshRec* mesh, int indice)
{
    if (mesh->m_rigaGrid.isEmpty() || indice < 0)
        return nullptr;
    const int n = int(mesh->m_rigaGrid.first()->zgrid.size());
    if (n == 0 || indice / n >= mesh->m_rigaGrid.size())
        return nullptr;
    QList<double>& riga = mesh->m_rigaGrid.at(indice / n)->zgrid;
    return indice % n < riga.size() ? &riga[indice % n] : nullptr;
}

// The elevation a grip of `padre` stands for, or null where the list has no entry.
double* quotaDelVertice(QGraphicsItem* padre, int indice)
{
    if (auto* poligono = eDiTipo(padre, TYPE_POLYGON) ? dynamic_cast<CTipoSolSpezRec*>(padre) : nullptr)
        return indice >= 0 && indice < poligono->mz.size() ? &poligono->mz[indice] : nullptr;
    auto* mesh = eDiTipo(padre, TYPE_MESH) ? dynamic_cast<CTipoMeshRec*>(padre) : nullptr;
    if (!mesh)
        return nullptr;
    if (mesh->m_tipoMesh == CTipoMeshRec::kGridMesh)
        return quotaGriglia(mesh, indice);
    return indice >= 0 && indice < mesh->ztry.size() ? &mesh->ztry[indice] : nullptr;
}

} // namespace

void RectHandle::premiVertice(QGraphicsSceneMouseEvent* event)
{
    QGraphicsItem* padre = parentItem();
    Scene* s = scena();
    if (event->modifiers() & Qt::AltModifier) {
        if (!s)
            return;
        auto* poligono = padreDiTipo(TYPE_POLYGON) ? dynamic_cast<CTipoSolSpezRec*>(padre) : nullptr;
        auto* mesh = padreDiTipo(TYPE_MESH) ? dynamic_cast<CTipoMeshRec*>(padre) : nullptr;
        // A grid mesh keeps its vertices; an element at its minimum keeps them all, and
        // then no undo entry is left for a deletion that took nothing.
        const bool togli = (poligono && poligono->puoPerdereVertici(1))
                           || (mesh && mesh->m_tipoMesh == CTipoMeshRec::kTriMesh && mesh->puoPerdereVertici(1));
        m_canMove = false;
        if (!togli)
            return;
        s->clearSelection();
        setSelected(true);
        s->deleteSelectedElements();
        return;
    }
    if (!padreDiTipo(TYPE_POLYGON) || indexParent <= 0)
        return;
    auto* poligono = dynamic_cast<CTipoSolSpezRec*>(padre);
    if (!poligono || indexParent >= poligono->getNumeroVertici())
        return;
    pstart = poligono->mapToScene(poligono->polygon().at(indexParent - 1));
    pend = poligono->mapToScene(poligono->polygon().at(indexParent));
    if (s) {
        s->setPreviousPoint(pstart);
        s->aggiornaCampi(pend);
    }
}

QPointF RectHandle::puntoRiferimentoVertice() const
{
    QGraphicsItem* padre = parentItem();
    if (auto* poligono = padreDiTipo(TYPE_POLYGON) ? dynamic_cast<CTipoSolSpezRec*>(padre) : nullptr) {
        const QPolygonF punti = poligono->polygon();
        const int vicino = indexParent == 0 ? 1 : indexParent - 1;
        return vicino >= 0 && vicino < punti.size() ? poligono->mapToScene(punti.at(vicino)) : QPointF();
    }
    if (auto* apertura = padreDiTipo(TYPE_OPENING) ? dynamic_cast<CTipoAperturaRec*>(padre) : nullptr) {
        const QLineF asse = apertura->getAxeScene();
        return indexParent == 0 ? asse.p2() : asse.p1();
    }
    return QPointF();
}

qreal RectHandle::quotaVertice() const
{
    const double* z = quotaDelVertice(parentItem(), indexParent);
    return z ? *z : 0;
}

void RectHandle::impostaQuotaVertice(qreal z)
{
    QGraphicsItem* padre = parentItem();
    auto* poligono = padreDiTipo(TYPE_POLYGON) ? dynamic_cast<CTipoSolSpezRec*>(padre) : nullptr;
    // A flat polygon has no elevation at its vertices.
    if (poligono && poligono->tipo3D() == dueDim)
        return;
    double* quota = quotaDelVertice(padre, indexParent);
    if (!quota)
        return;
    *quota = z;
    MainWindow* win = myDocument();
    if (!win || !win->mainOgre3D())
        return;
    if (auto* elemento = dynamic_cast<CTipiElementi*>(padre))
        elemento->update3D();
}
