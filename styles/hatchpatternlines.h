// The dashes of a hatch pattern inside a polygon. Each pattern line is a family of
// parallel lines at its angle through its base point; successive lines are displaced
// by the offset vector, given along the line and then across it; the dash list
// alternates drawn lengths (positive) and gaps (negative), a zero length being a dot.
// The whole pattern is rotated by the pattern angle, scaled by the pattern scale and
// placed at the pattern base point. The lines are cut to the polygon by scan lines.
#ifndef HATCHPATTERNLINES_H
#define HATCHPATTERNLINES_H

#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <QVector>

#include "core/globaliunit.h"

class CTipoHatchRecFill;

class HatchPatternLines
{
public:
    // What a polygon's hatching is made of.
    struct Segmenti {
        QVector<QLineF> linee;
        QVector<QPointF> punti;     // the dashes of zero length
        bool oltreLimite = false;   // more than the cap: nothing was kept
        int numero() const { return int(linee.size() + punti.size()); }
    };

    // Takes the pattern of the fill as the painting passes it on: line and pattern
    // angles with their sign reversed (the plan's y axis points down), base points,
    // offsets and dashes unchanged. Damaged values are reported and left out.
    explicit HatchPatternLines(const CTipoHatchRecFill& fill);

    bool vuoto() const { return m_famiglie.isEmpty(); }

    // The dashes inside the polygon (odd-even rule, closed back to its first vertex).
    // Past maxSegmenti the result is empty and flagged: the caller tints the area.
    Segmenti segmenti(const QPolygonF& poligono, int maxSegmenti) const;

private:
    struct Famiglia {
        QPointF base;               // a point of the line of index 0
        QPointF lungo;              // unit vector along the lines
        QPointF attraverso;         // unit vector across them, toward the next line
        qreal passoLungo = 0;       // shift of each line along itself
        qreal passoAttraverso = 0;  // distance between lines; 0 for a single line
        QVector<qreal> trattini;    // empty: continuous
        qreal periodo = 0;
    };

    static void aggiungiFamiglia(const Famiglia& famiglia, const QPolygonF& poligono, int maxSegmenti,
                                 Segmenti& risultato);
    static bool aggiungiTratto(const Famiglia& famiglia, qreal ascissaOrigine, qreal da, qreal a,
                               const QPointF& inizioLinea, int maxSegmenti, Segmenti& risultato);

    QVector<Famiglia> m_famiglie;
};

#endif // HATCHPATTERNLINES_H
