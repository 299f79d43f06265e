// The geometry of the bucket fill, without a scene: the drawing's boundary lines are
// split at every crossing, the pieces with a free end are pruned away, and the closed
// outline around a point is traced along the remaining pieces. A uniform grid keeps
// every step local, so that a plan of many thousand lines stays quick.
#ifndef CONTORNOSECCHIELLO_H
#define CONTORNOSECCHIELLO_H

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QPolygonF>

namespace contornoSecchiello {

// Ends and crossings closer than this (cm) count as one point.
constexpr qreal kTolleranza = 1.0;

// Every line split at its crossings with the others (crossings found within the
// tolerance past a line's end included); pieces shorter than the tolerance on both axes
// are dropped. Each piece runs by x ascending, or by y descending when upright, so that
// its second end is the one to the right (or above).
QList<QLineF> spezzaAgliIncroci(const QList<QLineF>& linee, qreal tolleranza = kTolleranza);

// Removes every piece with an end that meets no other piece, again and again until none
// is left: dangling lines and whatever hangs only from them.
QList<QLineF> togliEstremiLiberi(const QList<QLineF>& pezzi, qreal tolleranza = kTolleranza);

// The closed outline around `click`, starting from the second end of the piece that the
// vertical line through the click crosses nearest; closed outlines that do not hold the
// click (islands) are skipped. Empty when there is none.
QPolygonF tracciaContorno(const QList<QLineF>& pezzi, const QPointF& click, qreal tolleranza = kTolleranza);

} // namespace contornoSecchiello

#endif // CONTORNOSECCHIELLO_H
