/*
 * Subtracts sections from faces in place, in two clipper steps: an intersection decides whether a
 * pair meets, and only then is the difference taken. A face left empty or too small is flagged and
 * freed at once, which also ends its remaining cuts. A clipper failure ends the whole pass, and
 * the faces after it stay uncut.
 */
#include "RemoveHidden/tagliosezionivr.h"

#include "RemoveHidden/clipaggiunte.h"
#include "RemoveHidden/clippoligoni.h"
#include "RemoveHidden/parametrivr.h"
#include "RemoveHidden/secondafasevr.h"

namespace {

void scarta(PoligonoVR& faccia)
{
    faccia.cancellato = 1;
    freeClipPolygon(faccia);
}

void segnaTuttiContorni(PoligonoVR& faccia)
{
    for (int32_t c = 0; c < faccia.numContorni; ++c) {
        ClipContour& contorno = faccia.contorni[c];
        for (int32_t v = 0; v < contorno.numVertici; ++v)
            contorno.vertici[v].mark = 1;
    }
}

// Face minus one section, when they overlap. False when the clipper failed.
bool taglia(PoligonoVR& faccia, const PoligonoVR& sezione)
{
    ClipPolygon comune{0, nullptr, nullptr};
    if (!clipPolygons(kClipIntersection, faccia, sezione, comune))
        return false;
    bool riuscito = true;
    if (comune.numContorni > 0) {
        // The face is operand and result at once, so the next section cuts what this one has left
        // of it.
        riuscito = clipPolygons(kClipDifference, faccia, sezione, faccia);
        if (riuscito && (faccia.numContorni == 0 || clipPolygonArea(faccia) < getAreaMinima()))
            scarta(faccia);
    }
    freeClipPolygon(comune);
    return riuscito;
}

} // namespace

bool tagliaConSezioniVR(PoligonoVR* sezioni, int32_t numSezioni, PoligonoVR* facce, int32_t numFacce)
{
    if (numFacce <= 0 || numSezioni <= 0 || !facce || !sezioni)
        return true;
    for (int32_t i = 0; i < numFacce; ++i) {
        PoligonoVR& faccia = facce[i];
        if (faccia.cancellato || !scartaVertici(faccia))
            continue;
        for (int32_t j = 0; j < numSezioni && !faccia.cancellato; ++j) {
            PoligonoVR& sezione = sezioni[j];
            if (sezione.cancellato || !scartaVertici(sezione))
                continue;
            if (!taglia(faccia, sezione))
                return false;
        }
        // Done after the last section, so that the edges made by the cuts are marked together with
        // the original ones.
        if (!faccia.cancellato && faccia.numContorni > 0)
            segnaTuttiContorni(faccia);
    }
    return true;
}
