// A line in scene coordinates that remembers the element it came from, with that
// element's line colour and width and the mark the segment compaction sets on the lines
// it produces. Passed and stored by value.
#ifndef QLINEFEX_H
#define QLINEFEX_H

#include "core/globaliunit.h"

#include <QLineF>
#include <QPointF>
#include <QRgb>

class CTipiElementi;

class QLineFEx : public QLineF
{
public:
    static constexpr QRgb kColoreDefault = 0xff000000; // opaque black

    QLineFEx() = default;
    QLineFEx(const QLineF& line, CTipiElementi* parent) : QLineF(line), m_parent(parent) {}
    QLineFEx(QPointF p1, QPointF p2) : QLineF(p1, p2) {}
    QLineFEx(qreal x1, qreal y1, qreal x2, qreal y2, CTipiElementi* parent)
        : QLineF(x1, y1, x2, y2), m_parent(parent)
    {
    }

    // The plain line, for geometry.
    QLineF linea() const { return QLineF(p1(), p2()); }

    CTipiElementi* parent() const { return m_parent; }
    void setParent(CTipiElementi* parent) { m_parent = parent; }

    QRgb colore() const { return m_colore; }
    void setColore(const QRgb& colore) { m_colore = colore; }

    float larghezza() const { return m_larghezza; }
    void setLarghezza(float larghezza) { m_larghezza = larghezza; }

    // Set on a line a compaction merge produced; cleared on the lines it replaces.
    bool m_aggiunto = false;

private:
    CTipiElementi* m_parent = nullptr;
    QRgb m_colore = kColoreDefault;
    float m_larghezza = 0;
};

#endif // QLINEFEX_H
