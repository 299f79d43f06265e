#include "elements/muriintorno.h"

#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/ctipomurrec.h"
#include "scene/indiceelementipiano.h"
#include "scene/passaggiopiani.h"

#include <QGraphicsItem>

#include <algorithm>
#include <tuple>
#include <unordered_set>

namespace {
// Over the snap distance, what the join's own prefilter adds, and rounding.
constexpr qreal kMargineIntorno = 2;
// The join only asks whether more than one live wall is there.
constexpr int kLontaniContati = 2;

CTipoMurRec* muroVivoIntorno(QGraphicsItem* item)
{
    auto* muro = eDiTipo(item, TYPE_WALL) ? dynamic_cast<CTipoMurRec*>(item) : nullptr;
    return muro && item->isVisible() && !muro->deleted() ? muro : nullptr;
}

QRectF quadratoIntorno(QPointF centro, qreal raggio)
{
    return QRectF(centro - QPointF(raggio, raggio), centro + QPointF(raggio, raggio));
}

qreal raggioAggancio(const CTipoMurRec* muro)
{
    return std::max(muro->getDistMaxAggancio(0), muro->getDistMaxAggancio(1));
}

// The floor's children keep this order (Qt's stacking order among siblings).
bool primaTraFratelliIntorno(const QGraphicsItem* a, const QGraphicsItem* b)
{
    const auto chiave = [](const QGraphicsItem* item) {
        return std::make_tuple(!(item->flags() & QGraphicsItem::ItemStacksBehindParent), item->zValue(),
                               passaggioPiani::ordineTraFratelli(item));
    };
    return chiave(a) < chiave(b);
}
} // namespace

namespace muriIntorno {

QList<CTipoMurRec*> nellArea(QGraphicsItem* contenitore, const QRectF& area)
{
    QList<CTipoMurRec*> muri;
    if (!contenitore)
        return muri;
    const auto aggiungi = [&muri](const auto& items) {
        for (QGraphicsItem* item : items)
            if (auto* muro = eDiTipo(item, TYPE_WALL) ? dynamic_cast<CTipoMurRec*>(item) : nullptr)
                muri.append(muro);
    };
    if (IndiceElementiPiano* indice = indiceDelPiano(contenitore))
        aggiungi(indice->elementiIn(area));
    else
        aggiungi(contenitore->childItems());
    return muri;
}

QList<QGraphicsItem*> perGiunzione(CTipoMurRec* muro, QGraphicsItem* contenitore, const QList<CTipoMurRec*>& anche)
{
    IndiceElementiPiano* indice = passaggioPiani::disponibile() ? indiceDelPiano(contenitore) : nullptr;
    if (!indice || !muro)
        return contenitore ? contenitore->childItems() : QList<QGraphicsItem*>();
    std::unordered_set<QGraphicsItem*> scelti;
    QList<QGraphicsItem*> elenco;
    const auto prendi = [&](QGraphicsItem* item) {
        if (item && item->parentItem() == contenitore && eDiTipo(item, TYPE_WALL) && scelti.insert(item).second)
            elenco.append(item);
    };
    prendi(muro);
    for (CTipoMurRec* altro : anche)
        prendi(altro);
    // The first end's walls may merge with the wall: the merged wall's snap distance then
    // serves at the other end.
    qreal raggio = raggioAggancio(muro);
    const QList<CTipoMurRec*> primi = nellArea(contenitore, quadratoIntorno(muro->getSceneExt(0), raggio + kMargineIntorno));
    for (CTipoMurRec* altro : primi) {
        prendi(altro);
        raggio = std::max(raggio, raggioAggancio(altro));
    }
    for (CTipoMurRec* altro : nellArea(contenitore, quadratoIntorno(muro->getSceneExt(1), raggio + kMargineIntorno)))
        prendi(altro);
    std::stable_sort(elenco.begin(), elenco.end(), primaTraFratelliIntorno);
    // Each pass of the join looks at the ends only while its items hold more than one live
    // wall, and the first pass may delete the near ones it splits: two live walls from
    // farther off keep that count what it is over the whole floor. Only counted: they lie
    // too far to take part.
    int lontani = 0;
    for (QGraphicsItem* item : indice->conLimitiDalloZoom()) {
        if (lontani == kLontaniContati)
            break;
        if (item->parentItem() == contenitore && muroVivoIntorno(item) && !scelti.count(item)) {
            elenco.append(item);
            ++lontani;
        }
    }
    return elenco;
}

} // namespace muriIntorno
