// The open polyline that takes a curved element's place when a stretch axis crosses it:
// a curve cannot stretch its own geometry, its outline can.
#ifndef POLIGONOSTIRATO_H
#define POLIGONOSTIRATO_H

#include <QColor>
#include <QLineF>
#include <QPolygonF>

class MainWindow;
class QAbstractGraphicsShapeItem;

namespace poligonoStirato {

// What the polyline takes from the curve beside its outline.
struct Stile {
    QColor coloreArea;
    int indexFill = 0;
    int tipoFill = 0;
};

// Makes the polyline of `contorno` (in `curva`'s coordinates) with `curva`'s parent,
// placement and pen and the fill of `stile`, stretches it across `taglio` by `a` and `b`,
// and swaps it for `curva`: one add and one delete on the window's stack (the stretch's
// entry takes both back), or the curve deleted unrecorded while undo is suspended.
void sostituisci(QAbstractGraphicsShapeItem* curva, MainWindow* win, const QPolygonF& contorno, const Stile& stile,
                 QLineF taglio, qreal a, qreal b);

}

#endif // POLIGONOSTIRATO_H
