/*
 * Looks into the leaves of a scene's BSP tree and compares them with the leaves that the items'
 * present bounds reach. Both public functions get the tree from alberoAggiornato, which makes Qt
 * finish its pending filing before the private members are read through a struct of the same
 * layout. vociFuoriPosto then turns the leaves into a map from pointer to leaf numbers and repeats
 * the descent with foglieDi for the items still in the scene. Without TAVEM_INDICE_QT_LEGGIBILE
 * the answers are an empty list and -1.
 */
#include "tests/indiceqtprova.h"

#include "core/ordineindice.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QSet>

#include <algorithm>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#ifdef TAVEM_INDICE_QT_LEGGIBILE
#include <QtWidgets/private/qgraphicsitem_p.h>
#include <QtWidgets/private/qgraphicsscene_bsp_p.h>
#include <QtWidgets/private/qgraphicsscene_p.h>
#include <QtWidgets/private/qgraphicsscenebsptreeindex_p.h>
#endif

namespace tavemtest {

#ifdef TAVEM_INDICE_QT_LEGGIBILE
namespace {

// The tree's members, which Qt keeps private, in the order Qt 6.4 declares them.
struct AlberoLetto
{
    // This struct is laid over Qt's object by a reinterpret_cast, so the order and types of the
    // members must match Qt's.
    QList<QGraphicsSceneBspTree::Node> nodes;
    QList<QList<QGraphicsItem*>> leaves;
    int leafCnt;
    QRectF rect;
};
// Compares the total size only: two members of equal size could change places and still pass, so a
// new Qt version needs its declaration compared as well.
static_assert(sizeof(AlberoLetto) == sizeof(QGraphicsSceneBspTree));

// The leaves a rectangle is filed in, the way Qt's own climb chooses them.
void foglieDi(const AlberoLetto& albero, const QRectF& r, int nodo, std::vector<int>& foglie)
{
    const QGraphicsSceneBspTree::Node& n = albero.nodes.at(nodo);
    // The tree is stored as an array: node 0 has children 1 and 2, node 2 has children 5 and 6.
    const int figlio = 2 * nodo + 1;
    // A vertical split divides x, a horizontal one y; a side on the split reaches both halves.
    const auto scendi = [&](qreal basso, qreal alto) {
        // With the split at 50, a range of 20 to 49 goes to the first half, 50 to 80 to the
        // second, and 20 to 50 to both.
        if (basso < n.offset) {
            foglieDi(albero, r, figlio, foglie);
            if (alto >= n.offset)
                foglieDi(albero, r, figlio + 1, foglie);
        } else {
            foglieDi(albero, r, figlio + 1, foglie);
        }
    };
    switch (n.type) {
    case QGraphicsSceneBspTree::Node::Leaf:
        foglie.push_back(n.leafIndex);
        return;
    case QGraphicsSceneBspTree::Node::Vertical:
        scendi(r.left(), r.right());
        return;
    case QGraphicsSceneBspTree::Node::Horizontal:
        scendi(r.top(), r.bottom());
        return;
    }
}

QString descrivi(const QRectF& r)
{
    return QStringLiteral("(%1, %2 %3×%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace
#endif

#ifdef TAVEM_INDICE_QT_LEGGIBILE
namespace {
// The scene's tree once what Qt had still to file is filed; null when there is none.
const AlberoLetto* alberoAggiornato(QGraphicsScene* scena)
{
    // The static_cast of the index below holds only for this index method, so the check has to
    // come first.
    if (!scena || scena->itemIndexMethod() != QGraphicsScene::BspTreeIndex)
        return nullptr;
    // Any lookup of an area files the items waiting for it and drops the deleted ones.
    scena->items(QRectF(0, 0, 1, 1));
    auto* dScena = static_cast<QGraphicsScenePrivate*>(QObjectPrivate::get(scena));
    auto* dIndice = static_cast<QGraphicsSceneBspTreeIndexPrivate*>(QObjectPrivate::get(dScena->index));
    const auto* albero = reinterpret_cast<const AlberoLetto*>(&dIndice->bsp);
    return albero->nodes.isEmpty() ? nullptr : albero;
}
} // namespace
#endif

int foglieConItem(QGraphicsScene* scena, const QGraphicsItem* item)
{
#ifdef TAVEM_INDICE_QT_LEGGIBILE
    const AlberoLetto* albero = alberoAggiornato(scena);
    if (!albero)
        return -1;
    // The item is compared by address and never dereferenced.
    return int(std::count_if(albero->leaves.cbegin(), albero->leaves.cend(),
                             [item](const QList<QGraphicsItem*>& foglia) { return foglia.contains(item); }));
#else
    Q_UNUSED(scena);
    Q_UNUSED(item);
    return -1;
#endif
}

QStringList vociFuoriPosto(QGraphicsScene* scena, int massimo)
{
    QStringList fuori;
#ifdef TAVEM_INDICE_QT_LEGGIBILE
    const AlberoLetto* letto = alberoAggiornato(scena);
    if (!letto)
        return fuori;
    const AlberoLetto& albero = *letto;

    const QList<QGraphicsItem*> tutti = scena->items(kOrdineDellIndice);
    // Membership here is what allows a filed pointer to be dereferenced further down.
    const QSet<QGraphicsItem*> vivi(tutti.cbegin(), tutti.cend());
    std::unordered_map<QGraphicsItem*, std::vector<int>> archiviati;
    for (int foglia = 0; foglia < albero.leaves.size(); ++foglia)
        for (QGraphicsItem* item : albero.leaves.at(foglia))
            archiviati[item].push_back(foglia);

    for (auto& [item, foglie] : archiviati) {
        // The map has no fixed order, so which items are reported when the limit cuts the list can
        // vary; a limit of 0 reports nothing.
        if (fuori.size() >= massimo)
            break;
        if (!vivi.contains(item)) {
            fuori << QStringLiteral("a pointer no item of the scene has any more, in %1 leaves").arg(foglie.size());
            continue;
        }
        const QRectF limiti = QGraphicsItemPrivate::get(item)->sceneEffectiveBoundingRect();
        std::vector<int> dovute;
        foglieDi(albero, limiti, 0, dovute);
        // The descent need not meet leaves in number order; both lists are sorted so that !=
        // compares them as sets and binary_search works.
        std::sort(foglie.begin(), foglie.end());
        std::sort(dovute.begin(), dovute.end());
        // An item filed in leaves 1 and 2 whose bounds reach 2 and 3 is reported as filed in 2,
        // reaching 2, of which 1 holds it.
        if (foglie != dovute)
            fuori << QStringLiteral("%1 (type %2) at %3 is filed in %4 leaves, its bounds reach %5 of which %6 hold it")
                         .arg(QString::fromLatin1(typeid(*item).name()))
                         .arg(item->type())
                         .arg(descrivi(limiti))
                         .arg(foglie.size())
                         .arg(dovute.size())
                         .arg(std::count_if(dovute.cbegin(), dovute.cend(), [&foglie](int f) {
                             return std::binary_search(foglie.cbegin(), foglie.cend(), f);
                         }));
    }
#else
    Q_UNUSED(scena);
    Q_UNUSED(massimo);
#endif
    return fuori;
}

} // namespace tavemtest
