/*
 * Decides whether points, edges and face boxes coincide or meet within a tolerance. Point and
 * segment tests convert depths through one function before comparing them, and the edge search
 * applies the point test to both ends in either order. The box test takes its own margin and
 * compares the stored z directly.
 */
#include "RemoveHidden/confrontivr.h"

#include "RemoveHidden/parametrivr.h"
#include "RemoveHidden/statovr.h"

#include <cmath>

double profonditaVistaVR(double z)
{
    if (!prospetticaVR)
        return z;
    // The projection maps view depth zv to −r − t/zv; this undoes it.
    const double n = distanzaMinimaVR, f = distanzaMassimaVR;
    // With near 1 and far 3, t = 3 and r = 2: z = 1 gives 3 / −3 = −1, and z = −1 gives 3 / −1 =
    // −3.
    const double t = 2.0 * f * n / (f - n);
    const double r = (f + n) / (f - n);
    return t / (-z - r);
}

bool pointsCoincide(const ClipVertex& a, const ClipVertex& b, double tx, double ty, double tz)
{
    return std::fabs(a.x - b.x) < tx && std::fabs(a.y - b.y) < ty
           && std::fabs(profonditaVistaVR(a.z) - profonditaVistaVR(b.z)) < tz;
}

bool pointsCoincideVR(const ClipVertex& a, const ClipVertex& b)
{
    return pointsCoincide(a, b, getTolleranzaX(), getTolleranzaY(), getTolleranzaZ());
}

bool pointOnSegment(const ClipVertex& a, const ClipVertex& b, const ClipVertex& v)
{
    const double e = getTolleranzaX();
    const double ux = b.x - a.x, uy = b.y - a.y;
    const double wx = v.x - a.x, wy = v.y - a.y;
    const double l2 = ux * ux + uy * uy;
    const double d = ux * wx + uy * wy;
    // Written so that a zero-length segment (0/0) fails the test.
    if (!(e * e > wx * wx + wy * wy - d * d / l2))
        return false;
    const double l = std::sqrt(l2);
    const double s = d / l;
    // Interpolated first and converted after: under perspective the projected depth is linear
    // along the edge in x-y, the view depth is not.
    const double zi = profonditaVistaVR(a.z + (b.z - a.z) / l * s);
    const double zv = profonditaVistaVR(v.z);
    return e < s && s < l - e && std::fabs(zi - zv) < getTolleranzaZ();
}

bool boxesTouch(const PoligonoVR& p, const PoligonoVR& q, double m)
{
    // Strict comparisons: boxes exactly m apart still touch.
    return !(p.minZ - m > q.maxZ || q.minZ > m + p.maxZ || q.minX > m + p.maxX || p.minX > m + q.maxX
             || q.minY > m + p.maxY || p.minY > m + q.maxY);
}

bool findSharedEdge(const ClipVertex& p1, const ClipVertex& p2, const PoligonoVR& q, int& contorno, int& vertice)
{
    bool trovato = false;
    for (int i = 0; i < q.numContorni; ++i) {
        const ClipContour& c = q.contorni[i];
        for (int o = c.numVertici - 1; o >= 0; --o) {
            const ClipVertex& a = c.vertici[o];
            const ClipVertex& b = c.vertici[(o + 1) % c.numVertici];
            if ((pointsCoincideVR(p1, a) && pointsCoincideVR(p2, b))
                || (pointsCoincideVR(p2, a) && pointsCoincideVR(p1, b))) {
                // The scan goes on after a match, so later ones overwrite it; without a match both
                // outputs keep their incoming values.
                contorno = i;
                vertice = o;
                trovato = true;
            }
        }
    }
    return trovato;
}
