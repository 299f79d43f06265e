// The roto-translation the four clicks describe: the first two points give the line that
// is to land on the line of the last two. Pure, so that it can be checked alone.
#ifndef ROTOTRASLAZIONEQUATTROPUNTI_H
#define ROTOTRASLAZIONEQUATTROPUNTI_H

#include <QPointF>

struct Rototraslazione {
    QPointF centro;
    QPointF spostamento;
    qreal angolo = 0;
    qreal scala = 1;
    // False when the clicks describe no turn: the first or the second line has no length.
    bool valida = false;
};

Rototraslazione rototraslazioneDaQuattroPunti(QPointF p1, QPointF p2, QPointF p3, QPointF p4, bool scalata);

#endif // ROTOTRASLAZIONEQUATTROPUNTI_H
