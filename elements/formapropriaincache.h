// The outline a Qt shape item gives as its own shape (its geometry stroked with its pen),
// kept between the pointer's lookups.
#ifndef FORMAPROPRIAINCACHE_H
#define FORMAPROPRIAINCACHE_H

#include <QGraphicsEllipseItem>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QPainterPath>
#include <QPen>

#include <optional>
#include <tuple>
#include <utility>

namespace elementoCurvo {

// What Qt's shape of each item is made of: nothing else changes it.
inline auto ingressiForma(const QGraphicsPathItem& f) { return std::make_tuple(f.path(), f.pen()); }
inline auto ingressiForma(const QGraphicsEllipseItem& f)
{
    return std::make_tuple(f.rect(), f.startAngle(), f.spanAngle(), f.pen());
}
inline auto ingressiForma(const QGraphicsRectItem& f) { return std::make_tuple(f.rect(), f.pen()); }

// Qt strokes the geometry again at every call of the item's shape(): a selection window
// asks it of the elements under the pointer at every move, and the stroke cost more than
// the lookup. It is stroked again only when the geometry or the pen changed.
template <class Forma>
class FormaPropriaInCache
{
public:
    const QPainterPath& di(const Forma& forma)
    {
        auto ingressi = ingressiForma(forma);
        if (!m_ingressi || !(*m_ingressi == ingressi)) {
            m_forma = forma.Forma::shape();
            m_ingressi = std::move(ingressi);
        }
        return m_forma;
    }

private:
    std::optional<decltype(ingressiForma(std::declval<const Forma&>()))> m_ingressi;
    QPainterPath m_forma;
};

} // namespace elementoCurvo

#endif // FORMAPROPRIAINCACHE_H
