/*
 * Finds the edges two faces have in common, clears their outline marks and reshapes the contours
 * so that a later union joins the faces along them. An edge is known by its start vertex, whose
 * `mark` stands for the whole edge. When sections are united, `insertTouchingVertices` runs first
 * so that edges match end for end, then `bridgeSharedEdges` runs without spurs to find the
 * neighbours, and again with them to make the faces overlap.
 */
#include "RemoveHidden/spigolicondivisi.h"

#include "RemoveHidden/clipaggiunte.h"
#include "RemoveHidden/confrontivr.h"
#include "RemoveHidden/memoriavr.h"

#include <cmath>
#include <initializer_list>

namespace {
// Edges of Q nearly parallel to the probe across P's edge are not crossed.
constexpr double kParalleloPonte = 0.0001;
// Crossings closer than this to the edge's middle are the edge itself.
constexpr double kDistanzaMinimaPonte = 0.01;
// Less than 1, so that the spur stops short of the outline it points at.
constexpr double kFrazionePonte = 0.9;
// Start value for a side without a crossing. For an edge of ordinary size it throws the candidate
// point far away, where the containment test in Q turns it down.
constexpr double kNessunIncrocio = 1e20;
}

bool markSharedEdges(PoligonoVR& p, PoligonoVR& q, bool entrambi)
{
    // With a margin of 1, a P ending at x = 10 is still compared with a Q starting at 11, but not
    // with one starting at 11.5.
    if (q.minX > p.maxX + kMargineSpigoli || p.minX > q.maxX + kMargineSpigoli
        || q.minY > p.maxY + kMargineSpigoli || p.minY > q.maxY + kMargineSpigoli)
        return false;
    bool condiviso = false;
    for (int j = 0; j < p.numContorni; ++j) {
        ClipContour& c = p.contorni[j];
        for (int n = c.numVertici - 1; n >= 0; --n) {
            int i = 0, o = 0;
            if (!findSharedEdge(c.vertici[n], c.vertici[(n + 1) % c.numVertici], q, i, o))
                continue;
            c.vertici[n].mark = 0;
            // Without `entrambi` Q keeps its mark, so the edge can still be drawn once, from Q's
            // side.
            if (entrambi)
                q.contorni[i].vertici[o].mark = 0;
            condiviso = true;
        }
    }
    return condiviso;
}

bool findBridgePoint(const PoligonoVR& p, const PoligonoVR& q, int j, int da, int a, int contornoQ,
                     ClipVertex& punto)
{
    const ClipVertex& inizio = p.contorni[j].vertici[da];
    const ClipVertex& fine = p.contorni[j].vertici[a];
    const double mx = (inizio.x + fine.x) / 2, my = (inizio.y + fine.y) / 2;
    // The edge's normal, as long as the edge.
    const double vx = fine.y - inizio.y, vy = -(fine.x - inizio.x);
    double tPiu = kNessunIncrocio, tMeno = -kNessunIncrocio;
    for (int k = 0; k < q.numContorni; ++k) {
        const ClipContour& c = q.contorni[k];
        for (int e = 0; e < c.numVertici; ++e) {
            const ClipVertex& e1 = c.vertici[e];
            const ClipVertex& e2 = c.vertici[(e + 1) % c.numVertici];
            const double w = vx * (e2.y - e1.y) - vy * (e2.x - e1.x);
            if (std::fabs(w) <= kParalleloPonte)
                continue;
            // Position along the probe, in lengths of P's edge, where it meets the line through
            // Q's edge. For P's edge (0,0) to (10,0) the probe vector is (0,-10); Q's edge (0,-20)
            // to (10,-20) gives w = 100 and t = 2, so the bridge point falls at (5,-18). The
            // shared edge itself gives t = 0 and is left out by the minimum distance.
            const double t = ((my - e1.y) * (e2.x - e1.x) - (mx - e1.x) * (e2.y - e1.y)) / w;
            if (t > kDistanzaMinimaPonte && t < tPiu)
                tPiu = t;
            if (t < -kDistanzaMinimaPonte && t > tMeno)
                tMeno = t;
        }
    }
    // The direction in which contours run is not assumed: both sides of the edge are tried, and
    // the point must fall inside Q's contour and outside P's.
    for (const double t : {tPiu, tMeno}) {
        const double ox = mx + kFrazionePonte * t * vx, oy = my + kFrazionePonte * t * vy;
        if (!pointInClipContour(q.contorni[contornoQ], ox, oy)
            || pointInClipContour(p.contorni[j], ox, oy))
            continue;
        const double* piano = p.piano;
        // An edge-on face has no depth to solve for: the edge's own depth stands in.
        const double z = piano[2] != 0 ? -(piano[0] * ox + piano[1] * oy + piano[3]) / piano[2]
                                       : (inizio.z + fine.z) / 2;
        punto = {ox, oy, z, 1};
        return true;
    }
    return false;
}

// `kEsitoFallito` comes only from a failed insertion; marks cleared and spurs inserted before it
// stay.
EsitoVR bridgeSharedEdges(PoligonoVR& p, PoligonoVR& q, bool ponte)
{
    if (!boxesTouch(p, q, kMargineSpigoli) || p.numContorni <= 0)
        return kEsitoNo;
    bool condiviso = false;
    for (int j = 0; j < p.numContorni; ++j) {
        for (int n = p.contorni[j].numVertici - 1; n >= 0; --n) {
            const int m = p.contorni[j].numVertici;
            const int successivo = (n + 1) % m;
            int d = 0, e = 0;
            if (!findSharedEdge(p.contorni[j].vertici[n], p.contorni[j].vertici[successivo], q, d, e))
                continue;
            p.contorni[j].vertici[n].mark = 0;
            q.contorni[d].vertici[e].mark = 0;
            condiviso = true;
            ClipVertex punto;
            // An edge with no usable bridge point still counts as shared and has lost its marks;
            // it merely gets no spur.
            if (!ponte || !findBridgePoint(p, q, j, n, successivo, d, punto))
                continue;
            // Inserted right after the edge's start (appended for the closing edge, the
            // same place in a closed contour), so the vertices still to visit keep their
            // positions.
            if (!insertClipVertex(p, j, n + 1, punto.x, punto.y, punto.z))
                return kEsitoFallito;
        }
    }
    return condiviso ? kEsitoSi : kEsitoNo;
}

// If Q has an edge (0,0) to (10,0) and P a vertex at (4,0), Q's edge is split there, and a P edge
// ending at that vertex can then match a whole edge of Q. On failure the vertices already inserted
// remain in Q.
bool insertTouchingVertices(const PoligonoVR& p, PoligonoVR& q)
{
    for (int j = 0; j < p.numContorni; ++j) {
        if (p.buchi[j] != 0)
            continue;
        const ClipContour& c = p.contorni[j];
        for (int v = 0; v < c.numVertici; ++v) {
            const ClipVertex vertice = c.vertici[v];
            for (int k = 0; k < q.numContorni; ++k) {
                if (q.buchi[k] != 0)
                    continue;
                // Backwards, because an insertion at l + 1 shifts only the vertices after the
                // edge, which have been visited.
                for (int l = q.contorni[k].numVertici - 1; l >= 0; --l) {
                    const ClipContour& bordo = q.contorni[k];
                    if (!pointOnSegment(bordo.vertici[l], bordo.vertici[(l + 1) % bordo.numVertici], vertice))
                        continue;
                    // After the edge's start, as in bridgeSharedEdges.
                    if (!insertClipVertex(q, k, l + 1, vertice.x, vertice.y, vertice.z))
                        return false;
                }
            }
        }
    }
    return true;
}
