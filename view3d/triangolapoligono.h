// Triangles of one simple planar polygon whose vertices carry their own heights, by
// cutting off ears. The wall faces use it for their many small polygons, where the full
// tessellator (odd winding, crossings, holes) costs far more than the face needs; a
// polygon it cannot handle goes to the tessellator instead.
#ifndef TRIANGOLAPOLIGONO_H
#define TRIANGOLAPOLIGONO_H

#include <QList>
#include <QPolygonF>

#include <array>

#include "core/globaliunit.h"

namespace triangolapoligono {

// Index triples into the polygon, each turning as the polygon does. False (and no
// triangles) when the polygon repeats a vertex, has no plane, crosses itself or turns
// back on itself.
bool triangola(const QPolygonF& punti, const QList<double>& quote, QList<std::array<int, 3>>& triangoli);

}

#endif // TRIANGOLAPOLIGONO_H
