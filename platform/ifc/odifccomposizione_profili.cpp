// Profiles, the curves that bound them, and the solid a profile swept straight makes.
#include "platform/ifc/odifccomposizione_interno.h"

#include <algorithm>
#include <cmath>

namespace OdIfc {
namespace {

constexpr double kPi = 3.14159265358979323846;
// A full circle is drawn as this many sides; an arc as its share of them, at least 2.
constexpr int kLatiCerchio = 24;
// Points closer than this (in file units, relative to the loop's size) are one point.
constexpr double kPuntiCoincidenti = 1e-9;

// The angles are in radians and a negative `ampiezza` runs clockwise. Points are added after those
// already in `punti`, which lets a curve be built piece by piece.
void aggiungiArcoCerchio(Anello& punti, const OdGePoint3d& centro, double raggioX, double raggioY, double inizio,
                         double ampiezza, const OdGeMatrix3d& posizione)
{
    // A full turn gets 24 sides, a quarter 6; a turn of 10 degrees would get 1 and is raised to 2,
    // so that even a short arc keeps a point off its chord.
    const int lati = std::max(2, int(std::ceil(std::abs(ampiezza) / (2 * kPi) * kLatiCerchio)));
    // Both ends are included: a full circle yields 25 points, the last falling on the first.
    // pulito takes the repeated one away later.
    for (int k = 0; k <= lati; ++k) {
        const double a = inizio + ampiezza * k / lati;
        OdGePoint3d p(centro.x + raggioX * std::cos(a), centro.y + raggioY * std::sin(a), 0);
        punti.push_back(p.transformBy(posizione));
    }
}

// The arc through three points of the plane (z ignored), appended from a to c.
void aggiungiArcoTrePunti(Anello& punti, const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c)
{
    // This is four times the signed area of the triangle, and the centre is found by dividing by
    // it. Points in line give 0 and have no circle, so only the chord from a to c is added.
    const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    if (std::abs(d) < 1e-15) {
        punti.push_back(a);
        punti.push_back(c);
        return;
    }
    const double a2 = a.x * a.x + a.y * a.y;
    const double b2 = b.x * b.x + b.y * b.y;
    const double c2 = c.x * c.x + c.y * c.y;
    // The centre is the point at equal distance from all three. For (1, 0), (0, 1), (-1, 0) `d` is
    // 4 and the centre comes out at (0, 0), with radius 1.
    const OdGePoint3d centro((a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
                             (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d, 0);
    const double raggio = std::hypot(a.x - centro.x, a.y - centro.y);
    const double ta = std::atan2(a.y - centro.y, a.x - centro.x);
    double tb = std::atan2(b.y - centro.y, b.x - centro.x);
    double tc = std::atan2(c.y - centro.y, c.x - centro.x);
    // Counter-clockwise from a: b comes before c, or the arc turns the other way.
    auto avanti = [ta](double t) {
        double delta = t - ta;
        // atan2 gives angles from -π to π, so one added turn is enough to bring the difference to
        // zero or above.
        while (delta < 0)
            delta += 2 * kPi;
        return delta;
    };
    double ampiezza = avanti(tc);
    // With a at 0 and c at π, a middle point at π/2 is met on the way and the sweep stays π. One
    // at -π/2 counts as 3π/2, beyond c, so the sweep becomes -π and passes through it.
    if (avanti(tb) > ampiezza)
        ampiezza -= 2 * kPi;
    aggiungiArcoCerchio(punti, centro, raggio, raggio, ta, ampiezza, OdGeMatrix3d());
    // The computed end differs from c by rounding; putting c itself back makes the next segment
    // start exactly where this one stops.
    punti.back() = c;
}

// Indices of an IFCLINEINDEX or IFCARCINDEX, counted from 1.
std::vector<int> indiciSegmento(const OdRxValue& segmento)
{
    std::vector<int> indici;
    const OdRxValue& lista = segmento.kind() == OdRxValue::kTyped ? segmento.typedValue() : segmento;
    for (int k = 0; k < lista.listSize(); ++k)
        indici.push_back(int(lista.at(k).integer()));
    return indici;
}

bool puntiPolicurva(const Istanza* curva, Anello& punti)
{
    const std::vector<OdGePoint3d> tutti = listaPunti(riferimento(curva, 0));
    const OdRxValue& segmenti = attributo(curva, 1);
    // Without a segment list the points are joined in the order they are stored.
    if (segmenti.kind() != OdRxValue::kList) {
        punti.insert(punti.end(), tutti.begin(), tutti.end());
        return !tutti.empty();
    }
    // Indices start from 1, so with 5 points both 0 and 6 are refused. The test has to come before
    // the `- 1` below, where 0 would turn into an enormous position.
    auto valido = [&tutti](int i) { return i >= 1 && std::size_t(i) <= tutti.size(); };
    for (int s = 0; s < segmenti.listSize(); ++s) {
        const OdRxValue& segmento = segmenti.at(s);
        const std::vector<int> indici = indiciSegmento(segmento);
        if (!std::all_of(indici.begin(), indici.end(), valido))
            return false;
        // Anything but an arc of exactly three indices is joined by straight lines. Segments
        // repeat the point they share, so (1, 2), (2, 3) adds 1, 2, 2, 3 and leaves the double to
        // pulito.
        const bool arco = segmento.kind() == OdRxValue::kTyped && std::string(segmento.typeName()) == "IFCARCINDEX";
        if (arco && indici.size() == 3) {
            aggiungiArcoTrePunti(punti, tutti[std::size_t(indici[0] - 1)], tutti[std::size_t(indici[1] - 1)],
                                 tutti[std::size_t(indici[2] - 1)]);
        } else {
            for (int i : indici)
                punti.push_back(tutti[std::size_t(i - 1)]);
        }
    }
    return !punti.empty();
}

// Drops repeated points and the closing point; the loop turns as given.
Anello pulito(const Anello& punti)
{
    Anello netto;
    double lato = 0;
    for (const OdGePoint3d& p : punti)
        lato = std::max({lato, std::abs(p.x), std::abs(p.y), std::abs(p.z)});
    // `lato` is the largest absolute coordinate, so the tolerance also grows with distance from
    // the origin: 5e-6 for coordinates up to 5000, and 1e-9 for anything up to 1.
    const double tolleranza = std::max(1.0, lato) * kPuntiCoincidenti;
    for (const OdGePoint3d& p : punti) {
        // The comparison is with the last point kept, not the last one read: a run of tiny steps
        // still leaves a point once it has gone far enough.
        if (netto.empty() || netto.back().distanceTo(p) > tolleranza)
            netto.push_back(p);
    }
    // Several points at the end may fall on the first, hence a loop. Degenerate input can shrink
    // to one point, and anelliProfilo tests the size afterwards.
    while (netto.size() > 1 && netto.front().distanceTo(netto.back()) <= tolleranza)
        netto.pop_back();
    return netto;
}

// Positive for a counter-clockwise loop in the xy plane, negative for a clockwise one; z is
// ignored. The square (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1.
double areaConSegno(const Anello& anello)
{
    double area = 0;
    for (std::size_t i = 0; i < anello.size(); ++i) {
        const OdGePoint3d& a = anello[i];
        const OdGePoint3d& b = anello[(i + 1) % anello.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

} // namespace

// Each entry gives a point, with 0 for coordinates that cannot be read. Skipping one would shift
// the indices that puntiPolicurva resolves against this list.
std::vector<OdGePoint3d> listaPunti(const Istanza* lista)
{
    std::vector<OdGePoint3d> punti;
    const OdRxValue& coordinate = attributo(lista, 0);
    punti.reserve(std::size_t(std::max(0, coordinate.listSize())));
    for (int k = 0; k < coordinate.listSize(); ++k) {
        const OdRxValue& c = coordinate.at(k);
        const int n = c.listSize();
        punti.emplace_back(n > 0 ? reale(c.at(0)) : 0.0, n > 1 ? reale(c.at(1)) : 0.0, n > 2 ? reale(c.at(2)) : 0.0);
    }
    return punti;
}

// Points are appended, and a false may leave some already added. `nonLetto` is written only when
// the kind of curve is not read; an index out of range leaves it as it was.
bool puntiCurva(const Istanza* curva, Anello& punti, std::string& nonLetto)
{
    switch (tipoDi(curva)) {
    case Tipo::Polilinea:
        for (const Istanza* p : riferimenti(curva, 0))
            punti.push_back(punto(p));
        return true;
    case Tipo::PolicurvaIndicizzata:
        return puntiPolicurva(curva, punti);
    case Tipo::Cerchio:
        aggiungiArcoCerchio(punti, OdGePoint3d(), reale(curva, 1), reale(curva, 1), 0, 2 * kPi,
                            matriceAsse(riferimento(curva, 0)));
        return true;
    case Tipo::CurvaComposta:
        for (const Istanza* segmento : riferimenti(curva, 0)) {
            // Each segment is collected apart, so that reversing it does not touch the ones
            // already joined.
            Anello parte;
            if (!puntiCurva(riferimento(segmento, 2), parte, nonLetto))
                return false;
            // Only an explicit false reverses the part; a missing flag keeps its direction. A to B
            // followed by C to B, marked false, joins as A, B, B, C.
            const OdRxValue& stessoVerso = attributo(segmento, 1);
            if (stessoVerso.kind() == OdRxValue::kBoolean && !stessoVerso.boolean())
                std::reverse(parte.begin(), parte.end());
            punti.insert(punti.end(), parte.begin(), parte.end());
        }
        return true;
    default:
        nonLetto = curva ? curva->typeName() : std::string("$");
        return false;
    }
}

// `anelli` is expected empty: whatever it held would end up among the holes.
bool anelliProfilo(const Istanza* profilo, std::vector<Anello>& anelli, std::string& nonLetto)
{
    const Tipo tipo = tipoDi(profilo);
    // Profiles bounded by a curve have that curve at position 2; it is not a placement, so this
    // gives the identity and their case does not use it.
    const OdGeMatrix3d posizione = matriceAsse(riferimento(profilo, 2));
    Anello esterno;
    switch (tipo) {
    case Tipo::ProfiloRettangolo: {
        const double x = reale(profilo, 3) / 2;
        const double y = reale(profilo, 4) / 2;
        for (const OdGePoint3d& p : {OdGePoint3d(-x, -y, 0), OdGePoint3d(x, -y, 0), OdGePoint3d(x, y, 0),
                                     OdGePoint3d(-x, y, 0)}) {
            // The points of a braced list are const and transformBy changes its object, so a copy
            // is moved.
            OdGePoint3d q = p;
            esterno.push_back(q.transformBy(posizione));
        }
        break;
    }
    case Tipo::ProfiloCerchio:
    case Tipo::ProfiloCerchioCavo: {
        const double raggio = reale(profilo, 3);
        aggiungiArcoCerchio(esterno, OdGePoint3d(), raggio, raggio, 0, 2 * kPi, posizione);
        if (tipo == Tipo::ProfiloCerchioCavo) {
            // The inner radius is the outer less the wall: 100 and 10 give 90. A wall as thick as
            // the radius leaves no hole, and the profile is a full disc.
            const double interno = raggio - reale(profilo, 4);
            if (interno > 0) {
                anelli.emplace_back();
                aggiungiArcoCerchio(anelli.back(), OdGePoint3d(), interno, interno, 0, 2 * kPi, posizione);
            }
        }
        break;
    }
    case Tipo::ProfiloEllisse:
        aggiungiArcoCerchio(esterno, OdGePoint3d(), reale(profilo, 3), reale(profilo, 4), 0, 2 * kPi, posizione);
        break;
    case Tipo::ProfiloChiuso:
    case Tipo::ProfiloChiusoConVuoti:
        if (!puntiCurva(riferimento(profilo, 2), esterno, nonLetto))
            return false;
        if (tipo == Tipo::ProfiloChiusoConVuoti) {
            for (const Istanza* curva : riferimenti(profilo, 3)) {
                anelli.emplace_back();
                if (!puntiCurva(curva, anelli.back(), nonLetto))
                    return false;
            }
        }
        break;
    default:
        nonLetto = profilo ? profilo->typeName() : std::string("$");
        return false;
    }
    // The holes were collected first, and estrusione takes the loop at index 0 as the outer one.
    anelli.insert(anelli.begin(), esterno);
    for (Anello& a : anelli) {
        a = pulito(a);
        for (OdGePoint3d& p : a)
            p.z = 0;
    }
    // Holes too small to enclose anything go, but the search starts after the outer loop: were
    // that one removed, a hole would take its place and pass the test below.
    anelli.erase(std::remove_if(anelli.begin() + 1, anelli.end(), [](const Anello& a) { return a.size() < 3; }),
                 anelli.end());
    return anelli.front().size() >= 3;
}

ShellIfc estrusione(const std::vector<Anello>& anelliDati, const OdGeVector3d& direzione, double profondita)
{
    ShellIfc shell;
    // Written as a negation so that a NaN depth is refused along with zero and negative ones.
    if (anelliDati.empty() || anelliDati.front().size() < 3 || !(profondita > 0))
        return shell;
    // The outer loop turns counter-clockwise, the holes clockwise: then every side
    // faces away from the material.
    std::vector<Anello> anelli = anelliDati;
    for (std::size_t k = 0; k < anelli.size(); ++k) {
        const bool antiorario = areaConSegno(anelli[k]) > 0;
        if (antiorario != (k == 0))
            std::reverse(anelli[k].begin(), anelli[k].end());
    }
    // `profondita` is a true length only if `direzione` has length 1; nothing here normalises it.
    const OdGeVector3d passo = direzione * profondita;
    std::vector<int> inizioAnello;
    for (const Anello& a : anelli) {
        // Each loop stores its n base points, then its n swept ones. A first loop of 4 has 0 to 3
        // and 4 to 7, and the next begins at 8.
        inizioAnello.push_back(int(shell.vertici.size()));
        for (const OdGePoint3d& p : a)
            shell.vertici.push_back(p);
        for (const OdGePoint3d& p : a)
            shell.vertici.push_back(p + passo);
    }
    // The base turns the other way: it faces against the sweep.
    for (std::size_t k = 0; k < anelli.size(); ++k) {
        const int n = int(anelli[k].size());
        // A negative count belongs to the face before it, so all the loops of one cap must be
        // written in a row; the sides come after both caps.
        shell.facce.push_back(k == 0 ? n : -n);
        for (int i = n - 1; i >= 0; --i)
            shell.facce.push_back(inizioAnello[k] + i);
    }
    for (std::size_t k = 0; k < anelli.size(); ++k) {
        const int n = int(anelli[k].size());
        shell.facce.push_back(k == 0 ? n : -n);
        for (int i = 0; i < n; ++i)
            shell.facce.push_back(inizioAnello[k] + n + i);
    }
    for (std::size_t k = 0; k < anelli.size(); ++k) {
        const int n = int(anelli[k].size());
        const int base = inizioAnello[k];
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            // Base edge forward, swept edge back: for i = 3 in a loop of 4 starting at 0, this
            // adds {4, 3, 0, 4, 7}. With the loops turned as above, the quad faces outward.
            shell.facce.insert(shell.facce.end(), {4, base + i, base + j, base + n + j, base + n + i});
        }
    }
    // The order above assumes a sweep towards positive z. Downwards the base becomes the upper cap
    // and all faces look inward, so they are reversed together.
    if (direzione.z < 0)
        shell.invertiFacce();
    return shell;
}

} // namespace OdIfc
