// The length and angle edits of the segment and wall pages: the new scene line of an
// element, from its old one and the end the page's end chooser names.
#ifndef LINEAMODIFICATA_H
#define LINEAMODIFICATA_H

#include <QLineF>

namespace lineaModificata {

// The rows of the end choosers; any other row moves both ends.
constexpr int kMuoviEstremo1 = 0;
constexpr int kMuoviEstremo2 = 1;

// How far end 1 moves along the line when its length `lunghezza` becomes `v`.
qreal spostamentoInizio(qreal lunghezza, qreal v, int estremo);

// The line of length `v` that keeps the end not chosen in place (both ends move by half
// the difference when both are chosen).
QLineF conLunghezza(const QLineF& linea, qreal v, int estremo);

// The line turned to the angle `a`: from end 1 towards end 2 when end 2 moves; when end 1
// moves, end 2 stays and the direction from end 2 towards end 1 takes it.
QLineF conAngolo(const QLineF& linea, qreal a, int estremo);

} // namespace lineaModificata

#endif // LINEAMODIFICATA_H
