// One line of an element's plan drawing with its own colour and a visibility flag: walls
// hand their jamb lines to painting this way, marking which ones are drawn across the gap.
#ifndef CCOLORLINEF_H
#define CCOLORLINEF_H

#include <QColor>
#include <QPointF>

#include "core/globaliunit.h"

class CTipiElementi;

class CColorLineF
{
public:
    CColorLineF() = default;
    CColorLineF(qreal x1, qreal y1, qreal x2, qreal y2, CTipiElementi* owner)
        : m_p1(x1, y1)
        , m_p2(x2, y2)
        , m_owner(owner)
    {
    }

    bool operator==(const CColorLineF& altra) const
    {
        return m_p1 == altra.m_p1 && m_p2 == altra.m_p2 && m_color == altra.m_color
            && m_visible == altra.m_visible && m_owner == altra.m_owner;
    }

    QPointF m_p1;
    QPointF m_p2;
    QColor m_color = QColor(Qt::black);
    bool m_visible = false;
    CTipiElementi* m_owner = nullptr;
};

#endif // CCOLORLINEF_H
