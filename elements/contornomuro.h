// A wall's plan drawing with its openings cut out, as the wall computes and keeps it:
// the pieces of wall, the visible face segments, the jamb line records and one reveal
// polygon per opening (wall coordinates); and the openings it was cut by, nearest to end 1
// first.
#ifndef CONTORNOMURO_H
#define CONTORNOMURO_H

#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QPolygonF>

#include <QColor>
#include <QVector>

#include "core/ccolorlinef.h"
#include "core/globaliunit.h"

class CTipoAperturaRec;

struct ContornoMuro
{
    // The jamb line records come per opening: three of the start side, then three of
    // the end side, record k of the one pairing with record k of the other.
    static constexpr int kRecordPerLato = 3;
    static constexpr int kRecordPerApertura = 2 * kRecordPerLato;

    // Whether record `i` of `linee` repeats the segment of an earlier record of its side,
    // as the records of a straight cut do: that segment is drawn and written once.
    static bool recordRipetuto(const QList<CColorLineF>& linee, int i)
    {
        const CColorLineF& r = linee.at(i);
        for (int j = i - i % kRecordPerLato; j < i; ++j) {
            const CColorLineF& a = linee.at(j);
            if ((a.m_p1 == r.m_p1 && a.m_p2 == r.m_p2) || (a.m_p1 == r.m_p2 && a.m_p2 == r.m_p1))
                return true;
        }
        return false;
    }

    QPainterPath percorso;
    QList<QLineF> front;
    QList<QLineF> back;
    QList<CColorLineF> linee;
    QList<QPolygonF> poligoni;
    QVector<CTipoAperturaRec*> aperture;

    // What painting draws of it, gathered at the first repaint for the faces shown then:
    // the lines of the wall's pen, the pieces of the cut as polygons (for hatching) and
    // the thin lines across the openings with their colours.
    struct Tratti {
        bool validi = false;
        quint8 facceVisibili = 0;
        QVector<QLineF> muro;
        QVector<QLineF> sottili;
        QVector<QColor> coloriSottili;
        // Where each run of thin lines of one colour ends, so that a repaint sets each
        // run's pen without comparing colours line by line.
        QVector<qsizetype> fineColori;
    };
    Tratti tratti;
    QList<QPolygonF> pezzi;
    bool pezziValidi = false;
};

#endif // CONTORNOMURO_H
