// The polygon clipper's union of 100,000 rectangles in one call: two faces of 50,000
// rectangles each, apart from each other within a face, the second face shifted so that
// each of its rectangles overlaps one of the first. Prints the milliseconds of the
// union (aim: under 1 s) and of a difference and an intersection of the same faces.
#include "RemoveHidden/clipaggiunte.h"
#include "RemoveHidden/clippoligoni.h"

#include <QElapsedTimer>

#include <cstdio>
#include <ctime>
#include <cstdlib>

namespace {

constexpr int kColonne = 250;
constexpr int kRighe = 200; // 50,000 rectangles a face
constexpr int kRettangoli = kColonne * kRighe;

// Rectangles of 30 x 20 cm on a 50 cm pitch, from (dx, dy).
ClipPolygon faccia(double dx, double dy)
{
    ClipPolygon p{kRettangoli, static_cast<int32_t*>(std::calloc(kRettangoli, sizeof(int32_t))),
                  static_cast<ClipContour*>(std::calloc(kRettangoli, sizeof(ClipContour)))};
    if (!p.buchi || !p.contorni)
        std::exit(1);
    for (int r = 0; r < kRighe; ++r)
        for (int c = 0; c < kColonne; ++c) {
            const double x = dx + 50.0 * c, y = dy + 50.0 * r;
            auto* v = static_cast<ClipVertex*>(std::malloc(4 * sizeof(ClipVertex)));
            if (!v)
                std::exit(1);
            v[0] = {x, y, 0, 1};
            v[1] = {x + 30, y, 0, 1};
            v[2] = {x + 30, y + 20, 0, 1};
            v[3] = {x, y + 20, 0, 1};
            p.contorni[r * kColonne + c] = ClipContour{4, v};
        }
    return p;
}

void misura(const char* nome, ClipOp op, const ClipPolygon& a, const ClipPolygon& b)
{
    ClipPolygon r{0, nullptr, nullptr};
    QElapsedTimer cronometro;
    cronometro.start();
    const std::clock_t processore = std::clock();
    const bool riuscito = clipPolygons(op, a, b, r);
    const double ms = cronometro.nsecsElapsed() / 1e6;
    // The processor time too: on a busy machine the wall clock says little.
    const double msProcessore = 1000.0 * double(std::clock() - processore) / CLOCKS_PER_SEC;
    std::printf("%-13s %9.1f ms (processor %.1f ms)  %s, %d contours, area %.1f\n", nome, ms, msProcessore,
                riuscito ? "ok" : "FAILED", r.numContorni, clipPolygonArea(r));
    freeClipPolygon(r);
}

} // namespace

int main()
{
    ClipPolygon a = faccia(0, 0);
    ClipPolygon b = faccia(15, 10); // each overlaps one rectangle of a by 15 x 10
    std::printf("clipper, two faces of %d rectangles\n", kRettangoli);
    misura("union", kClipUnion, a, b);
    misura("difference", kClipDifference, a, b);
    misura("intersection", kClipIntersection, a, b);
    misura("xor", kClipXor, a, b);
    freeClipPolygon(a);
    freeClipPolygon(b);
    return 0;
}
