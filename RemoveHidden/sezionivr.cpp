#include "RemoveHidden/sezionivr.h"

#include "RemoveHidden/clippoligoni.h"
#include "RemoveHidden/gruppivr.h"
#include "RemoveHidden/parametrivr.h"
#include "RemoveHidden/spigolicondivisi.h"
#include "RemoveHidden/statovr.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <new>
#include <vector>

namespace sezionivr {
namespace {

constexpr float kGrigioSezione = 0.8f;
constexpr float kAlfaSezione = 0.9f;
// Segments at least this long join within this distance; shorter ones within a tenth
// of their length, so that small details do not close on themselves.
constexpr double kLunghezzaPiena = 1.0;
constexpr double kFrazioneCorta = 10.0;

double lunghezza(const SegmentoVR& s)
{
    return std::hypot(s.x2 - s.x1, s.y2 - s.y1);
}

double tolleranzaAggancio(const SegmentoVR& a, const SegmentoVR& b)
{
    const double l = std::min(lunghezza(a), lunghezza(b));
    return l >= kLunghezzaPiena ? kLunghezzaPiena : l / kFrazioneCorta;
}

double distanza(double xa, double ya, double xb, double yb)
{
    return std::hypot(xa - xb, ya - yb);
}

void rovescia(SegmentoVR& s)
{
    std::swap(s.x1, s.x2);
    std::swap(s.y1, s.y2);
}

void aggiungiAperti(const SegmentoVR* catena, int32_t numero)
{
    for (int32_t k = 0; k < numero; ++k)
        segmentiApertiVR[numSegmentiApertiVR++] = catena[k];
}

// The extent of a section polygon in x-y: the records' own box fields stay 0, as the
// section polygons are made, so the pair tests below keep their boxes here.
struct Scatola {
    double minX = std::numeric_limits<double>::infinity();
    double minY = std::numeric_limits<double>::infinity();
    double maxX = -std::numeric_limits<double>::infinity();
    double maxY = -std::numeric_limits<double>::infinity();
};

Scatola scatolaDi(const ClipPolygon& p)
{
    Scatola s;
    for (int32_t c = 0; c < p.numContorni; ++c) {
        for (int32_t v = 0; v < p.contorni[c].numVertici; ++v) {
            const ClipVertex& q = p.contorni[c].vertici[v];
            s.minX = std::min(s.minX, q.x);
            s.minY = std::min(s.minY, q.y);
            s.maxX = std::max(s.maxX, q.x);
            s.maxY = std::max(s.maxY, q.y);
        }
    }
    return s;
}

// Further apart than `margine` in x or in y.
bool lontane(const Scatola& a, const Scatola& b, double margine)
{
    return a.minX > b.maxX + margine || b.minX > a.maxX + margine || a.minY > b.maxY + margine
           || b.minY > a.maxY + margine;
}

// Within this distance two outlines can share a point or touch an edge; further apart
// the tolerant tests find nothing, so the pair is passed over without asking them.
double margineContatto()
{
    return std::max(getTolleranzaX(), getTolleranzaY()) * (1 + 1e-9);
}

bool vuoto(const ClipPolygon& p)
{
    return p.numContorni <= 0;
}

// The clipper's intersection of the two is not empty. False in `riuscito` when memory
// ran out.
bool siIncontrano(const ClipPolygon& a, const ClipPolygon& b, bool& riuscito)
{
    ClipPolygon intersezione{0, nullptr, nullptr};
    riuscito = clipPolygons(kClipIntersection, a, b, intersezione);
    const bool incontro = riuscito && !vuoto(intersezione);
    freeClipPolygon(intersezione);
    return incontro;
}

// Outlines lying inside another become its holes (their first contour), and are
// cancelled.
bool annidaSezioni()
{
    const int32_t f = numPoligoniSezioneVR;
    PoligonoVR* p = poligoniSezioneVR;
    std::vector<Scatola> scatole(f);
    for (int32_t i = 0; i < f; ++i)
        scatole[i] = scatolaDi(p[i]);
    // Whether polygon k encloses any area, asked once per shape: against a polygon
    // whose box it does not meet, what is left of k is k itself.
    enum : char { kNonNoto, kVuota, kPiena };
    std::vector<char> area(f, kNonNoto);
    for (int32_t i = 0; i < f; ++i) {
        for (int32_t k = 0; k < f; ++k) {
            if (k == i || p[k].cancellato)
                continue;
            bool dentro;
            if (lontane(scatole[k], scatole[i], 0)) {
                if (area[k] == kNonNoto) {
                    bool riuscito;
                    area[k] = siIncontrano(p[k], p[k], riuscito) ? kPiena : kVuota;
                    if (!riuscito)
                        return false;
                }
                dentro = area[k] == kVuota;
            } else {
                ClipPolygon resto{0, nullptr, nullptr};
                if (!clipPolygons(kClipDifference, p[k], p[i], resto))
                    return false;
                dentro = vuoto(resto);
                freeClipPolygon(resto);
            }
            if (!dentro)
                continue;
            p[k].cancellato = 1;
            if (p[k].numContorni > 0 && p[k].contorni[0].numVertici > 2) {
                if (!addClipContour(p[i], p[k].contorni[0], 1))
                    return false;
                area[i] = kNonNoto;
            }
        }
    }
    return true;
}

// Every vertex of one outline lying on an edge of another becomes a vertex of that
// edge too.
bool insertTouchingVerticesSections(const std::vector<Scatola>& scatole)
{
    const double margine = margineContatto();
    for (int32_t i = 0; i < numPoligoniSezioneVR; ++i) {
        if (vuoto(poligoniSezioneVR[i]))
            continue;
        for (int32_t k = 0; k < numPoligoniSezioneVR; ++k) {
            if (k == i || lontane(scatole[i], scatole[k], margine))
                continue;
            if (!insertTouchingVertices(poligoniSezioneVR[i], poligoniSezioneVR[k]))
                return false;
        }
    }
    return true;
}

bool uniteSectionPolygonsIn(std::vector<Scatola>& scatole)
{
    const int32_t f = numPoligoniSezioneVR;
    PoligonoVR* p = poligoniSezioneVR;
    freeListaPoligoniVR(sezioniVR, numSezioniVR);
    if (f <= 0)
        return true;
    sezioniVR = allocaVR<PoligonoVR>(f, "section union list creation");
    if (!sezioniVR)
        return false;

    for (int32_t i = 0; i < f; ++i)
        scatole[i] = scatolaDi(p[i]);
    if (!insertTouchingVerticesSections(scatole))
        return false;
    const double margine = margineContatto();

    // Links: outlines that overlap or share an edge.
    LegamiVR legami(f);
    for (int32_t i = 0; i < f; ++i) {
        for (int32_t j = 0; j < f; ++j) {
            if (j == i || p[i].cancellato || p[j].cancellato || lontane(scatole[i], scatole[j], margine))
                continue;
            bool riuscito;
            bool legati = siIncontrano(p[i], p[j], riuscito);
            if (!riuscito)
                return false;
            if (!legati)
                legati = bridgeSharedEdges(p[i], p[j], false) == kEsitoSi;
            if (legati)
                legami.lega(i, j);
        }
    }

    // Bridges: a spur of each outline into its neighbour next to every shared edge, so
    // that the union joins them without a seam.
    for (int32_t i = 0; i < f; ++i) {
        for (int32_t k = 0; k < f; ++k) {
            if (k == i || p[i].cancellato || p[k].cancellato || lontane(scatole[i], scatole[k], margine))
                continue;
            bool riuscito;
            const bool area = siIncontrano(p[k], p[k], riuscito);
            if (!riuscito)
                return false;
            if (!area)
                continue;
            if (bridgeSharedEdges(p[i], p[k], true) == kEsitoFallito
                || bridgeSharedEdges(p[k], p[i], true) == kEsitoFallito)
                return false;
            scatole[i] = scatolaDi(p[i]);
            scatole[k] = scatolaDi(p[k]);
        }
    }

    std::vector<char> visitati(f, 0);
    for (int32_t i = 0; i < f; ++i) {
        if (visitati[i])
            continue;
        // Counted before it is filled, so that a failure leaves it to be freed.
        PoligonoVR& voce = sezioniVR[numSezioniVR++];
        initPoligonoVR(voce);
        if (!uniteGroupVR(voce, p, legami, visitati, i))
            return false;
    }
    return true;
}

}
}

void freeSectionPolygons()
{
    freeListaPoligoniVR(poligoniSezioneVR, numPoligoniSezioneVR);
    freeListaPoligoniVR(sezioniVR, numSezioniVR);
}

void groupSegmentsByPart(SegmentoVR* segmenti, int32_t numero, int32_t idParte)
{
    int32_t p = 0;
    for (int32_t i = 0; i < numero; ++i) {
        if (segmenti[i].idParte == idParte)
            std::swap(segmenti[i], segmenti[p++]);
    }
}

bool addSectionPolygon(const SegmentoVR* catena, int32_t numero)
{
    if (numero <= 2)
        return true;
    PoligonoVR nuovo;
    initPoligonoVR(nuovo);
    nuovo.buchi = allocaVR<int32_t>(1, "section hole flag creation");
    nuovo.contorni = allocaVR<ClipContour>(1, "section contour creation");
    ClipVertex* vertici = allocaVR<ClipVertex>(numero, "section vertex creation");
    if (!nuovo.buchi || !nuovo.contorni || !vertici) {
        std::free(nuovo.buchi);
        std::free(nuovo.contorni);
        std::free(vertici);
        return false;
    }
    for (int32_t k = 0; k < numero; ++k)
        vertici[k] = {catena[k].x1, catena[k].y1, 0, 1};
    nuovo.numContorni = 1;
    nuovo.buchi[0] = 0;
    nuovo.contorni[0] = {numero, vertici};
    nuovo.colore[0] = nuovo.colore[1] = nuovo.colore[2] = sezionivr::kGrigioSezione;
    nuovo.colore[3] = sezionivr::kAlfaSezione;
    poligoniSezioneVR[numPoligoniSezioneVR++] = nuovo;
    return true;
}

bool chainSegments(SegmentoVR* s, int32_t n)
{
    using namespace sezionivr;
    if (n <= 0)
        return true;
    SegmentoVR* catena = allocaVR<SegmentoVR>(n, "section chain creation");
    if (!catena)
        return false;
    int32_t lunga = 0;
    int32_t c = n;
    // A new chain starts from the last candidate left; its part's segments go first.
    auto inizia = [&] {
        catena[0] = s[--c];
        lunga = 1;
        groupSegmentsByPart(s, c, catena[0].idParte);
    };
    inizia();
    while (c > 0) {
        const SegmentoVR& corrente = catena[lunga - 1];
        int32_t migliore = -1;
        bool rovesciato = false;
        double punteggio = 0;
        for (int32_t k = 0; k < c; ++k) {
            const SegmentoVR& candidato = s[k];
            const double tol = tolleranzaAggancio(corrente, candidato);
            const double d1 = distanza(candidato.x1, candidato.y1, corrente.x2, corrente.y2);
            const double d2 = distanza(candidato.x2, candidato.y2, corrente.x2, corrente.y2);
            const bool primo = d1 <= tol;
            if ((primo || d2 <= tol) && candidato.numPiano == corrente.numPiano) {
                const double d = primo ? d1 : d2;
                if (migliore < 0 || d < punteggio) {
                    migliore = k;
                    punteggio = d;
                    rovesciato = !primo;
                }
            }
            // The nearest continuation within the candidate's part, taken as soon as
            // that part's run ends.
            const bool fineGruppo = k == c - 1 || s[k + 1].idParte != candidato.idParte;
            if (migliore >= 0 && fineGruppo)
                break;
        }
        if (migliore < 0) {
            aggiungiAperti(catena, lunga);
            inizia();
            continue;
        }
        SegmentoVR preso = s[migliore];
        if (rovesciato)
            rovescia(preso);
        // Out of the candidates: the later ones move down and it takes the place just
        // freed at the end, so the array keeps every line.
        std::rotate(s + migliore, s + migliore + 1, s + c);
        --c;
        catena[lunga++] = preso;
        const SegmentoVR& capo = catena[0];
        const double tol = tolleranzaAggancio(capo, preso);
        const bool chiusa = lunga >= 3
                            && (distanza(preso.x1, preso.y1, capo.x1, capo.y1) <= tol
                                || distanza(preso.x2, preso.y2, capo.x1, capo.y1) <= tol);
        if (!chiusa)
            continue;
        if (!addSectionPolygon(catena, lunga)) {
            std::free(catena);
            return false;
        }
        lunga = 0;
        if (c > 0)
            inizia();
    }
    aggiungiAperti(catena, lunga);
    std::free(catena);
    return true;
}

bool uniteSectionPolygons()
{
    try {
        std::vector<sezionivr::Scatola> scatole(std::max<int32_t>(numPoligoniSezioneVR, 0));
        return sezionivr::uniteSectionPolygonsIn(scatole);
    } catch (const std::bad_alloc&) {
        clipMallocFailure("section union");
        return false;
    }
}

bool buildSectionPolygonsVR()
{
    if (numSegmentiVR <= 0)
        return true;
    freeSectionPolygons();
    numSegmentiApertiVR = 0;
    std::free(segmentiApertiVR);
    segmentiApertiVR = nullptr;
    bool riuscito = false;
    poligoniSezioneVR = allocaVR<PoligonoVR>(numSegmentiVR, "section polygon list creation");
    segmentiApertiVR = allocaVR<SegmentoVR>(numSegmentiVR, "open section line list creation");
    if (poligoniSezioneVR && segmentiApertiVR) {
        for (int32_t i = 0; i < numSegmentiVR; ++i)
            initPoligonoVR(poligoniSezioneVR[i]);
        try {
            riuscito = chainSegments(segmentiVR, numSegmentiVR) && sezionivr::annidaSezioni()
                       && uniteSectionPolygons();
        } catch (const std::bad_alloc&) {
            clipMallocFailure("section nesting");
        }
    }
    if (riuscito)
        return true;
    freeSectionPolygons();
    numSegmentiApertiVR = 0;
    std::free(segmentiApertiVR);
    segmentiApertiVR = nullptr;
    erroreVR = kMemoriaVREsaurita;
    return false;
}
