/*
 * Duplicates face records with arrays of their own, so the drawing list shares no memory with the
 * list of visible faces. buildDrawingCopyVR frees the shared drawing list and refills it through
 * copyPoligonoVR, one call per visible face. A face left without usable contours is flagged in the
 * visible list as well as in the copy.
 */
#include "RemoveHidden/copiepoligonivr.h"

#include "RemoveHidden/clippoligoni.h"
#include "RemoveHidden/memoriavr.h"
#include "RemoveHidden/statovr.h"

#include <cstdlib>
#include <cstring>

namespace {
constexpr int kMinVerticiContorno = 3;
}

bool copyPoligonoVR(PoligonoVR& dest, PoligonoVR& src)
{
    // Counting first sizes both arrays exactly: contours of 4, 2 and 5 vertices need 2 entries.
    // The copying loop must apply the same test.
    int tenuti = 0;
    for (int c = 0; c < src.numContorni; ++c) {
        if (src.contorni[c].numVertici >= kMinVerticiContorno)
            ++tenuti;
    }
    initPoligonoVR(dest);
    if (tenuti == 0) {
        dest.cancellato = 1;
        src.cancellato = 1;
        return true;
    }
    // Every field but the polygon, which is rebuilt below.
    const ClipPolygon vuoto = dest;
    // This also copies the array pointers, so the empty polygon goes back at once, before dest
    // could free memory that src owns.
    dest = src;
    static_cast<ClipPolygon&>(dest) = vuoto;

    dest.buchi = allocaVR<int32_t>(tenuti, "hole flag array creation");
    dest.contorni = allocaVR<ClipContour>(tenuti, "contour creation8");
    if (!dest.buchi || !dest.contorni) {
        std::free(dest.buchi);
        std::free(dest.contorni);
        static_cast<ClipPolygon&>(dest) = vuoto;
        return false;
    }
    for (int c = 0; c < src.numContorni; ++c) {
        const ClipContour& origine = src.contorni[c];
        if (origine.numVertici < kMinVerticiContorno)
            continue;
        ClipVertex* vertici = allocaVR<ClipVertex>(origine.numVertici, "vertex creation2");
        if (!vertici) {
            freeClipPolygon(dest);
            return false;
        }
        std::memcpy(vertici, origine.vertici, sizeof(ClipVertex) * origine.numVertici);
        dest.buchi[dest.numContorni] = src.buchi[c];
        dest.contorni[dest.numContorni] = {origine.numVertici, vertici};
        // Raised only once the vertices are stored, so a failed allocation leaves only finished
        // contours counted.
        ++dest.numContorni;
    }
    return true;
}

bool buildDrawingCopyVR()
{
    freeListaPoligoniVR(poligoniDisegnoVR, numPoligoniDisegnoVR);
    if (numPoligoniVisibiliVR <= 0)
        return true;
    poligoniDisegnoVR = allocaVR<PoligonoVR>(numPoligoniVisibiliVR, "drawing list creation");
    if (!poligoniDisegnoVR)
        return false;
    for (int32_t i = 0; i < numPoligoniVisibiliVR; ++i) {
        // Counted before the copy, so a record whose copy fails is still within the list.
        numPoligoniDisegnoVR = i + 1;
        if (!copyPoligonoVR(poligoniDisegnoVR[i], poligoniVisibiliVR[i]))
            return false;
    }
    return true;
}
