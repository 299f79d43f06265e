/*
 * Cuts a simple planar polygon, one height per vertex, into triangles by ear clipping. The
 * vertices are first projected onto a coordinate plane and turned counter-clockwise, so a positive
 * cross product means a convex corner in all later steps. The outline is then tested for
 * simplicity, and ears are cut from a shrinking list of vertex indices. The triples refer to the
 * caller's own vertices, so the projection never leaves this code. On failure the output list is
 * empty.
 */
#include "view3d/triangolapoligono.h"

#include <QVector>

#include <algorithm>
#include <cmath>

namespace triangolapoligono {

namespace {

constexpr int kMinimoVertici = 3;
// Relative to the polygon's size: closer than this a point is on a line.
constexpr double kTolleranzaRelativa = 1e-9;

struct Punto {
    double u;
    double v;
};

// Twice the signed area of (a, b, c): positive when they turn counter-clockwise.
double croce(const Punto& a, const Punto& b, const Punto& c)
{
    return (b.u - a.u) * (c.v - a.v) - (b.v - a.v) * (c.u - a.u);
}

// Whether segments ab and cd meet, touching included.
bool siIncontrano(const Punto& a, const Punto& b, const Punto& c, const Punto& d, double eps)
{
    // Segments whose boxes lie apart by more than the tolerance neither cross nor touch:
    // most pairs of a polygon's edges, answered without the products below.
    if (std::max(a.u, b.u) + eps < std::min(c.u, d.u) || std::max(c.u, d.u) + eps < std::min(a.u, b.u)
        || std::max(a.v, b.v) + eps < std::min(c.v, d.v) || std::max(c.v, d.v) + eps < std::min(a.v, b.v))
        return false;
    // Each product tells on which side of one segment an end of the other lies. For (0,0)-(2,2)
    // against (0,2)-(2,0) they are 4, -4, -4 and 4: opposite signs in both pairs, so the segments
    // cross.
    const double d1 = croce(a, b, c);
    const double d2 = croce(a, b, d);
    const double d3 = croce(c, d, a);
    const double d4 = croce(c, d, b);
    if (((d1 > eps && d2 < -eps) || (d1 < -eps && d2 > eps)) && ((d3 > eps && d4 < -eps) || (d3 < -eps && d4 > eps)))
        return true;
    // An end that is nearly aligned with the other segment touches it only if it also lies within
    // that segment's extent; alignment alone would match points far along the same line.
    auto sulSegmento = [eps](const Punto& p, const Punto& q, const Punto& r, double orientamento) {
        return std::abs(orientamento) <= eps && r.u >= std::min(p.u, q.u) - eps && r.u <= std::max(p.u, q.u) + eps
               && r.v >= std::min(p.v, q.v) - eps && r.v <= std::max(p.v, q.v) + eps;
    };
    return sulSegmento(a, b, c, d1) || sulSegmento(a, b, d, d2) || sulSegmento(c, d, a, d3) || sulSegmento(c, d, b, d4);
}

// The polygon seen along the axis its plane faces most, turned counter-clockwise.
bool proietta(const QPolygonF& punti, const QList<double>& quote, QVector<Punto>& piano)
{
    const int n = int(punti.size());
    // Newell's sum over the edges gives a normal whose length is twice the area. It needs no
    // choice of three vertices, so concave corners and straight runs do no harm.
    double nx = 0, ny = 0, nz = 0;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const double xi = punti.at(i).x(), yi = punti.at(i).y(), zi = quote.at(i);
        const double xj = punti.at(j).x(), yj = punti.at(j).y(), zj = quote.at(j);
        nx += (yi - yj) * (zi + zj);
        ny += (zi - zj) * (xi + xj);
        nz += (xi - xj) * (yi + yj);
    }
    const double ax = std::abs(nx), ay = std::abs(ny), az = std::abs(nz);
    // Written as a negated comparison, so a zero normal (all vertices on one line) is refused; NaN
    // or infinite coordinates fail the finite test.
    if (!std::isfinite(ax + ay + az) || !(std::max({ax, ay, az}) > 0))
        return false;
    piano.resize(n);
    for (int i = 0; i < n; ++i) {
        const double x = punti.at(i).x(), y = punti.at(i).y(), z = quote.at(i);
        // Dropping the axis with the largest normal component keeps the projection from collapsing
        // to a line. Negating one coordinate when that component is negative makes the outline
        // counter-clockwise.
        if (az >= ax && az >= ay)
            piano[i] = {x, nz > 0 ? y : -y};
        else if (ax >= ay)
            piano[i] = {y, nx > 0 ? z : -z};
        else
            piano[i] = {z, ny > 0 ? x : -x};
    }
    return true;
}

} // namespace

bool triangola(const QPolygonF& punti, const QList<double>& quote, QList<std::array<int, 3>>& triangoli)
{
    triangoli.clear();
    const int n = int(punti.size());
    QVector<Punto> p;
    // The size tests must come first, as proietta reads a height for each vertex.
    if (n < kMinimoVertici || quote.size() < n || !proietta(punti, quote, p))
        return false;

    double minU = p.at(0).u, maxU = minU, minV = p.at(0).v, maxV = minV;
    for (const Punto& q : std::as_const(p)) {
        minU = std::min(minU, q.u);
        maxU = std::max(maxU, q.u);
        minV = std::min(minV, q.v);
        maxV = std::max(maxV, q.v);
    }
    // eps is compared with areas and epsDistanza with lengths: an extent of 10 gives 1e-7 and
    // 1e-8.
    const double misura = std::hypot(maxU - minU, maxV - minV);
    const double eps = kTolleranzaRelativa * misura * misura;
    const double epsDistanza = kTolleranzaRelativa * misura;

    // Simple: no repeated vertex, no edge meeting another but its neighbours at their
    // shared end, no edge turning straight back.
    for (int i = 0; i < n; ++i) {
        const Punto& a = p.at(i);
        const Punto& b = p.at((i + 1) % n);
        const Punto& c = p.at((i + 2) % n);
        if (std::hypot(b.u - a.u, b.v - a.v) <= epsDistanza)
            return false;
        // A straight corner has no area but a positive dot product and is allowed; a negative one
        // means the next edge runs back over this one.
        if (std::abs(croce(a, b, c)) <= eps && (b.u - a.u) * (c.u - b.u) + (b.v - a.v) * (c.v - b.v) < 0)
            return false;
        // Starting at i + 2 skips the neighbour that shares b, and the wrap test skips the one
        // that shares a.
        for (int k = i + 2; k < n; ++k) {
            if ((k + 1) % n == i)
                continue;
            if (siIncontrano(a, b, p.at(k), p.at((k + 1) % n), epsDistanza * misura))
                return false;
        }
    }

    QVector<int> resto(n);
    for (int i = 0; i < n; ++i)
        resto[i] = i;
    int k = 0;
    int tentativi = 0;
    while (resto.size() > kMinimoVertici) {
        const int m = int(resto.size());
        // tentativi counts the corners refused since the last cut, so reaching m means a whole
        // round found no ear.
        if (tentativi >= m) {
            // Only straight corners left: the rest has no area.
            double area = 0;
            for (int t = 0; t < m; ++t)
                area += croce(p.at(resto.at(0)), p.at(resto.at(t)), p.at(resto.at((t + 1) % m)));
            if (std::abs(area) <= eps * m)
                return !triangoli.isEmpty();
            triangoli.clear();
            return false;
        }
        k %= m;
        const int a = resto.at((k + m - 1) % m);
        const int b = resto.at(k);
        const int c = resto.at((k + 1) % m);
        // A reflex or straight corner is not cut; it stays in the list and may become an end of a
        // later ear.
        bool orecchio = croce(p.at(a), p.at(b), p.at(c)) > eps;
        for (int t = 0; t < m && orecchio; ++t) {
            const int q = resto.at(t);
            if (q == a || q == b || q == c)
                continue;
            // A vertex inside the candidate or on its border blocks it, since the cut would then
            // cover or touch another part of the outline.
            orecchio = !(croce(p.at(a), p.at(b), p.at(q)) >= -eps && croce(p.at(b), p.at(c), p.at(q)) >= -eps
                         && croce(p.at(c), p.at(a), p.at(q)) >= -eps);
        }
        if (!orecchio) {
            ++k;
            ++tentativi;
            continue;
        }
        triangoli.append({a, b, c});
        // After the removal k already points at c, the next corner to try; the modulo above brings
        // it back when b was last.
        resto.remove(k);
        tentativi = 0;
    }
    // The last three are added only if they have area. The list keeps the polygon's order, so each
    // triple turns as the polygon does.
    if (croce(p.at(resto.at(0)), p.at(resto.at(1)), p.at(resto.at(2))) > eps)
        triangoli.append({resto.at(0), resto.at(1), resto.at(2)});
    return !triangoli.isEmpty();
}

}
