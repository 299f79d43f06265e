/*
 * Stateless helpers that report degenerate input through a false return, leaving the caller to
 * decide what to tell the user.
 */
#include "editing/geometriaraccordi.h"

#include "core/globaliunit.h"
#include "core/xgeometriaunit.h"

#include <cmath>

namespace geometriaRaccordi {

qreal distanza(QPointF a, QPointF b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

bool incrocio(const QLineF& a, const QLineF& b, QPointF& x)
{
    return a.intersects(b, &x) != QLineF::NoIntersection && std::isfinite(x.x()) && std::isfinite(x.y());
}

bool dentro(QPointF x, const QLineF& l)
{
    return PtInternoSegDbl(x, l);
}

bool piede(QPointF p, const QLineF& l, QPointF& risultato)
{
    const QPointF d = l.p2() - l.p1();
    const qreal quadro = QPointF::dotProduct(d, d);
    if (quadro <= 0)
        return false;
    const qreal t = QPointF::dotProduct(p - l.p1(), d) / quadro;
    risultato = l.p1() + t * d;
    return true;
}

QLineF bisettrice(QPointF x, QPointF a, QPointF b)
{
    const qreal xa = distanza(x, a);
    const qreal xb = distanza(x, b);
    const qreal somma = xa + xb;
    // The nearer arm's end weighs more: with xa = 3 and xb = 1 the point lies a quarter of the way
    // from b to a.
    const QPointF d = somma > 0 ? b + (a - b) * (xb / somma) : b;
    QLineF bis(x, d);
    OrdinaSegmentoCm(bis);
    return bis;
}

qreal normalizzaAmpiezza(qreal ampiezza)
{
    // A sweep of 270 becomes -90, and -270 becomes 90; exactly 180 is left alone.
    if (std::abs(ampiezza) > kMezzoGiro)
        return -std::copysign(kGiro - std::abs(ampiezza), ampiezza);
    return ampiezza;
}

} // namespace geometriaRaccordi
