#include "RemoveHidden/primafasevr.h"

#include "RemoveHidden/clipaggiunte.h"
#include "RemoveHidden/copiepoligonivr.h"
#include "RemoveHidden/divisionepiani.h"
#include "RemoveHidden/eventivr.h"
#include "RemoveHidden/parametrivr.h"
#include "RemoveHidden/puliziacontorni.h"
#include "RemoveHidden/raccoltavr.h"
#include "RemoveHidden/sezionivr.h"
#include "RemoveHidden/spigolicondivisi.h"
#include "RemoveHidden/statovr.h"
#include "app/mainwindow.h"

#include <QProgressBar>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace {
// The eye point of the side tests lies far out on +z, in front of every face.
constexpr double kOsservatoreZ = 9999999;
// Within this of a plane a vertex lies on it.
constexpr double kSogliaLatoOccludente = 1e-7;
// A face whose plane has a z coefficient within this projects to a line.
constexpr double kTaglioNullo = 1e-7;
// An eye distance above this puts the eye on the plane's positive side.
constexpr double kSogliaOcchio = 0.1;
// View-space planes closer than this in all four coefficients are one plane.
constexpr double kStessoPiano = 0.1;
constexpr double kScartoOpacita = 0.01;


bool facciaOpaca(const PoligonoVR& f) { return std::fabs(f.colore[3] - 1.0) < kScartoOpacita; }

bool facciaDiTaglio(const PoligonoVR& f) { return std::fabs(f.piano[2]) <= kTaglioNullo; }

// The plane's value at the eye point.
double distanzaOcchio(const double piano[4]) { return piano[2] * kOsservatoreZ + piano[3]; }

// P minus X, kept in P.
bool sottraiOccludente(PoligonoVR& p, const PoligonoVR& x)
{
    if (!clipPolygons(kClipDifference, p, x, p))
        return false;
    p.ritagliato = 1;
    return true;
}

// The clipper leaves z = 0: the depths come back from P's own plane.
void rimettiProfondita(PoligonoVR& p)
{
    const double a = p.piano[0], b = p.piano[1], c = p.piano[2], d = p.piano[3];
    for (int k = 0; k < p.numContorni; ++k) {
        ClipContour& contorno = p.contorni[k];
        for (int v = 0; v < contorno.numVertici; ++v) {
            ClipVertex& punto = contorno.vertici[v];
            punto.z = -(a * punto.x + b * punto.y + d) / c;
        }
    }
}

enum class SceltaTaglio { taglia, lascia, indecisa };

// Q in front of P or behind it, from which side of a plane the eye lies on.
SceltaTaglio sceltaDaOcchio(double distanza, bool tagliaSeDavanti)
{
    if (distanza > kSogliaOcchio)
        return tagliaSeDavanti ? SceltaTaglio::taglia : SceltaTaglio::lascia;
    if (distanza < kSogliaOcchio)
        return tagliaSeDavanti ? SceltaTaglio::lascia : SceltaTaglio::taglia;
    std::printf("Stesso piano\n");
    return SceltaTaglio::indecisa;
}

// Two faces that pierce each other: P is cut by the part of Q on the eye's side of P's
// plane, when they overlap by a noticeable area.
EsitoVR tagliaTrafitta(PoligonoVR& p, PoligonoVR& q)
{
    ClipPolygon intersezione{0, nullptr, nullptr};
    if (!clipPolygons(kClipIntersection, p, q, intersezione))
        return kEsitoFallito;
    const double area = clipPolygonArea(intersezione);
    freeClipPolygon(intersezione);
    if (getAreaMinima() > area)
        return kEsitoNo;

    PoligonoVR copia, negativa, positiva;
    initPoligonoVR(negativa);
    initPoligonoVR(positiva);
    if (!copyPoligonoVR(copia, q))
        return kEsitoFallito;
    computeBox(copia);
    const bool diviso = splitByPlane(copia, p.piano, negativa, positiva);
    freeClipPolygon(copia);
    EsitoVR esito = diviso ? kEsitoNo : kEsitoFallito;
    const double sP = distanzaOcchio(p.piano);
    if (diviso && sP != kSogliaOcchio) {
        if (sottraiOccludente(p, sP > kSogliaOcchio ? positiva : negativa)) {
            rimettiProfondita(p);
            esito = kEsitoSi;
        } else {
            esito = kEsitoFallito;
        }
    }
    freeClipPolygon(negativa);
    freeClipPolygon(positiva);
    return esito;
}

// Shows the progress when it moves (with no bar `ultimo` follows it) and lets the
// pending events through.
void mostraAvanzamento(QProgressBar* barra, int valore, int& ultimo)
{
    if (valore == (barra ? barra->value() : ultimo))
        return;
    ultimo = valore;
    if (barra)
        barra->setValue(valore);
    lasciaPassareEventiVR();
}

// Faces whose key is below `limite`, in an order sorted by that key ascending: they
// are a prefix of it.
template <class Chiave>
int32_t prefissoCrescente(const int32_t* ordine, int32_t n, double limite, Chiave chiave)
{
    if (chiave(ordine[0]) >= limite)
        return 0;
    if (chiave(ordine[n - 1]) <= limite)
        return n;
    int32_t lo = 0, hi = n - 1;
    while (chiave(ordine[hi]) > chiave(ordine[lo])) {
        const int32_t mezzo = (lo + hi) / 2;
        if (limite <= chiave(ordine[mezzo]))
            hi = mezzo;
        else
            lo = mezzo + 1;
    }
    return lo;
}

// Faces whose key is above `limite`, in an order sorted by that key descending.
template <class Chiave>
int32_t prefissoDecrescente(const int32_t* ordine, int32_t n, double limite, Chiave chiave)
{
    if (chiave(ordine[0]) <= limite)
        return 0;
    if (chiave(ordine[n - 1]) >= limite)
        return n;
    int32_t lo = 0, hi = n - 1;
    while (chiave(ordine[lo]) > chiave(ordine[hi])) {
        const int32_t mezzo = (lo + hi) / 2;
        if (chiave(ordine[mezzo]) <= limite)
            hi = mezzo;
        else
            lo = mezzo + 1;
    }
    return lo;
}

// The face's candidates in one grid: every face when it spans several cells, those of
// its cell when it lies in one.
int32_t contoGriglia(const GrigliaVR& griglia, int32_t a)
{
    const InfoCellaVR& info = griglia.info[a];
    if (info.numero > 1)
        return numPoligoniVR;
    return info.numero == 1 ? griglia.celle[info.prima].numero : 0;
}

// The five orders sorted, equal keys keeping the ascending face order.
void ordinaIndici()
{
    struct Ordine {
        int32_t* indici;
        int (*confronto)(const int32_t*, const int32_t*);
    };
    for (const Ordine& o : {Ordine{ordineMaxZ, compareMaxZ}, Ordine{ordineMinX, compareMinX},
                            Ordine{ordineMinY, compareMinY}, Ordine{ordineMaxX, compareMaxX},
                            Ordine{ordineMaxY, compareMaxY}}) {
        auto prima = [&o](int32_t i, int32_t j) { return o.confronto(&i, &j) < 0; };
        std::stable_sort(o.indici, o.indici + numPoligoniVR, prima);
    }
}

// The collection gives the orders; a face list set up without them gets 0 … n − 1.
bool preparaOrdini()
{
    for (int32_t** ordine : {&ordineMaxZ, &ordineMinX, &ordineMinY, &ordineMaxX, &ordineMaxY}) {
        if (*ordine)
            continue;
        *ordine = allocaVR<int32_t>(numPoligoniVR, "face order creation");
        if (!*ordine)
            return false;
        for (int32_t i = 0; i < numPoligoniVR; ++i)
            (*ordine)[i] = i;
    }
    return true;
}

// What the candidate loop reads of a face, in one small record. A candidate that cannot
// cut the face (transparent, edge-on, too small, or with a box that excludes it) is
// passed over as the full test would pass it over, without its record being copied.
enum TipoOccludente : uint8_t {
    kMaiOccludente,     // transparent or edge-on
    kOccludentePiccola, // opaque, but no contour reaches the minimum area: cancelled when met
    kOccludente,
};

struct OccludenteVR {
    double minX, maxX, minY, maxY, maxZ;
    int32_t faccia;
    uint8_t tipo;
};

OccludenteVR occludenteDi(int32_t i, double areaMinima)
{
    const PoligonoVR& f = poligoniVR[i];
    uint8_t tipo = kMaiOccludente;
    if (facciaOpaca(f) && !facciaDiTaglio(f)) {
        // As copyPoligonoVR and removeSmallContours would judge the face's copy.
        tipo = kOccludentePiccola;
        for (int32_t c = 0; c < f.numContorni && tipo == kOccludentePiccola; ++c) {
            if (f.contorni[c].numVertici >= 3 && clipContourArea(f.contorni[c]) >= areaMinima)
                tipo = kOccludente;
        }
    }
    return {f.minX, f.maxX, f.minY, f.maxY, f.maxZ, i, tipo};
}

// The work structures of one run, freed when the run ends however it ends.
struct LavoroPrimaFase {
    GriglieVR griglie{};
    PoligonoVR* trasparenti = nullptr;
    int32_t numTrasparenti = 0;
    // By face, and in the order of each of the five sorted orders, so that a prefix of
    // an order is read in sequence.
    OccludenteVR* occludenti = nullptr;
    OccludenteVR* perOrdine[5] = {};
    const int32_t* ordini[5] = {};

    ~LavoroPrimaFase()
    {
        freeListaPoligoniVR(trasparenti, numTrasparenti);
        liberaGrigliaVR(griglie.fine);
        liberaGrigliaVR(griglie.media);
        liberaGrigliaVR(griglie.grossa);
        std::free(occludenti);
        for (OccludenteVR* o : perOrdine)
            std::free(o);
    }

    bool preparaOccludenti()
    {
        const int32_t n = numPoligoniVR;
        const double areaMinima = getAreaMinima();
        occludenti = allocaVR<OccludenteVR>(n, "occluder list creation");
        if (!occludenti)
            return false;
        for (int32_t i = 0; i < n; ++i)
            occludenti[i] = occludenteDi(i, areaMinima);
        const int32_t* indici[5] = {ordineMaxZ, ordineMinX, ordineMinY, ordineMaxX, ordineMaxY};
        for (int k = 0; k < 5; ++k) {
            ordini[k] = indici[k];
            perOrdine[k] = allocaVR<OccludenteVR>(n, "occluder list creation");
            if (!perOrdine[k])
                return false;
            for (int32_t j = 0; j < n; ++j)
                perOrdine[k][j] = occludenti[indici[k][j]];
        }
        return true;
    }

    // The records of a candidate list that is a prefix of a sorted order, in its order;
    // null for a cell list.
    const OccludenteVR* inSequenza(const int32_t* candidati) const
    {
        for (int k = 0; k < 5; ++k) {
            if (candidati == ordini[k])
                return perOrdine[k];
        }
        return nullptr;
    }
};

bool riempiGriglie(GriglieVR& griglie)
{
    const int32_t n = numPoligoniVR;
    double minX = 1e20, maxX = -1e20, minY = 1e20, maxY = -1e20;
    for (int32_t i = 0; i < n; ++i) {
        const PoligonoVR& f = poligoniVR[i];
        minX = f.minX < minX ? f.minX : minX;
        maxX = f.maxX > maxX ? f.maxX : maxX;
        minY = f.minY < minY ? f.minY : minY;
        maxY = f.maxY > maxY ? f.maxY : maxY;
        poligoniVR[i].numCelle = 0;
    }
    const double l = std::log(double(n)) + 2;
    const struct {
        GrigliaVR& griglia;
        int32_t lato;
    } griglieLati[] = {{griglie.fine, int32_t(10 * l)}, {griglie.media, int32_t(2 * l)}, {griglie.grossa, int32_t(l)}};
    for (const auto& g : griglieLati) {
        if (!creaGrigliaVR(g.griglia, g.lato, n)
            || !fillCellGrid(n, g.griglia.celle, g.lato, minX, maxX, minY, maxY, poligoniVR, g.griglia.info))
            return false;
    }
    return true;
}

// Face B's visible part, cut by every opaque candidate in front of it; false when
// memory ran out (P then freed).
bool parteVisibile(int32_t b, const LavoroPrimaFase& lavoro, PoligonoVR& p)
{
    const double areaMinima = getAreaMinima();
    const int32_t* candidati = nullptr;
    const int32_t numero = selectCandidates(b, lavoro.griglie, candidati);
    const OccludenteVR* sequenza = numero > 0 ? lavoro.inSequenza(candidati) : nullptr;
    if (!copyPoligonoVR(p, poligoniVR[b]))
        return false;
    // P's box stays B's while it is cut.
    for (int32_t j = 0; j < numero; ++j) {
        const OccludenteVR& o = sequenza ? sequenza[j] : lavoro.occludenti[candidati[j]];
        if (o.tipo == kMaiOccludente)
            continue;
        PoligonoVR& q = poligoniVR[o.faccia];
        if (o.tipo == kOccludentePiccola) {
            q.cancellato = 1;
            continue;
        }
        // The box test clipByOccluder starts with.
        if (p.minZ > o.maxZ || o.minX > p.maxX || p.minX > o.maxX || o.minY > p.maxY || p.minY > o.maxY)
            continue;
        if (q.cancellato)
            continue;
        PoligonoVR r;
        if (!copyPoligonoVR(r, q)) {
            freeClipPolygon(p);
            return false;
        }
        const int32_t restanoR = removeSmallContours(r, areaMinima);
        const EsitoVR taglio = restanoR > 0 ? clipByOccluder(p, r) : kEsitoNo;
        freeClipPolygon(r);
        if (restanoR < 0 || taglio == kEsitoFallito) {
            freeClipPolygon(p);
            return false;
        }
        if (taglio != kEsitoSi)
            continue;
        p.cancellato = 0;
        simplifyContours(p);
        const int32_t restanoP = removeSmallContours(p, areaMinima);
        if (restanoP < 0) {
            freeClipPolygon(p);
            return false;
        }
        if (restanoP == 0) {
            poligoniVR[b].cancellato = 1;
            break;
        }
    }
    return true;
}

bool tagliaFacce(QProgressBar* barra, LavoroPrimaFase& lavoro)
{
    const int32_t n = numPoligoniVR;
    int ultimo = barra ? barra->value() : 0;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t b = n - 1 - i;
        if (poligoniVR[b].cancellato || facciaDiTaglio(poligoniVR[b]))
            continue;
        mostraAvanzamento(barra, int(i * 100.0 / n), ultimo);
        PoligonoVR p;
        if (!parteVisibile(b, lavoro, p))
            return false;
        const int32_t restano = removeSmallContours(p, getAreaMinima());
        if (restano <= 0) {
            freeClipPolygon(p);
            if (restano < 0)
                return false;
            continue;
        }
        if (facciaOpaca(p))
            poligoniVisibiliVR[numPoligoniVisibiliVR++] = p;
        else
            lavoro.trasparenti[lavoro.numTrasparenti++] = p;
    }
    for (int32_t t = 0; t < lavoro.numTrasparenti; ++t)
        poligoniVisibiliVR[numPoligoniVisibiliVR++] = lavoro.trasparenti[t];
    lavoro.numTrasparenti = 0;
    for (int32_t i = 0; i < numPoligoniVisibiliVR; ++i) {
        const PoligonoVR& f = poligoniVisibiliVR[i];
        for (int32_t c = 0; c < f.numContorni; ++c)
            for (int32_t v = 0; v < f.contorni[c].numVertici; ++v)
                f.contorni[c].vertici[v].mark = 1;
    }
    return true;
}

// Every edge two live entries of the drawing copy share loses its outline in the
// earlier one. markSharedEdges passes over pairs whose boxes lie more than its margin
// apart and changes only its first face, so the pairs are found by a sweep over the
// boxes in x instead of all n² of them, with the same result.
bool segnaSpigoliCondivisi()
{
    const int32_t n = numPoligoniDisegnoVR;
    int32_t* perX = allocaVR<int32_t>(n, "drawing copy order");
    int32_t* senzaX = allocaVR<int32_t>(n, "drawing copy order");
    if (n > 0 && (!perX || !senzaX)) {
        std::free(perX);
        std::free(senzaX);
        return false;
    }
    int32_t numPerX = 0, numSenzaX = 0;
    for (int32_t i = 0; i < n; ++i) {
        if (poligoniDisegnoVR[i].cancellato)
            continue;
        if (std::isnan(poligoniDisegnoVR[i].minX))
            senzaX[numSenzaX++] = i;
        else
            perX[numPerX++] = i;
    }
    std::stable_sort(perX, perX + numPerX,
                     [](int32_t i, int32_t j) { return poligoniDisegnoVR[i].minX < poligoniDisegnoVR[j].minX; });
    auto segna = [](int32_t i, int32_t j) {
        markSharedEdges(poligoniDisegnoVR[std::min(i, j)], poligoniDisegnoVR[std::max(i, j)], false);
    };
    for (int32_t a = 0; a < numPerX; ++a) {
        const double limite = poligoniDisegnoVR[perX[a]].maxX + kMargineSpigoli;
        for (int32_t b = a + 1; b < numPerX && !(poligoniDisegnoVR[perX[b]].minX > limite); ++b)
            segna(perX[a], perX[b]);
    }
    // A box without a usable x excludes no pair.
    for (int32_t s = 0; s < numSenzaX; ++s) {
        for (int32_t a = 0; a < numPerX; ++a)
            segna(senzaX[s], perX[a]);
        for (int32_t t = s + 1; t < numSenzaX; ++t)
            segna(senzaX[s], senzaX[t]);
    }
    std::free(perX);
    std::free(senzaX);
    return true;
}

bool eseguiPrimaFase(QProgressBar* barra)
{
    freeListaPoligoniVR(poligoniVisibiliVR, numPoligoniVisibiliVR);
    const int32_t n = numPoligoniVR;
    LavoroPrimaFase lavoro;
    poligoniVisibiliVR = allocaVR<PoligonoVR>(n, "visible list creation");
    if (n > 0 && !poligoniVisibiliVR)
        return false;
    lavoro.trasparenti = allocaVR<PoligonoVR>(n, "transparent list creation");
    if (n > 0 && !lavoro.trasparenti)
        return false;
    if (n > 0 && !preparaOrdini())
        return false;
    ordinaIndici();
    if (!riempiGriglie(lavoro.griglie) || (n > 0 && !lavoro.preparaOccludenti()) || !tagliaFacce(barra, lavoro))
        return false;
    if (numSegmentiVR > 0 && !buildSectionPolygonsVR())
        return false;
    return buildDrawingCopyVR() && segnaSpigoliCondivisi();
}
}

int32_t selectCandidates(int32_t a, const GriglieVR& griglie, const int32_t*& candidati)
{
    const int32_t n = numPoligoniVR;
    const PoligonoVR& f = poligoniVR[a];
    const int32_t fine = contoGriglia(griglie.fine, a);
    const int32_t media = contoGriglia(griglie.media, a);
    const int32_t grossa = contoGriglia(griglie.grossa, a);
    if (fine <= 1 || media <= 1 || grossa <= 1)
        return 0;

    auto campo = [](double PoligonoVR::*c) { return [c](int32_t i) { return poligoniVR[i].*c; }; };
    const struct {
        int32_t numero;
        const int32_t* lista;
    } fonti[] = {
        {prefissoDecrescente(ordineMaxZ, n, f.minZ, campo(&PoligonoVR::maxZ)), ordineMaxZ},
        {prefissoCrescente(ordineMinX, n, f.maxX, campo(&PoligonoVR::minX)), ordineMinX},
        {prefissoCrescente(ordineMinY, n, f.maxY, campo(&PoligonoVR::minY)), ordineMinY},
        {prefissoDecrescente(ordineMaxX, n, f.minX, campo(&PoligonoVR::maxX)), ordineMaxX},
        {prefissoDecrescente(ordineMaxY, n, f.minY, campo(&PoligonoVR::maxY)), ordineMaxY},
        {media, griglie.media.celle ? griglie.media.celle[griglie.media.info[a].prima].elementi : nullptr},
        {fine, griglie.fine.celle ? griglie.fine.celle[griglie.fine.info[a].prima].elementi : nullptr},
        {grossa, griglie.grossa.celle ? griglie.grossa.celle[griglie.grossa.info[a].prima].elementi : nullptr},
    };
    int32_t scelta = 0;
    for (int32_t k = 0; k < 8; ++k) {
        // A prefix of one entry holds another face unless that entry is A itself: a face
        // parallel to the drawing (maxZ = minZ) is not among the faces reaching in front
        // of its own minZ, and the one face in front of it must still cut it.
        if (k < 5 && (fonti[k].numero == 0 || (fonti[k].numero == 1 && fonti[k].lista[0] == a)))
            return 0;
        if (fonti[k].numero < fonti[scelta].numero)
            scelta = k;
    }
    candidati = fonti[scelta].lista;
    return fonti[scelta].numero;
}

int classifyAgainstPlane(const PoligonoVR& faccia, const PoligonoVR& altra, bool& nelPiano)
{
    const double* piano = altra.piano;
    bool sopra = false, sotto = false;
    for (int c = 0; c < faccia.numContorni; ++c) {
        const ClipContour& contorno = faccia.contorni[c];
        for (int k = 0; k < contorno.numVertici; ++k) {
            const ClipVertex& v = contorno.vertici[k];
            const double s = piano[0] * v.x + piano[1] * v.y + piano[2] * v.z + piano[3];
            sopra = sopra || s > kSogliaLatoOccludente;
            sotto = sotto || s < -kSogliaLatoOccludente;
        }
    }
    nelPiano = !sopra && !sotto;
    if (sopra && sotto)
        return kEntrambiLati;
    return sotto ? kLatoNegativo : kLatoPositivo;
}

EsitoVR clipByOccluder(PoligonoVR& p, PoligonoVR& q)
{
    if (p.minZ > q.maxZ || q.minX > p.maxX || p.minX > q.maxX || q.minY > p.maxY || p.minY > q.maxY)
        return kEsitoNo;
    bool stessoPiano = true;
    for (int k = 0; k < 4; ++k)
        stessoPiano = stessoPiano && std::fabs(p.pianoVista[k] - q.pianoVista[k]) < kStessoPiano;
    if (stessoPiano)
        return kEsitoNo;

    bool nelPiano = false;
    const int latoP = classifyAgainstPlane(p, q, nelPiano);
    if (nelPiano)
        return kEsitoNo;
    const double sQ = distanzaOcchio(q.piano), sP = distanzaOcchio(p.piano);
    SceltaTaglio scelta = SceltaTaglio::indecisa;
    if (latoP == kLatoPositivo) {
        scelta = sceltaDaOcchio(sQ, false);
    } else if (latoP == kLatoNegativo) {
        scelta = sceltaDaOcchio(sQ, true);
    } else {
        bool qNelPiano = false;
        const int latoQ = classifyAgainstPlane(q, p, qNelPiano);
        if (latoQ == kEntrambiLati)
            return tagliaTrafitta(p, q);
        scelta = sceltaDaOcchio(sP, latoQ != kLatoNegativo);
    }
    if (scelta == SceltaTaglio::taglia && !sottraiOccludente(p, q))
        return kEsitoFallito;
    rimettiProfondita(p);
    return scelta == SceltaTaglio::taglia ? kEsitoSi : kEsitoNo;
}

EsitoVR removeHiddenVR(MainWindow* finestra)
{
    // Started from an event this or another stage let through: that run goes on alone.
    if (eventiVRInCorso()) {
        erroreVR = kMotoreVROccupato;
        return kEsitoFallito;
    }
    const bool daFuori = !motoreVRInUso();
    if (daFuori)
        erroreVR.clear();
    UsoMotoreVR uso;
    QProgressBar* barra = finestra ? finestra->getProgressBarVR() : nullptr;
    if (barra)
        barra->setMaximum(100);
    if (numPoligoniVR == 0)
        return kEsitoSi;
    if (!richiestaFaseA) {
        modoVR = 1;
        return kEsitoNo;
    }
    const bool raccolte = !raccoltaRichiesta || collectFacesVR(finestra);
    richiestaFaseA = false;
    if (raccolte && eseguiPrimaFase(barra)) {
        modoVR = 1;
        // A refusal met while events went through is no stop of this run.
        if (daFuori)
            erroreVR.clear();
        return kEsitoNo;
    }
    // Nothing half made is left to draw.
    freeListaPoligoniVR(poligoniVisibiliVR, numPoligoniVisibiliVR);
    freeListaPoligoniVR(poligoniDisegnoVR, numPoligoniDisegnoVR);
    modoVR = 0;
    // A collection that stopped has said why; past it only memory can run out.
    if (raccolte || erroreVR.empty())
        erroreVR = kMemoriaVREsaurita;
    return kEsitoFallito;
}
