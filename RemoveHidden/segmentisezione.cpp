/*
 * Collects the edges of a cut face that lie in the cutting plane and appends them to the shared
 * buffer `segmentiVR`. An edge must pass the plane test and, with a perspective camera, the
 * side-plane test before it is projected, given room and written. The camera state
 * (`angoloCampoVR`, `prospetticaVR`, `matriceProiezione`) must therefore be set before the call.
 */
#include "RemoveHidden/segmentisezione.h"

#include "RemoveHidden/memoriavr.h"
#include "RemoveHidden/parametrivr.h"
#include "RemoveHidden/statovr.h"

#include <cmath>
#include <cstdlib>

namespace {
constexpr double kGradiInRadianti = 0.017453292519943295;

// The four side planes of the view pyramid through the eye, as the projection clips by
// them; a point beyond one of them lies outside the view.
struct PianiLaterali {
    // Cosine and sine of half the field angle. At 90 degrees both are about 0.707 and a point is
    // inside when z <= -|x| and z <= -|y|, since the view looks down negative z.
    double kc, c;
    bool fuori(const ClipVertex& p) const
    {
        return -kc * p.x + c * p.z > 0 || kc * p.x + c * p.z > 0 || -kc * p.y + c * p.z > 0
               || kc * p.y + c * p.z > 0;
    }
};

// M·(x, y, z, 1) for a column vector, divided by the fourth component: x and y.
void proietta(const ClipVertex& p, double& x, double& y)
{
    const double(*m)[4] = matriceProiezione;
    const double w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
    x = (m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3]) / w;
    y = (m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3]) / w;
}

// Grows one record early: a buffer of 1000 doubles to 2000 when it holds 999. An empty one
// (capacity 0) fails the first test too and gets its initial size.
bool spazioPerSegmento()
{
    if (numSegmentiVR < maxSegmentiVR - 1)
        return true;
    const int32_t nuovoMassimo = maxSegmentiVR > 0 ? maxSegmentiVR * 2 : kSegmentiInizialiVR;
    auto* nuovi = static_cast<SegmentoVR*>(std::realloc(segmentiVR, sizeof(SegmentoVR) * nuovoMassimo));
    // A failed realloc leaves the old block valid, so pointer and capacity change only after this
    // test.
    if (!nuovi) {
        clipMallocFailure("section segment creation");
        return false;
    }
    segmentiVR = nuovi;
    maxSegmentiVR = nuovoMassimo;
    return true;
}
}

bool addSectionSegments(const PoligonoVR& face, const double piano[4])
{
    // Dividing by the normal's length makes the test a true distance, so `piano` need not be
    // normalised.
    const double l = std::sqrt(piano[0] * piano[0] + piano[1] * piano[1] + piano[2] * piano[2]);
    const double tolleranza = getTolleranzaPlanarita();
    auto nelPiano = [&](const ClipVertex& p) {
        return std::fabs(piano[0] * p.x + piano[1] * p.y + piano[2] * p.z + piano[3]) / l < tolleranza;
    };
    const double k = 1.0 / std::tan(angoloCampoVR * 0.5 * kGradiInRadianti);
    const double c = 1.0 / std::sqrt(k * k + 1.0);
    const PianiLaterali laterali{k * c, c};

    for (int j = 0; j < face.numContorni; ++j) {
        const ClipContour& contorno = face.contorni[j];
        const int m = contorno.numVertici;
        for (int i = m - 1; i >= 0; --i) {
            const ClipVertex& p = contorno.vertici[i];
            const ClipVertex& q = contorno.vertici[(i + 1) % m];
            if (!nelPiano(p) || !nelPiano(q))
                continue;
            double x1 = p.x, y1 = p.y, x2 = q.x, y2 = q.y;
            if (prospetticaVR) {
                if (laterali.fuori(p) || laterali.fuori(q))
                    continue;
                proietta(p, x1, y1);
                proietta(q, x2, y2);
            }
            if (!spazioPerSegmento())
                return false;
            SegmentoVR& s = segmentiVR[numSegmentiVR++];
            // The part and plane numbers travel with the line because chaining groups by the first
            // and joins only equal values of the second.
            s = {x1, y1, x2, y2, face.idParte, face.numPiano, {}, face.riservatoB};
            for (int n = 0; n < 4; ++n)
                s.colore[n] = face.colore[n];
        }
    }
    return true;
}
