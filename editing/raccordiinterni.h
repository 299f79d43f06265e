// What the fillet sources share and nobody else needs.
#ifndef RACCORDIINTERNI_H
#define RACCORDIINTERNI_H

#include <QLineF>
#include <QPointF>
#include <QString>

class CTipoArcoRec;
class CTipoSegRec;
class MainWindow;
class QGraphicsItem;

namespace raccordi {

// The preparation, with the trims of a crossing within both lines recorded (`registra`)
// or set directly on lines nobody records.
bool prepara(QPointF& ptX, CTipoSegRec* seg[2], double dist[2][2], bool ptXInterno[2], short estremoVicino[2],
             QLineF& bis, bool ammettiIntersezione, bool registra);

// What the preparation finds on two lines: the crossing x, each end's distances from it,
// whether x lies within each line, each line's end nearer x, and the bisector.
struct Preparazione {
    QPointF x;
    double dist[2][2] = {};
    bool interno[2] = {};
    short vicino[2] = {};
    QLineF bis;
};
inline bool prepara(CTipoSegRec* seg[2], bool ammettiIntersezione, bool registra, Preparazione& p)
{
    return prepara(p.x, seg, p.dist, p.interno, p.vicino, p.bis, ammettiIntersezione, registra);
}

// The automatic fillet's construction: the line that keeps its end (fisso, its end
// `estremo`), the centre z and the tangent point k on the moving line. False when a
// construction intersection fails.
struct Automatico {
    int fisso = 0;
    short estremo = 0;
    QPointF z;
    QPointF k;
};
bool costruisciAutomatico(CTipoSegRec* linee[2], QPointF x, const double dist[2][2], const bool interno[2],
                          const short vicino[2], const QLineF& bis, Automatico& risultato);

// The fillet of the given radius: centre z and the tangent points t[i] on each line.
struct ConRaggio {
    QPointF z;
    QPointF t[2];
};
bool costruisciConRaggio(CTipoSegRec* linee[2], const short vicino[2], const QLineF& bis, qreal raggio,
                         ConRaggio& risultato);

// A new arc under `padre` drawn from `inizio` through `ampiezza` degrees (a negative
// sweep turns clockwise) on the circle of scene centre `centro`. Its angles are stored
// counter-clockwise from start to end, as every arc of the plan keeps them, so that its
// grips and any rebuild of its path give back the same arc.
CTipoArcoRec* nuovoArco(QGraphicsItem* padre, MainWindow* win, QPointF centro, qreal raggio, qreal inizio,
                        qreal ampiezza);

// The angle of the direction a→b, degrees counter-clockwise on screen.
qreal angolo(QPointF a, QPointF b);

QString testo(const char* sorgente);

} // namespace raccordi

#endif // RACCORDIINTERNI_H
