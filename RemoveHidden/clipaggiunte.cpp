/*
 * Measures, filters and edits contours whose arrays come from malloc. Areas rest on one signed
 * sum, made absolute per contour or only after all contours are added; the filter judges each
 * contour by its own absolute area. The filter builds its replacement before freeing the old
 * arrays, and the vertex edits check their indices before touching the contour, so a refused or
 * failed call leaves the polygon as it was. The point test sees a single contour and no hole
 * flags.
 */
#include "RemoveHidden/clipaggiunte.h"

#include "RemoveHidden/clippoligoni.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Shoelace sum, positive when the contour turns counter-clockwise with y up. The square (0,0),
// (2,0), (2,2), (0,2) adds 0 + 4 + 4 + 0 = 8, hence 4.
double areaConSegno(const ClipContour& contorno)
{
    const int32_t n = contorno.numVertici;
    if (n < 1 || !contorno.vertici)
        return 0.0;
    double somma = 0.0;
    for (int32_t i = 0; i < n; ++i) {
        const ClipVertex& a = contorno.vertici[i];
        const ClipVertex& b = contorno.vertici[(i + 1) % n];
        somma += a.x * b.y - a.y * b.x;
    }
    return somma / 2.0;
}

void indiceErrato()
{
    std::fputs("Indice errato ", stdout);
    std::fflush(stdout);
}

bool contornoValido(const ClipPolygon& polygon, int32_t contour)
{
    return contour >= 0 && contour < polygon.numContorni && polygon.contorni;
}

} // namespace

double clipContourArea(const ClipContour& contour)
{
    return std::fabs(areaConSegno(contour));
}

double clipPolygonArea(const ClipPolygon& polygon)
{
    double somma = 0.0;
    for (int32_t c = 0; c < polygon.numContorni; ++c)
        somma += areaConSegno(polygon.contorni[c]);
    // The sign goes only after the sum, so opposite turns cancel: an outer contour of 16 and a
    // hole of −4 give 12.
    return std::fabs(somma);
}

int32_t removeSmallContours(ClipPolygon& polygon, int16_t& cancellato, double minimum)
{
    if (polygon.numContorni <= 0) {
        cancellato = 1;
        return 0;
    }
    int32_t restano = 0;
    for (int32_t c = 0; c < polygon.numContorni; ++c)
        if (clipContourArea(polygon.contorni[c]) >= minimum)
            ++restano;
    if (restano == 0) {
        cancellato = 1;
        return 0;
    }
    // With nothing to drop the arrays stay where they are, and no allocation can fail.
    if (restano == polygon.numContorni)
        return restano;

    // The survivors go into arrays sized once: appending them one by one would copy the
    // arrays for every contour.
    ClipPolygon nuovo{0, nullptr, nullptr};
    // At least one contour remains here, so a null from malloc means failure and not a zero-size
    // request.
    nuovo.buchi = static_cast<int32_t*>(std::malloc(size_t(restano) * sizeof(int32_t)));
    if (!nuovo.buchi) {
        clipMallocFailure("hole flag array creation");
        return -1;
    }
    nuovo.contorni = static_cast<ClipContour*>(std::malloc(size_t(restano) * sizeof(ClipContour)));
    if (!nuovo.contorni) {
        clipMallocFailure("contour creation");
        freeClipPolygon(nuovo);
        return -1;
    }
    for (int32_t c = 0; c < polygon.numContorni; ++c) {
        const ClipContour& vecchio = polygon.contorni[c];
        if (clipContourArea(vecchio) < minimum)
            continue;
        ClipContour copia{0, nullptr};
        if (vecchio.numVertici > 0 && vecchio.vertici) {
            copia.vertici = static_cast<ClipVertex*>(std::malloc(size_t(vecchio.numVertici) * sizeof(ClipVertex)));
            if (!copia.vertici) {
                clipMallocFailure("vertex creation9");
                freeClipPolygon(nuovo);
                return -1;
            }
            std::memcpy(copia.vertici, vecchio.vertici, size_t(vecchio.numVertici) * sizeof(ClipVertex));
            copia.numVertici = vecchio.numVertici;
        }
        nuovo.buchi[nuovo.numContorni] = polygon.buchi ? polygon.buchi[c] : 0;
        nuovo.contorni[nuovo.numContorni] = copia;
        // Raised only once the entry is filled: if a later vertex allocation fails,
        // freeClipPolygon walks just the entries already made.
        ++nuovo.numContorni;
    }
    // The copies own their vertices, so the old polygon is freed whole; the record assignment then
    // hands over the new arrays.
    freeClipPolygon(polygon);
    polygon = nuovo;
    return restano;
}

bool insertClipVertex(ClipPolygon& polygon, int32_t contour, int32_t position,
                      double x, double y, double z)
{
    if (!contornoValido(polygon, contour)) {
        indiceErrato();
        return false;
    }
    ClipContour& c = polygon.contorni[contour];
    const int32_t n = c.numVertici > 0 ? c.numVertici : 0;
    if (position < 0 || position > n) {
        indiceErrato();
        return false;
    }
    // When realloc fails the old block stays valid and c.vertici still owns it, so returning here
    // loses nothing.
    auto* vertici = static_cast<ClipVertex*>(std::realloc(c.vertici, size_t(n + 1) * sizeof(ClipVertex)));
    if (!vertici) {
        clipMallocFailure("vertex insertion");
        return false;
    }
    // With 4 vertices and position 1, records 1 to 3 move to 2 to 4; at position 4 nothing moves
    // and the vertex is appended.
    std::memmove(vertici + position + 1, vertici + position, size_t(n - position) * sizeof(ClipVertex));
    vertici[position] = ClipVertex{x, y, z, 1};
    c.vertici = vertici;
    c.numVertici = n + 1;
    return true;
}

bool removeClipVertex(ClipPolygon& polygon, int32_t contour, int32_t position)
{
    if (!contornoValido(polygon, contour)) {
        indiceErrato();
        return false;
    }
    ClipContour& c = polygon.contorni[contour];
    if (position < 0 || position >= c.numVertici) {
        indiceErrato();
        return false;
    }
    std::memmove(c.vertici + position, c.vertici + position + 1,
                 size_t(c.numVertici - position - 1) * sizeof(ClipVertex));
    --c.numVertici;
    return true;
}

bool pointInClipContour(const ClipContour& contour, double x, double y)
{
    const int32_t n = contour.numVertici;
    if (n <= 0 || !contour.vertici)
        return false;
    int conta = 0;
    ClipVertex p1 = contour.vertici[0];
    // Runs up to n so that the closing edge, from the last vertex back to the first, is tested
    // too.
    for (int32_t i = 1; i <= n; ++i) {
        const ClipVertex& p2 = contour.vertici[i % n];
        if (y > std::fmin(p1.y, p2.y) && y <= std::fmax(p1.y, p2.y) && x <= std::fmax(p1.x, p2.x)
            && p1.y != p2.y) {
            // Counts edges met at or to the right of x at height y. In the box from (0,0) to
            // (2,2), the point (1,1) meets only the edge x = 2: one crossing, inside.
            if (p1.x == p2.x || x <= (y - p1.y) * (p2.x - p1.x) / (p2.y - p1.y) + p1.x)
                ++conta;
        }
        p1 = p2;
    }
    return conta % 2 == 1;
}
