// The pick band of an element's outline, kept between the pointer's lookups.
#ifndef FASCIAINCACHE_H
#define FASCIAINCACHE_H

#include <QPainterPath>

class QGraphicsScene;

namespace elementoCurvo {

// A band of fixed screen width along an outline: the pick area of a curved element
// whatever the zoom. The width follows the zoom the view last announced, so that it
// changes only when the scene has prepared its items for it (Scene::preparaCambioZoom).
// The band is kept until the outline or the zoom changes: the pointer's lookups ask an
// element's shape at every move and press, and stroking a curve each time cost more
// than the lookups themselves.
class FasciaInCache
{
public:
    const QPainterPath& di(const QPainterPath& contorno, const QGraphicsScene* scena);

private:
    QPainterPath m_contorno;
    qreal m_larghezza = -1;
    QPainterPath m_fascia;
};

} // namespace elementoCurvo

#endif // FASCIAINCACHE_H
