// Edges of the engine's results compared with the edges a model must show: the run of
// the whole engine, the outlines of a face list, the cube's visible edges as the
// engine's matrices project them, and the comparison of drawn pieces with them.
#ifndef SPIGOLIVR_H
#define SPIGOLIVR_H

#include "RemoveHidden/poligonovr.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <array>
#include <cmath>

class MainWindow;

namespace removehidden {

struct Segmento2 {
    QPointF a, b;
    double lunghezza() const { return std::hypot(b.x() - a.x(), b.y() - a.y()); }
};

// The engine's whole run, both phases asked.
bool eseguiMotore(MainWindow& w);

// The edges of a face list marked as outlines, in drawing coordinates.
QList<Segmento2> contorniDisegnati(const PoligonoVR* lista, int numero);

// A world point (x, height, plan y) as the engine projects it.
QPointF proiettato(const std::array<double, 3>& p);

// The nine edges of the cube [0, lato]³ not at its corner (lato, 0, lato), projected:
// what a view from the corner above at (0, high, 0) sees.
QList<Segmento2> spigoliVisibiliCubo(double lato);

// Empty when the pieces, collinear ones joined, make up exactly the expected segments,
// each piece once: every piece lies on an expected segment, and the pieces on each
// expected one cover it end to end without overlapping. Else what differs.
QString confrontaSegmenti(const QList<Segmento2>& pezzi, const QList<Segmento2>& attesi);

}

#endif // SPIGOLIVR_H
