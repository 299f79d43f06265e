// A rectangle item's shape kept between the pointer's lookups.
#ifndef FORMARETTANGOLO_H
#define FORMARETTANGOLO_H

#include <QGraphicsRectItem>
#include <QPainterPath>
#include <QPen>
#include <QRectF>

// Qt's own shape of a rectangle item (the rectangle stroked with the item's pen, with the
// rectangle), made again only when the rectangle or the pen changes: the lookups under
// the pointer ask it at every move and press, and Qt strokes it anew each time.
class FormaRettangoloInCache
{
public:
    const QPainterPath& di(const QGraphicsRectItem& item)
    {
        if (!m_fatta || item.rect() != m_rettangolo || item.pen() != m_penna) {
            m_forma = item.QGraphicsRectItem::shape();
            m_rettangolo = item.rect();
            m_penna = item.pen();
            m_fatta = true;
        }
        return m_forma;
    }

private:
    bool m_fatta = false;
    QRectF m_rettangolo;
    QPen m_penna;
    QPainterPath m_forma;
};

#endif // FORMARETTANGOLO_H
