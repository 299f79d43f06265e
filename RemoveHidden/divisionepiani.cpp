/*
 * Cuts a planar face, holes included, by a plane. clipToPlane asks sideOfPlane whether a cut is
 * needed; splitByPlane then lays a rectangle larger than the face in the face's own plane, cuts
 * that rectangle in two and subtracts each half from the face, which leaves the part on the other
 * side. Face and halves are rotated flat together before the subtraction, and the parts are
 * rotated back afterwards. The face's plane and box must be current on entry, since the rectangle
 * is built from them.
 */
#include "RemoveHidden/divisionepiani.h"

#include "RemoveHidden/clippoligoni.h"
#include "RemoveHidden/matricivr.h"
#include "RemoveHidden/memoriavr.h"
#include "RemoveHidden/statovr.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr double kEpsilonDivisione = 2.220446049250313e-16;
// Below this a plane coefficient cannot be solved for.
constexpr double kCoefficienteNullo = 1e-8;
// Below this the solved coordinate is reported as doubtful.
constexpr double kCoefficienteDubbio = 1e-7;
// A half rectangle takes at most two points from each of the rectangle's four edges.
constexpr int kMaxPuntiMeta = 8;

struct Punto {
    double x, y, z;
};

// Zero on the plane and positive on the side its normal points to. The value is a true distance
// only when the normal has unit length.
double valorePiano(const double piano[4], double x, double y, double z)
{
    return piano[0] * x + piano[1] * y + piano[2] * z + piano[3];
}

// p·M for a row vector, divided by the fourth component.
Punto perMatrice(const Punto& p, const double m[4][4])
{
    const double w = p.x * m[0][3] + p.y * m[1][3] + p.z * m[2][3] + m[3][3];
    return {(p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + m[3][0]) / w,
            (p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + m[3][1]) / w,
            (p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + m[3][2]) / w};
}

// Moves the vertices in place and leaves their marks alone. With zDaPiano the stored heights are
// ignored and z is used for every vertex, which suits a flat part whose points all share one
// height.
void trasformaVertici(PoligonoVR& face, const double m[4][4], bool zDaPiano, double z)
{
    for (int c = 0; c < face.numContorni; ++c) {
        ClipContour& contorno = face.contorni[c];
        for (int k = 0; k < contorno.numVertici; ++k) {
            ClipVertex& v = contorno.vertici[k];
            const Punto p = perMatrice({v.x, v.y, zDaPiano ? z : v.z}, m);
            v.x = p.x;
            v.y = p.y;
            v.z = p.z;
        }
    }
}

// A fresh record becomes one outer contour through the points, marks 0.
bool contornoDaPunti(PoligonoVR& record, const Punto* punti, int numero)
{
    record.buchi = allocaVR<int32_t>(1, "hole flag array creation");
    if (!record.buchi)
        return false;
    record.contorni = allocaVR<ClipContour>(1, "contour creation");
    if (!record.contorni) {
        std::free(record.buchi);
        record.buchi = nullptr;
        return false;
    }
    ClipVertex* vertici = allocaVR<ClipVertex>(numero, "vertex creation");
    // With zero points a null array is no failure: the record then holds one empty contour, and
    // sottraiMeta returns before handing it to the clipper.
    if (numero > 0 && !vertici) {
        // The pointers are cleared as well as freed because splitByPlane runs its own cleanup over
        // the same record after a failure.
        std::free(record.buchi);
        std::free(record.contorni);
        record.buchi = nullptr;
        record.contorni = nullptr;
        return false;
    }
    for (int k = 0; k < numero; ++k)
        vertici[k] = {punti[k].x, punti[k].y, punti[k].z, 0};
    record.buchi[0] = 0;
    record.contorni[0] = {numero, vertici};
    record.numContorni = 1;
    return true;
}

// Cuts the rectangle's contour by the plane into the two half rectangles' points.
void dividiRettangolo(const ClipContour& rettangolo, const double piano[4], Punto* negativi, int& numNegativi,
                      Punto* positivi, int& numPositivi)
{
    numNegativi = numPositivi = 0;
    const int n = rettangolo.numVertici;
    // Each edge contributes its start point, plus the crossing if it has one, so both halves keep
    // the rectangle's winding. Corner values of -1, -1, 1, 1 give the negative half corners 0 and
    // 1 and two crossings, and the positive half the crossing, corners 2 and 3, and the other
    // crossing.
    for (int k = 0; k < n; ++k) {
        const ClipVertex& a = rettangolo.vertici[k];
        const ClipVertex& b = rettangolo.vertici[(k + 1) % n];
        const Punto v{a.x, a.y, a.z};
        const double f = valorePiano(piano, a.x, a.y, a.z);
        const double g = valorePiano(piano, b.x, b.y, b.z);
        if (f <= -kEpsilonDivisione && g <= -kEpsilonDivisione) {
            negativi[numNegativi++] = v;
        } else if (f >= kEpsilonDivisione && g >= kEpsilonDivisione) {
            positivi[numPositivi++] = v;
        } else {
            const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
            // This equals g minus f. With f = -2 and g = 6 it is 8, so t = 2 / 8 = 0.25 and the
            // crossing lies a quarter of the way from a to b.
            const double denominatore = dx * piano[0] + dy * piano[1] + dz * piano[2];
            // An edge lying in the plane has no single crossing: its start stands for it.
            const double t = denominatore != 0 ? -f / denominatore : 0;
            if (f < -kEpsilonDivisione && g >= kEpsilonDivisione)
                negativi[numNegativi++] = v;
            else
                positivi[numPositivi++] = v;
            const Punto x{a.x + t * dx, a.y + t * dy, a.z + t * dz};
            // The crossing goes to both halves, so they meet along the cut with no gap or overlap.
            negativi[numNegativi++] = x;
            positivi[numPositivi++] = x;
        }
    }
}

// The face minus one half rectangle, into `parte`; an empty half or an empty result
// is reported with the face's number and leaves the part as it was or discarded.
bool sottraiMeta(PoligonoVR& face, const PoligonoVR& meta, int numPunti, PoligonoVR& parte, bool parteNegativa)
{
    if (numPunti == 0) {
        std::printf("Error: %i\n", face.numFaccia);
        return true;
    }
    if (!clipPolygons(kClipDifference, face, meta, parte))
        return false;
    // Nothing left after the subtraction is a valid outcome, so the part is only marked and the
    // call still succeeds; false is kept for a failed clip.
    if (parte.numContorni == 0) {
        parte.cancellato = 1;
        if (parteNegativa)
            std::printf("pol front NULL Ind:%i!\n", face.numFaccia);
        else
            std::printf("pol back NULL! Ind:%i\n", face.numFaccia);
    }
    return true;
}

// Back from the flat frame onto the face's plane, with the face's number and colour.
void rimettiInPiano(PoligonoVR& parte, const PoligonoVR& face, const double inversa[4][4], double z)
{
    if (parte.cancellato)
        return;
    // The height comes from the face's plane and not from the clipper's vertices, so the part
    // returns exactly into that plane.
    trasformaVertici(parte, inversa, true, z);
    parte.numFaccia = face.numFaccia;
    // Plane and box are set only now, from vertices that are back in their final position.
    setPlaneToPol(parte);
    computeBox(parte);
    for (int i = 0; i < 4; ++i)
        parte.colore[i] = face.colore[i];
    parte.riservatoB = face.riservatoB;
}
}

// Gives the x of the plane's point at the given z and y; note that z comes first. piano[0] must
// not be zero: a small value is reported, but the division still takes place. planeRectangle calls
// it only above kCoefficienteNullo.
double solvePlaneX(const double piano[4], double z, double y)
{
    if (std::fabs(piano[0]) < kCoefficienteDubbio)
        std::printf("Errore x=0\n");
    return -(piano[2] * z + piano[1] * y + piano[3]) / piano[0];
}

// A face that merely touches the plane within the threshold is not reported as crossing it. With
// all vertices inside the threshold, or no vertices, complanare is set and the result is
// kLatoPositivo, so callers that must treat coplanar faces apart have to look at the flag.
int sideOfPlane(const PoligonoVR& face, const double piano[4], bool& complanare)
{
    bool sotto = false, sopra = false;
    for (int c = 0; c < face.numContorni; ++c) {
        const ClipContour& contorno = face.contorni[c];
        for (int k = 0; k < contorno.numVertici; ++k) {
            const ClipVertex& v = contorno.vertici[k];
            const double s = valorePiano(piano, v.x, v.y, v.z);
            sotto = sotto || s < -kSogliaLatoPiano;
            sopra = sopra || s > kSogliaLatoPiano;
        }
    }
    complanare = !sotto && !sopra;
    if (sopra && sotto)
        return kEntrambiLati;
    return sotto ? kLatoNegativo : kLatoPositivo;
}

// Builds the four corners from the face's box widened by m on two axes and solves the plane for
// the third. For the plane (0, 0, 1, -5), a box from 0 to 2 in x and y, and m = 1, the first
// corner is (-1, 3, 5).
bool planeRectangle(PoligonoVR& face, PoligonoVR& rettangolo, double m)
{
    for (float& c : rettangolo.colore)
        c = 1.0f;
    rettangolo.riservatoB = 0;
    for (int i = 0; i < 4; ++i)
        rettangolo.piano[i] = face.piano[i];
    const double a = face.piano[0], b = face.piano[1], c = face.piano[2], d = face.piano[3];
    Punto angoli[4];
    // The axis solved for is the first of z, y and x whose coefficient is large enough to divide
    // by.
    if (std::fabs(c) > kCoefficienteNullo) {
        const double xy[4][2] = {{face.minX - m, face.maxY + m},
                                 {face.maxX + m, face.maxY + m},
                                 {face.maxX + m, face.minY - m},
                                 {face.minX - m, face.minY - m}};
        for (int k = 0; k < 4; ++k)
            angoli[k] = {xy[k][0], xy[k][1], -(a * xy[k][0] + b * xy[k][1] + d) / c};
    } else if (std::fabs(b) > kCoefficienteNullo) {
        const double xz[4][2] = {{face.minX - m, face.maxZ + m},
                                 {face.maxX + m, face.maxZ + m},
                                 {face.maxX + m, face.minZ - m},
                                 {face.minX - m, face.minZ - m}};
        for (int k = 0; k < 4; ++k) {
            if (std::fabs(b) < kCoefficienteDubbio)
                std::printf("Errore y=0\n");
            angoli[k] = {xz[k][0], -(a * xz[k][0] + c * xz[k][1] + d) / b, xz[k][1]};
        }
    } else if (std::fabs(a) > kCoefficienteNullo) {
        const double zy[4][2] = {{face.minZ - m, face.maxY + m},
                                 {face.maxZ + m, face.maxY + m},
                                 {face.maxZ + m, face.minY - m},
                                 {face.minZ - m, face.minY - m}};
        for (int k = 0; k < 4; ++k)
            angoli[k] = {solvePlaneX(face.piano, zy[k][0], zy[k][1]), zy[k][1], zy[k][0]};
    } else {
        // No plane to lay a rectangle in: the rectangle stays empty and the split stops.
        std::printf("Faccia NULLA:%i\n", face.numFaccia);
        // Returning true with an empty rectangle separates a degenerate face from a failed
        // allocation; splitByPlane recognises it by the contour count.
        face.cancellato = 1;
        return true;
    }
    return contornoDaPunti(rettangolo, angoli, 4);
}

bool splitByPlane(PoligonoVR& face, const double piano[4], PoligonoVR& negativa, PoligonoVR& positiva)
{
    PoligonoVR rettangolo, metaNegativa, metaPositiva;
    initPoligonoVR(rettangolo);
    initPoligonoVR(metaNegativa);
    initPoligonoVR(metaPositiva);
    auto libera = [&]() {
        freeClipPolygon(rettangolo);
        freeClipPolygon(metaNegativa);
        freeClipPolygon(metaPositiva);
    };
    // The margin matters because a subtraction removes only what the half covers: the rectangle
    // has to reach past the face on all sides.
    if (!planeRectangle(face, rettangolo, kMargineRettangolo))
        return false;
    if (rettangolo.numContorni == 0) {
        negativa.cancellato = 1;
        positiva.cancellato = 1;
        return true;
    }

    Punto negativi[kMaxPuntiMeta], positivi[kMaxPuntiMeta];
    int numNegativi = 0, numPositivi = 0;
    dividiRettangolo(rettangolo.contorni[0], piano, negativi, numNegativi, positivi, numPositivi);

    // Lay the face's plane parallel to x-y, where the clipper works: the face then lies
    // at z = −d.
    const double* n = face.piano;
    const double ln = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    const double normale[3] = {n[0] / ln, n[1] / ln, n[2] / ln};
    const double asseZ[3] = {0, 0, 1};
    double rotazione[4][4];
    rotationBetween(rotazione, normale, asseZ);
    // The face is rotated in place and is not rotated back, so after this its vertices no longer
    // match its plane and box. clipToPlane frees them once the split is done.
    trasformaVertici(face, rotazione, false, 0);
    for (int k = 0; k < numNegativi; ++k)
        negativi[k] = perMatrice(negativi[k], rotazione);
    for (int k = 0; k < numPositivi; ++k)
        positivi[k] = perMatrice(positivi[k], rotazione);

    // The roles cross over: taking away the negative half leaves the positive part, and the
    // reverse. The chain stops at the first step that fails.
    const bool fatto = contornoDaPunti(metaNegativa, negativi, numNegativi)
                       && contornoDaPunti(metaPositiva, positivi, numPositivi)
                       && sottraiMeta(face, metaNegativa, numNegativi, positiva, false)
                       && sottraiMeta(face, metaPositiva, numPositivi, negativa, true);
    // Released before the result is checked, so success and failure both free the rectangle and
    // its halves.
    libera();
    if (!fatto) {
        freeClipPolygon(negativa);
        freeClipPolygon(positiva);
        return false;
    }

    // The matrix is inverted in place and from here on leads from the flat frame back to space.
    invertMatrix4(rotazione);
    // With a unit normal, n·p + d = 0 puts every rotated point at height -d: the plane (0, 0, 1,
    // -5) gives z = 5.
    const double z = -face.piano[3];
    rimettiInPiano(positiva, face, rotazione, z);
    rimettiInPiano(negativa, face, rotazione, z);
    return true;
}

// Keeps the negative part of the face, in the same record. kEsitoNo means no cut was made, whether
// the face was kept whole or cancelled; kEsitoSi means it was split, even if nothing remained.
// After kEsitoFallito the face is empty and cancelled.
EsitoVR clipToPlane(PoligonoVR& face, const double piano[4])
{
    bool complanare = false;
    const int lato = sideOfPlane(face, pianoTaglio, complanare);
    // Coplanar faces end here too, since sideOfPlane reports them as positive.
    if (lato == kLatoPositivo) {
        face.cancellato = 1;
        return kEsitoNo;
    }
    if (lato == kLatoNegativo)
        return kEsitoNo;

    PoligonoVR negativa, positiva;
    initPoligonoVR(negativa);
    initPoligonoVR(positiva);
    const bool fatto = splitByPlane(face, piano, negativa, positiva);
    if (fatto) {
        // These fields must be taken before the face is reset below. Colour and riservatoB were
        // already carried over by rimettiInPiano.
        negativa.idParte = face.idParte;
        negativa.numPiano = face.numPiano;
        negativa.ritagliato = face.ritagliato;
        negativa.numFaccia = face.numFaccia;
        negativa.numCelle = face.numCelle;
        negativa.cancellato = face.cancellato;
        for (int i = 0; i < 4; ++i) {
            // Overwrites the plane set from the cut vertices, so a face cut several times keeps
            // its first plane unchanged.
            negativa.piano[i] = face.piano[i];
            negativa.pianoVista[i] = face.pianoVista[i];
        }
    }
    freeClipPolygon(face);
    initPoligonoVR(face);
    freeClipPolygon(positiva);
    // The contour count decides, not cancellato, because the copy above replaced the mark
    // sottraiMeta may have set.
    if (fatto && negativa.numContorni > 0) {
        // The arrays now belong to face, so negativa must not be freed on this path.
        face = negativa;
    } else {
        freeClipPolygon(negativa);
        face.cancellato = 1;
    }
    return fatto ? kEsitoSi : kEsitoFallito;
}
