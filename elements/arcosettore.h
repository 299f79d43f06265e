// What the circular arc and the circular sector share beyond the curved elements: three
// grips (the fixed centre, the start and end points) that move the ends along the circle,
// and two labels (the measures, the radius).
#ifndef ARCOSETTORE_H
#define ARCOSETTORE_H

#include <QLineF>
#include <QPointF>

#include <functional>

class CTipiElementi;
class LabelGraphics;
class MainWindow;
class QGraphicsItem;
class RectHandle;

namespace arcoSettore {

enum Grip { kGripCentro = 0, kGripInizio, kGripFine, kNumeroGrip };
enum Etichetta { kEtichettaMisure = 0, kEtichettaRaggio };

// The circle an arc or a sector lies on and its two ends (degrees counter-clockwise).
struct Arco {
    QPointF centro;
    qreal raggio = 0;
    qreal inizio = 0;
    qreal fine = 0;
};

// The three grips of `item`, replacing the ones it had: the centre one fixed, in the
// origin colour.
void creaGrip(QGraphicsItem* item, QPointF centro, QPointF inizio, QPointF fine);
// An end grip placed at its end, the centre one left.
void posaGrip(RectHandle* grip, QPointF inizio, QPointF fine);
// Grip `grip` of `elemento` (its item `item`) dragged from scene point `da` to `a`,
// snapped: the centre grip selects the element; an end grip goes to the point, `prendi`
// takes `arco` with that end at the point's angle and, unless `tieniRaggio`, the radius
// reaching it; then grips and labels follow.
void trascinaGrip(CTipiElementi& elemento, QGraphicsItem* item, RectHandle* grip, QPointF da, QPointF a,
                  const Arco& arco, bool tieniRaggio, const std::function<void(const Arco&)>& prendi);

// What a label of an arc or a sector shows: the measures (`perimetro`, `area` and the two
// angles) with its top-left at `angoloMisure`, or the radius along `raggio`.
struct DatiEtichetta {
    qreal perimetro = 0, area = 0;
    qreal inizio = 0, fine = 0;
    QPointF angoloMisure;
    QLineF raggio;
};
// Sets `etichetta` of `item`; `dati` is asked only for the label of the label's kind.
// `scalaUnica` scales the label by the horizontal factor both ways.
void impostaEtichetta(LabelGraphics* etichetta, const QGraphicsItem* item, MainWindow* win, bool scalaUnica,
                      const std::function<DatiEtichetta(bool misure)>& dati);

} // namespace arcoSettore

#endif // ARCOSETTORE_H
