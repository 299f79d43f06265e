#include "app/lineamodificata.h"

#include <QPointF>

namespace lineaModificata {

namespace {
// The direction of a line; a line with no length is taken along x, so that it still
// gets the length asked for.
QPointF versore(const QLineF& linea)
{
    const qreal lunghezza = linea.length();
    if (!(lunghezza > 0))
        return QPointF(1, 0);
    return (linea.p2() - linea.p1()) / lunghezza;
}
} // namespace

qreal spostamentoInizio(qreal lunghezza, qreal v, int estremo)
{
    if (estremo == kMuoviEstremo1)
        return lunghezza - v;
    if (estremo == kMuoviEstremo2)
        return 0;
    return (lunghezza - v) / 2;
}

QLineF conLunghezza(const QLineF& linea, qreal v, int estremo)
{
    const QPointF u = versore(linea);
    const QPointF inizio = linea.p1() + spostamentoInizio(linea.length(), v, estremo) * u;
    return QLineF(inizio, inizio + v * u);
}

QLineF conAngolo(const QLineF& linea, qreal a, int estremo)
{
    if (estremo == kMuoviEstremo1) {
        QLineF rovescia(linea.p2(), linea.p1());
        rovescia.setAngle(a);
        return QLineF(rovescia.p2(), rovescia.p1());
    }
    QLineF girata = linea;
    girata.setAngle(a);
    return girata;
}

} // namespace lineaModificata
