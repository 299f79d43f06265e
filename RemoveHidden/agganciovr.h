// Snapping the vector view's cursor to the vertices of the drawing, and the coordinate
// read-out of the status bar. The engine's lists are scanned as they are held, in the
// order the drawing was made from; the first vertex in reach wins, not the nearest.
#ifndef AGGANCIOVR_H
#define AGGANCIOVR_H

#include <QPointF>
#include <QString>

class MainWindow;
class MyFormatter;
class QGraphicsScene;

// The vertex of the drawing within `epsAggPix` pixels of `p` (a square window, strict)
// for the held mode: its scene position into x and y, and true. False, x and y as
// they were, when none is in reach. Face vertices are left out while only the section
// is shown.
bool agganciaPuntoVR(const QPointF& p, qreal& x, qreal& y, MainWindow* win, QGraphicsScene* scena);

// The same search with the window's half side `tolleranza` in scene units: what the
// view's zoom and the user's snap radius come to.
bool agganciaPuntoVR(const QPointF& p, qreal& x, qreal& y, qreal tolleranza, bool soloSezioni);

// "x: … y: … z: … | l: … a: … | ∆x: … ∆y: …" from `ancora` to `cursore`, scene
// coordinates (y down), shown with y upwards. The angle counts counter-clockwise
// from +x, in [0, 360).
QString testoCoordinateVR(const QPointF& ancora, const QPointF& cursore, const MyFormatter& coordinate,
                          const MyFormatter& angoli, bool piediFrazionari);

#endif // AGGANCIOVR_H
