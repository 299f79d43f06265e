// Edges that two projected faces share: their outline marks, the bridge points that let
// the union of two neighbours overlap along the shared edge instead of merely touching,
// and the T-junction vertices that make such edges match end for end.
// Vertex insertions that run out of memory are reported as memoriavr.h says.
#ifndef SPIGOLICONDIVISI_H
#define SPIGOLICONDIVISI_H

#include "RemoveHidden/memoriavr.h"
#include "RemoveHidden/poligonovr.h"

// Two faces whose boxes lie further apart than this in x or y share no edge.
constexpr double kMargineSpigoli = 1.0;

// Every edge of P that Q also has loses its outline mark in P, and with `entrambi` in
// Q too. True when any edge was shared.
bool markSharedEdges(PoligonoVR& p, PoligonoVR& q, bool entrambi);

// Every edge of P that Q also has loses its outline mark in both; with `ponte`, a
// bridge point just inside Q is inserted after the edge's start in P, turning the edge
// into a thin spur into Q. kEsitoSi when any edge was shared.
EsitoVR bridgeSharedEdges(PoligonoVR& p, PoligonoVR& q, bool ponte);

// The bridge point for P's edge from vertex `da` to vertex `a` of contour j, on Q's
// side: nine tenths of the way from the edge's middle to Q's nearest outline across it,
// inside Q's contour `contornoQ` and outside P's contour j. Its z lies on P's plane.
bool findBridgePoint(const PoligonoVR& p, const PoligonoVR& q, int j, int da, int a, int contornoQ,
                     ClipVertex& punto);

// Every vertex of P's outer contours that lies inside an edge of Q's outer contours
// becomes a vertex of that edge too (mark 1). False when memory ran out.
bool insertTouchingVertices(const PoligonoVR& p, PoligonoVR& q);

#endif // SPIGOLICONDIVISI_H
