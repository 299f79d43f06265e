/*
 * Prepares face records: blank state, box, plane, transformation, and the comparisons that sort
 * faces by their boxes. Box and plane are derived from the vertices and stored, not kept in step:
 * after a transformation they still describe the old position until computed again. setPlaneToPol
 * first checks that the outline spans a plane and then has newellPlane work it out. The
 * comparisons read the shared array poligoniVR, whose boxes must be computed before sorting.
 */
#include "RemoveHidden/poligonovr.h"

#include "RemoveHidden/statovr.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {
// Below this a coordinate difference, a length or a cross product counts as zero when
// looking for three points that span the face's plane.
constexpr double kDistintoPiano = 1e-7;
// Starting value of an empty box: without vertices min stays at 1e20 and max at −1e20, and min
// above max is how fillCellGrid recognises such a face.
constexpr double kBoxVuoto = 1e20;

double lunghezza(double x, double y, double z) { return std::sqrt(x * x + y * y + z * z); }

// -1, 0 or 1 for a sort of face indices; `crescente` orders ascending.
int confronta(double differenza, bool crescente)
{
    if (differenza > 0)
        return crescente ? 1 : -1;
    if (differenza < 0)
        return crescente ? -1 : 1;
    // Equal values end here, and so does a NaN difference, which fails both tests.
    return 0;
}
}

void initPoligonoVR(PoligonoVR& face)
{
    // Overwrites the pointers without freeing them, so a record that still owns contours must be
    // freed first.
    std::memset(static_cast<void*>(&face), 0, sizeof(PoligonoVR));
    face.numContorni = 0;
    face.buchi = nullptr;
    face.contorni = nullptr;
    face.colore[3] = 1.0f;
}

void computeBox(PoligonoVR& face)
{
    face.maxX = face.maxY = face.maxZ = -kBoxVuoto;
    face.minX = face.minY = face.minZ = kBoxVuoto;
    for (int c = 0; c < face.numContorni; ++c) {
        const ClipContour& contorno = face.contorni[c];
        for (int v = 0; v < contorno.numVertici; ++v) {
            const ClipVertex& p = contorno.vertici[v];
            // fmax and fmin pass over a NaN operand, so a NaN coordinate does not spoil the box.
            face.maxX = std::fmax(face.maxX, p.x);
            face.maxY = std::fmax(face.maxY, p.y);
            face.maxZ = std::fmax(face.maxZ, p.z);
            face.minX = std::fmin(face.minX, p.x);
            face.minY = std::fmin(face.minY, p.y);
            face.minZ = std::fmin(face.minZ, p.z);
        }
    }
}

bool newellPlane(PoligonoVR& face)
{
    if (face.numContorni <= 0 || !face.contorni)
        return false;
    // Only the first contour decides the plane; the others are taken to lie in it.
    const ClipContour& contorno = face.contorni[0];
    const int n = contorno.numVertici;
    if (n <= 0)
        return false;
    double nx = 0, ny = 0, nz = 0, sx = 0, sy = 0, sz = 0;
    for (int k = 0; k < n; ++k) {
        const ClipVertex& a = contorno.vertici[k];
        const ClipVertex& b = contorno.vertici[(k + 1) % n];
        // Newell's sum gives a normal as long as twice the enclosed area. The unit square (0,0),
        // (1,0), (1,1), (0,1) at z = 5 gives (0, 0, 2), so counterclockwise seen from above points
        // to +z.
        nx += (a.y - b.y) * (a.z + b.z);
        ny += (a.z - b.z) * (a.x + b.x);
        nz += (a.x - b.x) * (a.y + b.y);
        sx += a.x;
        sy += a.y;
        sz += a.z;
    }
    const double l = lunghezza(nx, ny, nz);
    // A contour whose areas cancel out (a figure eight) has no normal: dividing by zero
    // would give a NaN plane that every later comparison silently fails.
    if (!(l > 0) || !std::isfinite(l))
        return false;
    face.piano[0] = nx / l;
    face.piano[1] = ny / l;
    face.piano[2] = nz / l;
    // Puts the plane through the mean of the vertices, which spreads the error of a slightly
    // warped face. For the square above, −(2 · 20) / (4 · 2) = −5.
    face.piano[3] = -(nx * sx + ny * sy + nz * sz) / (n * l);
    return true;
}

void setPlaneToPol(PoligonoVR& face)
{
    if (!face.contorni || face.numContorni <= 0) {
        face.cancellato = 1;
        std::printf("######xsetPlaneToPol Poligono NULLO\n");
        return;
    }
    const ClipContour& contorno = face.contorni[0];
    const int n = contorno.numVertici;
    const ClipVertex* v = contorno.vertici;
    int i = 1;
    // Looks for the first vertex apart from vertex 0, stopping at n − 2 so that at least one is
    // left for the third point.
    for (; i <= n - 2; ++i) {
        if (std::fabs(v[i].x - v[0].x) > kDistintoPiano || std::fabs(v[i].y - v[0].y) > kDistintoPiano
            || std::fabs(v[i].z - v[0].z) > kDistintoPiano)
            break;
    }
    // Reached with fewer than three vertices, or when all but the last coincide with vertex 0.
    if (i > n - 2) {
        face.cancellato = 1;
        return;
    }
    const double lu = lunghezza(v[0].x - v[i].x, v[0].y - v[i].y, v[0].z - v[i].z);
    const double ux = (v[0].x - v[i].x) / lu, uy = (v[0].y - v[i].y) / lu, uz = (v[0].z - v[i].z) / lu;
    for (int j = i + 1; j < n; ++j) {
        const double wx = v[j].x - v[i].x, wy = v[j].y - v[i].y, wz = v[j].z - v[i].z;
        const double lw = lunghezza(wx, wy, wz);
        if (lw <= kDistintoPiano)
            continue;
        // Both vectors have unit length, so the length of this product is the sine of their angle
        // and the threshold does not depend on the size of the face.
        const double cx = uy * wz / lw - uz * wy / lw;
        const double cy = uz * wx / lw - ux * wz / lw;
        const double cz = ux * wy / lw - uy * wx / lw;
        if (lunghezza(cx, cy, cz) <= kDistintoPiano)
            continue;
        // The three points only prove that a plane exists; its values come from the whole contour.
        // Success also clears an earlier discard mark.
        face.cancellato = newellPlane(face) ? 0 : 1;
        return;
    }
    face.cancellato = 1;
}

void transformPoligonoVR(PoligonoVR& face, const double m[4][4])
{
    for (int c = 0; c < face.numContorni; ++c) {
        ClipContour& contorno = face.contorni[c];
        for (int k = 0; k < contorno.numVertici; ++k) {
            ClipVertex& p = contorno.vertici[k];
            // Copies are needed because p.x is overwritten before p.y and p.z are worked out from
            // the old point.
            const double x = p.x, y = p.y, z = p.z;
            // The point is a column vector here, with the translation in the last column, so a
            // row-vector matrix as in matricivr.h must be transposed first. With a last row of 0,
            // 0, 0, 1 the divisor is 1.
            const double w = m[3][0] * x + m[3][1] * y + m[3][2] * z + m[3][3];
            p.x = (m[0][0] * x + m[0][1] * y + m[0][2] * z + m[0][3]) / w;
            p.y = (m[1][0] * x + m[1][1] * y + m[1][2] * z + m[1][3]) / w;
            p.z = (m[2][0] * x + m[2][1] * y + m[2][2] * z + m[2][3]) / w;
        }
    }
}

int compareMaxZ(const int32_t* i, const int32_t* j)
{
    // Descending: maxZ 5 against 3 gives a difference of 2 and the answer −1, so the face with the
    // greater maxZ comes first.
    return confronta(poligoniVR[*i].maxZ - poligoniVR[*j].maxZ, false);
}

int compareMinX(const int32_t* i, const int32_t* j)
{
    // Ascending, so a scan in this order can stop at the first face that begins beyond a given x.
    return confronta(poligoniVR[*i].minX - poligoniVR[*j].minX, true);
}

int compareMinY(const int32_t* i, const int32_t* j)
{
    return confronta(poligoniVR[*i].minY - poligoniVR[*j].minY, true);
}

int compareMaxX(const int32_t* i, const int32_t* j)
{
    // Descending, the counterpart of compareMinX for a scan from the far end.
    return confronta(poligoniVR[*i].maxX - poligoniVR[*j].maxX, false);
}

int compareMaxY(const int32_t* i, const int32_t* j)
{
    return confronta(poligoniVR[*i].maxY - poligoniVR[*j].maxY, false);
}
