// The hand's gestures that draw an element with the palette tool already chosen, shared
// by the paths that draw every kind and then work on it.
#ifndef GESTIUTENTE_H
#define GESTIUTENTE_H

#include <QPointF>
#include <QPolygonF>

namespace tavemtest {

class ProvaUtente;

enum class Gesto {
    // Press at the first point, drag to the second (segments, walls, circles, rectangles).
    Trascina,
    // A click at each point and a double click at the last (polylines).
    Vertici,
    // A click at each of three points (an arc through three points).
    TrePunti,
    // A click, then "Pianta" typed.
    Testo,
    // Both ends clicked, Return into the positioning, a click where the line goes.
    Quota,
};

// Draws with the current tool at `punti` (scene points), then ends the tool where a user
// leaves it, on the palette's arrow. A text keeps its cursor until a click away from it,
// at `vuoto`, ends the typing. Fails the calling test when the arrow cannot be chosen.
void disegnaConGesto(ProvaUtente& utente, Gesto gesto, const QPolygonF& punti, QPointF vuoto);

} // namespace tavemtest

#endif // GESTIUTENTE_H
