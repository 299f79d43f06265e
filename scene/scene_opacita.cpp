// The opacity of one item, as the transparency slider and its command set it.
#include "scene/scene.h"

#include "core/ctipielementi.h"

#include <QGraphicsItem>

namespace {

// At or below this an element would vanish from the screen: it is kept faintly visible
// and shown only in print instead.
constexpr qreal kOpacitaMinimaVisibile = 0.05;
constexpr qreal kOpacitaSoloStampa = 0.049;

} // namespace

bool Scene::changeOpacityItem(QGraphicsItem* item, qreal valore)
{
    if (!item)
        return true;
    auto* elemento = dynamic_cast<CTipiElementi*>(item);
    if (valore > kOpacitaMinimaVisibile) {
        item->setOpacity(valore);
        if (elemento)
            elemento->setVisibileSoloInStampa(false);
    } else {
        item->setOpacity(kOpacitaSoloStampa);
        if (elemento)
            elemento->setVisibileSoloInStampa(true);
    }
    return true;
}
