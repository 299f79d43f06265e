// The clip itself runs on the integer polygon clipper of libpolyclipping: the doubles are
// scaled by a power of two chosen per call, so the largest coordinate of the two inputs
// lands just under 2^60 (the library's full range works with 128-bit products there).
// Scaling by a power of two is exact, and the grid the results are rounded to is 2^-60
// of the largest coordinate, finer than a double's own step at that size.
#include "RemoveHidden/clippoligoni.h"

#include <polyclipping/clipper.hpp>

#include <algorithm>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <vector>

namespace {

// malloc that names the step when it fails; zero bytes allocate nothing and succeed.
template <class T>
bool riserva(T*& puntatore, size_t quanti, const char* passo)
{
    puntatore = nullptr;
    if (quanti == 0)
        return true;
    puntatore = static_cast<T*>(std::malloc(quanti * sizeof(T)));
    if (!puntatore) {
        clipMallocFailure(passo);
        return false;
    }
    return true;
}

bool vuoto(const ClipPolygon& p)
{
    return p.numContorni <= 0;
}

// The scale exponent that brings the largest coordinate just under 2^60; false when a
// coordinate is not finite.
bool esponenteScala(const ClipPolygon* poligoni[2], int& esponente)
{
    double massimo = 0.0;
    for (int k = 0; k < 2; ++k) {
        const ClipPolygon& p = *poligoni[k];
        for (int32_t c = 0; c < p.numContorni; ++c) {
            const ClipContour& contorno = p.contorni[c];
            if (!contorno.vertici)
                continue;
            for (int32_t v = 0; v < contorno.numVertici; ++v) {
                const double x = contorno.vertici[v].x;
                const double y = contorno.vertici[v].y;
                if (!std::isfinite(x) || !std::isfinite(y))
                    return false;
                massimo = std::fmax(massimo, std::fmax(std::fabs(x), std::fabs(y)));
            }
        }
    }
    int e = 0;
    if (massimo > 0.0)
        std::frexp(massimo, &e); // massimo < 2^e
    esponente = 60 - e;
    return true;
}

// Doubles to the integer grid and back by a power of two: exact either way.
struct Scala {
    int esponente;
    double avanti, indietro;
    explicit Scala(int e) : esponente(e), avanti(std::ldexp(1.0, e)), indietro(std::ldexp(1.0, -e)) {}
    bool diretta() const { return esponente > -1000 && esponente < 1000; }
    ClipperLib::cInt intero(double v) const
    {
        return ClipperLib::cInt(std::llround(diretta() ? v * avanti : std::ldexp(v, esponente)));
    }
    double reale(ClipperLib::cInt v) const
    {
        return diretta() ? double(v) * indietro : std::ldexp(double(v), -esponente);
    }
};

// One input contour on the integer grid: its points in the shared array, its box and the
// input it comes from.
struct ContornoIntero {
    size_t primo, numero;
    ClipperLib::cInt x0, y0, x1, y1;
    bool soggetto;
};

void aggiungiContorni(const ClipPolygon& p, bool soggetto, const Scala& scala,
                      std::vector<ContornoIntero>& contorni, ClipperLib::Path& punti)
{
    for (int32_t c = 0; c < p.numContorni; ++c) {
        const ClipContour& contorno = p.contorni[c];
        if (contorno.numVertici < 3 || !contorno.vertici)
            continue;
        ContornoIntero intero{punti.size(), size_t(contorno.numVertici), 0, 0, 0, 0, soggetto};
        for (int32_t v = 0; v < contorno.numVertici; ++v)
            punti.emplace_back(scala.intero(contorno.vertici[v].x), scala.intero(contorno.vertici[v].y));
        intero.x0 = intero.x1 = punti[intero.primo].X;
        intero.y0 = intero.y1 = punti[intero.primo].Y;
        for (size_t v = intero.primo; v < punti.size(); ++v) {
            intero.x0 = std::min(intero.x0, punti[v].X);
            intero.x1 = std::max(intero.x1, punti[v].X);
            intero.y0 = std::min(intero.y0, punti[v].Y);
            intero.y1 = std::max(intero.y1, punti[v].Y);
        }
        contorni.push_back(intero);
    }
}

int radice(std::vector<int>& padre, int i)
{
    while (padre[size_t(i)] != i)
        i = padre[size_t(i)] = padre[size_t(padre[size_t(i)])];
    return i;
}

bool siToccano(const ContornoIntero& a, const ContornoIntero& b)
{
    return a.x0 <= b.x1 && a.x1 >= b.x0 && a.y0 <= b.y1 && a.y1 >= b.y0;
}

// Groups of contours whose boxes overlap or touch, directly or through others. Contours
// of different groups cover parts of the plane apart from each other, so under the
// even-odd rule each group is clipped on its own and the results put together are the
// clip of the whole: one clip of many contours costs far more than many small ones.
// The boxes are filed in a grid of cells about the size of the average box; only boxes
// sharing a cell are compared (boxes that touch share the cell of the common side), and
// the few boxes spanning many cells are compared with every other. Where the comparisons
// grow out of proportion everything stays one group. Result: the group of each contour
// and the number of groups.
int gruppi(const std::vector<ContornoIntero>& contorni, std::vector<int>& gruppoDi)
{
    const int n = int(contorni.size());
    gruppoDi.assign(size_t(n), 0);
    if (n < 2)
        return n;
    ClipperLib::cInt x0 = contorni[0].x0, y0 = contorni[0].y0, x1 = contorni[0].x1, y1 = contorni[0].y1;
    double larghezze = 0.0, altezze = 0.0;
    for (const ContornoIntero& c : contorni) {
        x0 = std::min(x0, c.x0);
        y0 = std::min(y0, c.y0);
        x1 = std::max(x1, c.x1);
        y1 = std::max(y1, c.y1);
        larghezze += double(c.x1 - c.x0);
        altezze += double(c.y1 - c.y0);
    }
    const double campoX = double(x1 - x0), campoY = double(y1 - y0);
    const double limite = 2.0 * std::sqrt(double(n)) + 1.0; // cells a side, at most
    const double latoX = std::max({larghezze / n, campoX / limite, 1.0});
    const double latoY = std::max({altezze / n, campoY / limite, 1.0});
    const size_t colonne = size_t(campoX / latoX) + 1, righe = size_t(campoY / latoY) + 1;
    const auto colonna = [&](ClipperLib::cInt x) { return std::min(colonne - 1, size_t(double(x - x0) / latoX)); };
    const auto riga = [&](ClipperLib::cInt y) { return std::min(righe - 1, size_t(double(y - y0) / latoY)); };

    const double budget = 200.0 * n + 1e7;
    double confronti = 0.0;
    std::vector<int> padre(static_cast<size_t>(n)), grandi;
    std::vector<std::pair<size_t, int>> voci; // (cell, contour)
    voci.reserve(4 * size_t(n));
    for (int i = 0; i < n; ++i) {
        padre[size_t(i)] = i;
        const ContornoIntero& c = contorni[size_t(i)];
        const size_t ca = colonna(c.x0), cb = colonna(c.x1), ra = riga(c.y0), rb = riga(c.y1);
        if ((cb - ca + 1) * (rb - ra + 1) > 64) {
            grandi.push_back(i);
            continue;
        }
        for (size_t r = ra; r <= rb; ++r)
            for (size_t k = ca; k <= cb; ++k)
                voci.emplace_back(r * colonne + k, i);
    }
    const auto unisci = [&](int a, int b) { padre[size_t(radice(padre, a))] = radice(padre, b); };
    confronti += double(grandi.size()) * n;
    if (confronti > budget)
        return 1;
    for (int g : grandi)
        for (int i = 0; i < n; ++i)
            if (i != g && siToccano(contorni[size_t(g)], contorni[size_t(i)]))
                unisci(g, i);
    std::sort(voci.begin(), voci.end());
    for (size_t a = 0; a < voci.size();) {
        size_t b = a;
        while (b < voci.size() && voci[b].first == voci[a].first)
            ++b;
        confronti += double(b - a) * double(b - a - 1) / 2.0;
        if (confronti > budget) {
            gruppoDi.assign(size_t(n), 0);
            return 1;
        }
        for (size_t i = a; i < b; ++i)
            for (size_t j = i + 1; j < b; ++j)
                if (siToccano(contorni[size_t(voci[i].second)], contorni[size_t(voci[j].second)]))
                    unisci(voci[i].second, voci[j].second);
        a = b;
    }
    std::vector<int> numeroDi(size_t(n), -1);
    int numero = 0;
    for (int i = 0; i < n; ++i) {
        int& g = numeroDi[size_t(radice(padre, i))];
        if (g < 0)
            g = numero++;
        gruppoDi[size_t(i)] = g;
    }
    return numero;
}

ClipperLib::ClipType tipoLibreria(ClipOp op)
{
    switch (op) {
    case kClipDifference: return ClipperLib::ctDifference;
    case kClipIntersection: return ClipperLib::ctIntersection;
    case kClipXor: return ClipperLib::ctXor;
    case kClipUnion: break;
    }
    return ClipperLib::ctUnion;
}

// The library's contours as a polygon of our own; false (nothing kept) when memory runs out.
bool daPercorsi(const ClipperLib::Paths& contorni, const Scala& scala, ClipPolygon& fuori)
{
    fuori = ClipPolygon{0, nullptr, nullptr};
    size_t numero = 0;
    for (const ClipperLib::Path& percorso : contorni)
        if (percorso.size() >= 3)
            ++numero;
    ClipPolygon nuovo{0, nullptr, nullptr};
    if (!riserva(nuovo.buchi, numero, "hole flag table creation")
        || !riserva(nuovo.contorni, numero, "contour creation")) {
        freeClipPolygon(nuovo);
        return false;
    }
    for (const ClipperLib::Path& percorso : contorni) {
        if (percorso.size() < 3)
            continue;
        ClipContour& contorno = nuovo.contorni[nuovo.numContorni];
        if (!riserva(contorno.vertici, percorso.size(), "vertex creation7")) {
            freeClipPolygon(nuovo);
            return false;
        }
        contorno.numVertici = int32_t(percorso.size());
        for (size_t v = 0; v < percorso.size(); ++v)
            contorno.vertici[v] = ClipVertex{scala.reale(percorso[v].X), scala.reale(percorso[v].Y), 0.0, 0};
        // Outer contours come out with a positive turn, holes with a negative one.
        nuovo.buchi[nuovo.numContorni] = ClipperLib::Orientation(percorso) ? 0 : 1;
        ++nuovo.numContorni;
    }
    fuori = nuovo;
    return true;
}

} // namespace

bool clipPolygons(ClipOp op, const ClipPolygon& subject, const ClipPolygon& clip,
                  ClipPolygon& result)
{
    const bool risultatoInput = &result == &subject || &result == &clip;
    if ((vuoto(subject) && vuoto(clip))
        || (vuoto(subject) && (op == kClipDifference || op == kClipIntersection))
        || (vuoto(clip) && op == kClipIntersection)) {
        // An input that is also the result would otherwise keep its arrays unowned.
        if (risultatoInput)
            freeClipPolygon(result);
        result = ClipPolygon{0, nullptr, nullptr};
        return true;
    }

    const ClipPolygon* ingressi[2] = {&subject, &clip};
    int esponente = 0;
    if (!esponenteScala(ingressi, esponente)) {
        std::fprintf(stderr, "Ritaglio dei poligoni: coordinata non finita\n");
        return false;
    }
    const Scala scala(esponente);

    ClipPolygon nuovo{0, nullptr, nullptr};
    try {
        std::vector<ContornoIntero> contorni;
        ClipperLib::Path punti;
        size_t quantiContorni = 0, quantiPunti = 0;
        for (const ClipPolygon* p : ingressi)
            for (int32_t c = 0; c < p->numContorni; ++c) {
                ++quantiContorni;
                quantiPunti += size_t(std::max(0, p->contorni[c].numVertici));
            }
        contorni.reserve(quantiContorni);
        punti.reserve(quantiPunti);
        aggiungiContorni(subject, true, scala, contorni, punti);
        aggiungiContorni(clip, false, scala, contorni, punti);
        std::vector<int> gruppoDi;
        const int numeroGruppi = gruppi(contorni, gruppoDi);
        // The contours of each group, in their order, one run per group.
        std::vector<int> inizio(size_t(numeroGruppi) + 1, 0), membri(contorni.size());
        for (int g : gruppoDi)
            ++inizio[size_t(g) + 1];
        for (size_t g = 0; g < size_t(numeroGruppi); ++g)
            inizio[g + 1] += inizio[g];
        {
            std::vector<int> posto(inizio.begin(), inizio.end() - 1);
            for (size_t i = 0; i < contorni.size(); ++i)
                membri[size_t(posto[size_t(gruppoDi[i])]++)] = int(i);
        }
        ClipperLib::Paths uscita;
        ClipperLib::Clipper clipper;
        ClipperLib::Path percorso;
        for (size_t g = 0; g < size_t(numeroGruppi); ++g) {
            bool conSoggetto = false, conRitaglio = false;
            for (int k = inizio[g]; k < inizio[g + 1]; ++k)
                (contorni[size_t(membri[size_t(k)])].soggetto ? conSoggetto : conRitaglio) = true;
            // A group the operation leaves empty whatever its shape.
            if ((!conSoggetto && (op == kClipDifference || op == kClipIntersection))
                || (!conRitaglio && op == kClipIntersection))
                continue;
            clipper.Clear();
            bool conLati = false;
            for (int k = inizio[g]; k < inizio[g + 1]; ++k) {
                const ContornoIntero& c = contorni[size_t(membri[size_t(k)])];
                percorso.assign(punti.begin() + long(c.primo), punti.begin() + long(c.primo + c.numero));
                conLati |= clipper.AddPath(percorso, c.soggetto ? ClipperLib::ptSubject : ClipperLib::ptClip, true);
            }
            // Contours without area (every vertex on one line) add nothing.
            if (!conLati)
                continue;
            ClipperLib::Paths parte;
            if (!clipper.Execute(tipoLibreria(op), parte, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd)) {
                std::fprintf(stderr, "Ritaglio dei poligoni non riuscito\n");
                return false;
            }
            for (ClipperLib::Path& p : parte)
                uscita.push_back(std::move(p));
        }
        if (!daPercorsi(uscita, scala, nuovo))
            return false;
    } catch (const std::bad_alloc&) {
        clipMallocFailure("polygon node creation");
        return false;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Ritaglio dei poligoni non riuscito: %s\n", e.what());
        return false;
    }

    if (risultatoInput)
        freeClipPolygon(result);
    result = nuovo;
    return true;
}

void clipMallocFailure(const char* step)
{
    std::fprintf(stderr, "gpc malloc failure: %s\n", step);
}

void freeClipPolygon(ClipPolygon& polygon)
{
    if (polygon.contorni)
        for (int32_t c = 0; c < polygon.numContorni; ++c)
            std::free(polygon.contorni[c].vertici);
    std::free(polygon.buchi);
    std::free(polygon.contorni);
    polygon.numContorni = 0;
    polygon.buchi = nullptr;
    polygon.contorni = nullptr;
}

bool addClipContour(ClipPolygon& polygon, const ClipContour& contour, int32_t hole)
{
    const int32_t numero = polygon.numContorni > 0 ? polygon.numContorni : 0;
    int32_t* buchi = nullptr;
    ClipContour* contorni = nullptr;
    ClipVertex* vertici = nullptr;
    const size_t numVertici = contour.numVertici > 0 && contour.vertici ? size_t(contour.numVertici) : 0;
    if (!riserva(buchi, size_t(numero) + 1, "contour hole addition")
        || !riserva(contorni, size_t(numero) + 1, "contour addition")
        || !riserva(vertici, numVertici, "contour addition")) {
        std::free(buchi);
        std::free(contorni);
        return false;
    }
    if (numero > 0) {
        std::memcpy(buchi, polygon.buchi, size_t(numero) * sizeof(int32_t));
        std::memcpy(contorni, polygon.contorni, size_t(numero) * sizeof(ClipContour));
    }
    if (numVertici > 0)
        std::memcpy(vertici, contour.vertici, numVertici * sizeof(ClipVertex));
    buchi[numero] = hole;
    contorni[numero] = ClipContour{int32_t(numVertici), vertici};
    std::free(polygon.buchi);
    std::free(polygon.contorni);
    polygon.buchi = buchi;
    polygon.contorni = contorni;
    polygon.numContorni = numero + 1;
    return true;
}
