// A wall's plan drawing with its openings cut out, as the wall computes and keeps it:
// the pieces of wall, the visible face segments, the jamb line records and one reveal
// polygon per opening (wall coordinates).
#ifndef CONTORNOMURO_H
#define CONTORNOMURO_H

#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QPolygonF>

#include "core/ccolorlinef.h"
#include "core/globaliunit.h"

struct ContornoMuro
{
    // The jamb line records come per opening: three of the start side, then three of
    // the end side, record k of the one pairing with record k of the other.
    static constexpr int kRecordPerLato = 3;
    static constexpr int kRecordPerApertura = 2 * kRecordPerLato;

    QPainterPath percorso;
    QList<QLineF> front;
    QList<QLineF> back;
    QList<CColorLineF> linee;
    QList<QPolygonF> poligoni;
};

#endif // CONTORNOMURO_H
