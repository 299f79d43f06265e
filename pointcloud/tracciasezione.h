// The geometry of the section polylines of a cloud: the chains traced through the plan
// points of a section band, and the corner filter that keeps a chain's corners.
#ifndef TRACCIASEZIONE_H
#define TRACCIASEZIONE_H

#include "pointcloud/grigliapianta.h"

#include <QList>
#include <QPolygonF>
#include <QVector>

// The chains through `punti`. The points are ordered by x (equal x keep their order);
// the first one starts a chain; then, from the chain's end c, every remaining point
// nearer to c than `distanzaMin` is dropped for good, and the nearest of the others
// (ties to the earlier one) either extends the chain, when nearer than `distanzaMax`,
// or starts the next chain. Chains come in the order they were finished, single points
// included; points with a coordinate that is no finite number are left out.
QList<QPolygonF> tracciaCatene(QVector<QPointF> punti, double distanzaMin, double distanzaMax,
                               ScansionePunti scansione = ScansionePunti::Indicizzata);

// The corners of a chain. A last vertex within `tolleranza` of the first is dropped;
// fewer than three vertices give nothing. Each vertex, with its neighbours taken round
// the ends, goes when it lies within `tolleranza` of one of them, and stays when the
// angle between the directions to them is below `limiteB` and not above `limiteA`
// (degrees): the middle of a straight run goes, its two ends stay.
QPolygonF filtraSpigoliPoligono(const QPolygonF& polygon, double limiteA, double limiteB, double tolleranza);

#endif // TRACCIASEZIONE_H
