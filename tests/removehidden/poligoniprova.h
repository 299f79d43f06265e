// Clipper polygons for tests: built from lists of points, owned by a guard that frees
// them, and read back as plain lists for comparison.
#ifndef POLIGONIPROVA_H
#define POLIGONIPROVA_H

#include "RemoveHidden/clippoligoni.h"

#include <QList>
#include <QPointF>

namespace poligoniprova {

using Punti = QList<QPointF>;

// Owns a polygon; also a face-like record with the flag the additions set.
struct Poligono : ClipPolygon {
    int16_t cancellato = 0;
    Poligono() : ClipPolygon{0, nullptr, nullptr} {}
    Poligono(const Poligono&) = delete;
    Poligono& operator=(const Poligono&) = delete;
    ~Poligono() { freeClipPolygon(*this); }
};

inline void aggiungi(ClipPolygon& p, const Punti& punti, int32_t buco = 0, double z = 0.0, int16_t mark = 0)
{
    QList<ClipVertex> vertici;
    for (const QPointF& q : punti)
        vertici.append(ClipVertex{q.x(), q.y(), z, mark});
    addClipContour(p, ClipContour{int32_t(vertici.size()), vertici.data()}, buco);
}

inline Punti rettangolo(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

inline Punti puntiDi(const ClipContour& c)
{
    Punti punti;
    for (int32_t i = 0; i < c.numVertici; ++i)
        punti.append({c.vertici[i].x, c.vertici[i].y});
    return punti;
}

} // namespace poligoniprova

#endif // POLIGONIPROVA_H
