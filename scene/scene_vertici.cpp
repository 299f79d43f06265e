// Adding one vertex to a polygon or a dimension: after the vertex of a grip, or at a
// point of a side. Both are the redo of the add-vertex commands; every run makes a new
// grip, since the grip an undo hid stays a hidden child of the element.
#include "scene/scene.h"

#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/recthandle.h"

#include <QDebug>

namespace {
constexpr qreal kMeta = 0.5;

// The polygon or dimension `item` is, else null.
CTipoSolSpezRec* elementoConVertici(QGraphicsItem* item)
{
    if (!item || (item->type() != tipoItem(TYPE_POLYGON) && item->type() != tipoItem(TYPE_DIMENSION)))
        return nullptr;
    return dynamic_cast<CTipoSolSpezRec*>(item);
}

// The vertex the new one follows when it is added at vertex `indice` of `n`: that vertex,
// or at the last one the vertex before, so that the new vertex always lies between two.
// -1 when there is no such side.
int verticePrecedente(int indice, int n)
{
    if (n < 2 || indice < 0 || indice >= n)
        return -1;
    return indice < n - 1 ? indice : indice - 1;
}

// True while the per-vertex elevations are one per vertex: a list of another length is
// left alone, so that the undo finds it as it was.
bool haQuoteVertici(const CTipoSolSpezRec* poligono)
{
    return !poligono->mz.isEmpty() && poligono->mz.size() == poligono->polygon().size();
}

// Inserts `locale` (element coordinates) as vertex k + 1 with a grip of its own; the other
// visible grips from k + 1 on move one up; a polygon's elevations take the mean of the two
// neighbours.
RectHandle* inserisciVertice(CTipoSolSpezRec* elemento, int k, QPointF locale)
{
    const bool quota = elemento->type() == tipoItem(TYPE_DIMENSION);
    const auto figli = elemento->childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() != tipoItem(TYPE_HANDLE) || !figlio->isVisibleTo(elemento))
            continue;
        auto* grip = dynamic_cast<RectHandle*>(figlio);
        if (grip && grip->index() >= k + 1)
            grip->setIndex(grip->index() + 1);
    }
    auto* nuovo = new RectHandle(k + 1, locale, elemento);
    if (!quota && haQuoteVertici(elemento))
        elemento->mz.insert(k + 1, (elemento->mz.at(k) + elemento->mz.at(k + 1)) * kMeta);
    QPolygonF punti = elemento->polygon();
    punti.insert(k + 1, nuovo->pos());
    elemento->setPolygon(punti);
    if (quota) {
        // Stacked as the dimension's other grips.
        RectHandle* ultimo = nullptr;
        const auto tutti = elemento->childItems();
        for (QGraphicsItem* figlio : tutti) {
            if (figlio->type() == tipoItem(TYPE_HANDLE))
                ultimo = dynamic_cast<RectHandle*>(figlio);
        }
        if (ultimo)
            nuovo->setZValue(ultimo->zValue());
    }
    return nuovo;
}

bool haContorni(const CTipoSolSpezRec* elemento)
{
    return elemento->type() == tipoItem(TYPE_POLYGON) && (!elemento->isSimple() || !elemento->m_listCountour.isEmpty());
}

// The contour holding the new vertex k + 1 grows by one; the later ones start one on.
void allargaContorno(CTipoSolSpezRec* elemento, int k)
{
    for (int& fine : elemento->m_listCountour) {
        if (fine > k)
            ++fine;
    }
}

// Labels, outline and the rounded outline or the end markers after a vertex change.
void rinnovaDopoVertice(CTipoSolSpezRec* elemento)
{
    elemento->addLabels();
    elemento->createSelectionPolygon();
    if (auto* quota = dynamic_cast<CTipoQuoteRec*>(elemento))
        quota->addMarkers(quota->getMarker());
    else if (elemento->arrotonda())
        elemento->createSmothedPath();
}
}

void Scene::addVertexItem(QGraphicsItem* item, QVector<int>& tCompl)
{
    if (!item || item->type() != tipoItem(TYPE_HANDLE))
        return;
    auto* grip = dynamic_cast<RectHandle*>(item);
    CTipoSolSpezRec* elemento = elementoConVertici(item->parentItem());
    if (!grip || !elemento)
        return;
    const QPolygonF punti = elemento->polygon();
    const int k = verticePrecedente(grip->index(), int(punti.size()));
    if (k < 0) {
        qCWarning(logScena) << "Scene::addVertexItem: no side at grip" << grip->index() << "of" << punti.size()
                            << "vertices";
        return;
    }
    RectHandle* nuovo = inserisciVertice(elemento, k, (punti.at(k) + punti.at(k + 1)) * kMeta);
    if (haContorni(elemento)) {
        // The contours as they were, for the undo.
        tCompl = elemento->m_listCountour;
        allargaContorno(elemento, k);
    }
    rinnovaDopoVertice(elemento);
    grip->setSelected(false);
    nuovo->setSelected(true);
    elemento->setSelected(true);
}

void Scene::addVertexItemPoint(QGraphicsItem* item, int index, QPointF point)
{
    CTipoSolSpezRec* elemento = elementoConVertici(item);
    if (!elemento)
        return;
    const int k = verticePrecedente(index, int(elemento->polygon().size()));
    if (k < 0) {
        qCWarning(logScena) << "Scene::addVertexItemPoint: no side at vertex" << index << "of"
                            << elemento->polygon().size();
        return;
    }
    RectHandle* nuovo = inserisciVertice(elemento, k, elemento->mapFromScene(point));
    // The contour holding the side grows; its undo gives the list back as it was.
    if (haContorni(elemento))
        allargaContorno(elemento, k);
    rinnovaDopoVertice(elemento);
    nuovo->setSelected(true);
}
