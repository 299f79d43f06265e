/*
 * Drops redundant vertices from a face's contours in place. Order matters: cutting a spike tip
 * leaves its two coincident ends adjacent, and the doubled-point pass then reduces them to one
 * before alignment is tested.
 */
#include "RemoveHidden/puliziacontorni.h"

#include "RemoveHidden/clipaggiunte.h"
#include "RemoveHidden/confrontivr.h"

namespace {
void togliPunte(PoligonoVR& p)
{
    for (int c = 0; c < p.numContorni; ++c) {
        // Downwards, so that removing n + 1 shifts no position still to visit; when it wraps to 0,
        // vertex n moves to n − 1 and is tested again.
        for (int n = p.contorni[c].numVertici - 1; n >= 0; --n) {
            const ClipContour& contorno = p.contorni[c];
            const int m = contorno.numVertici;
            // A → B → A′ with A′ on A: B is the tip of a spike.
            if (pointsCoincideVR(contorno.vertici[n], contorno.vertici[(n + 2) % m]))
                removeClipVertex(p, c, (n + 1) % m);
        }
    }
}

void togliAllineati(PoligonoVR& p)
{
    for (int c = 0; c < p.numContorni; ++c) {
        const ClipContour& contorno = p.contorni[c];
        // With four vertices j runs 2, 1, 0 and tests the middles 3, 2, 1; vertex 0 waits until
        // after the loop.
        for (int j = contorno.numVertici - 2; j >= 0 && contorno.numVertici > 2; --j) {
            const int m = contorno.numVertici;
            if (pointOnSegment(contorno.vertici[j], contorno.vertici[(j + 2) % m], contorno.vertici[(j + 1) % m]))
                removeClipVertex(p, c, (j + 1) % m);
        }
        const int m = contorno.numVertici;
        if (m > 2 && pointOnSegment(contorno.vertici[m - 1], contorno.vertici[1], contorno.vertici[0]))
            removeClipVertex(p, c, 0);
    }
}
}

bool removeDoubledPoints(PoligonoVR& p)
{
    int corti = 0;
    for (int c = 0; c < p.numContorni; ++c) {
        for (int k = p.contorni[c].numVertici - 1; k >= 1; --k) {
            if (pointsCoincideVR(p.contorni[c].vertici[k], p.contorni[c].vertici[k - 1]))
                removeClipVertex(p, c, k - 1);
        }
        if (p.contorni[c].numVertici < 3)
            ++corti;
    }
    // Zero contours give false as well, since 0 equals 0.
    return corti != p.numContorni;
}

void simplifyContours(PoligonoVR& p)
{
    togliPunte(p);
    if (!removeDoubledPoints(p))
        return;
    togliAllineati(p);
}
