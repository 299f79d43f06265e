/*
 * Builds face records from plain point lists and reads their contours back as points, marks or
 * signed area. The constructor allocates the arrays and the destructor hands them to
 * freeClipPolygon, so a record copied out of a FacciaProva must be reset there first. The readers
 * take a valid contour index and do not check it.
 */
#include "tests/removehidden/facceprova.h"

#include "RemoveHidden/clippoligoni.h"

#include <cstdlib>

namespace removehidden {

FacciaProva::FacciaProva() { initPoligonoVR(f); }

FacciaProva::FacciaProva(const QList<Contorno3>& contorni, const QList<int>& buchi)
{
    initPoligonoVR(f);
    const int n = int(contorni.size());
    // With no contours the record stays as initPoligonoVR left it, and nothing is allocated.
    if (n == 0)
        return;
    f.buchi = static_cast<int32_t*>(std::malloc(sizeof(int32_t) * n));
    f.contorni = static_cast<ClipContour*>(std::malloc(sizeof(ClipContour) * n));
    for (int c = 0; c < n; ++c) {
        const Contorno3& punti = contorni[c];
        // An empty contour keeps its place in the list, with a null array and a count of 0.
        ClipVertex* vertici = punti.isEmpty()
                                  ? nullptr
                                  : static_cast<ClipVertex*>(std::malloc(sizeof(ClipVertex) * punti.size()));
        for (int k = 0; k < punti.size(); ++k)
            vertici[k] = {punti[k][0], punti[k][1], punti[k][2], 1};
        f.buchi[c] = c < buchi.size() ? buchi[c] : 0;
        f.contorni[c] = {int32_t(punti.size()), vertici};
    }
    f.numContorni = n;
}

FacciaProva::~FacciaProva() { freeClipPolygon(f); }

Contorno3 puntiDi(const PoligonoVR& f, int contorno)
{
    Contorno3 punti;
    const ClipContour& c = f.contorni[contorno];
    for (int k = 0; k < c.numVertici; ++k)
        punti.append({c.vertici[k].x, c.vertici[k].y, c.vertici[k].z});
    return punti;
}

QList<int> segniDi(const PoligonoVR& f, int contorno)
{
    QList<int> segni;
    const ClipContour& c = f.contorni[contorno];
    for (int k = 0; k < c.numVertici; ++k)
        segni.append(c.vertici[k].mark);
    return segni;
}

double areaConSegnoDi(const PoligonoVR& f, int contorno)
{
    const ClipContour& c = f.contorni[contorno];
    double somma = 0;
    for (int k = 0; k < c.numVertici; ++k) {
        const ClipVertex& a = c.vertici[k];
        const ClipVertex& b = c.vertici[(k + 1) % c.numVertici];
        // Shoelace sum: a counter-clockwise square of side 2 at the origin adds 0 + 4 + 4 + 0 = 8,
        // so the area is 4; clockwise gives −4.
        somma += a.x * b.y - a.y * b.x;
    }
    return somma / 2;
}

Contorno3 quadratoProva(double x0, double y0, double lato, double z)
{
    return {{x0, y0, z}, {x0 + lato, y0, z}, {x0 + lato, y0 + lato, z}, {x0, y0 + lato, z}};
}

} // namespace removehidden
