// The plane geometry the joins and fillets share: where two axis lines cross and how a
// crossing lies on each line. Distances are in double precision: a fillet's centre and
// radius come from them, and tangency must hold to the last digits.
#ifndef GEOMETRIARACCORDI_H
#define GEOMETRIARACCORDI_H

#include <QLineF>
#include <QPointF>

namespace geometriaRaccordi {

qreal distanza(QPointF a, QPointF b);
// The crossing of the two unbounded lines; false for parallel or collinear ones.
bool incrocio(const QLineF& a, const QLineF& b, QPointF& x);
// `x` lies within the extent of `l` (its box widened by a millionth of a centimetre).
bool dentro(QPointF x, const QLineF& l);
// The foot of the perpendicular from `p` on the unbounded line `l`; false for a line of
// no length.
bool piede(QPointF p, const QLineF& l, QPointF& risultato);
// The internal bisector of the angle a–x–b: from x to the point of ab that divides it in
// the ratio of the two arms.
QLineF bisettrice(QPointF x, QPointF a, QPointF b);
// A sweep in degrees taken the shorter way: beyond ±180 it turns the other way round.
qreal normalizzaAmpiezza(qreal ampiezza);

} // namespace geometriaRaccordi

#endif // GEOMETRIARACCORDI_H
