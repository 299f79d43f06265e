// Faces a door or window adds to its wall: the pieces of both long faces above and below
// the hole, its reveals (jambs, steps, soffit or arch underside, sill), the closing panel
// of a shown opening and the back of a niche; and the builders that lay arch profiles
// out in plan.
#include "view3d/cspliface.h"

#include "core/categorielog.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"

#include <QDebug>
#include <QLineF>

#include <algorithm>
#include <cmath>

namespace {

// A profile is closed by two points on the edge, one over each end. StrisciaProfiloPunti appends
// them and the ring in MuroConAperture strips them again by this same count, so the two places
// have to change together.
constexpr int kPuntiChiusura = 2;
// Below this difference between the edge and the arch's first height the face needs
// no closing edge.
constexpr double kChiusuraMinima = kZeroExt2;
// A round or oval hole's sill sits just below its springing line, so that the jambs
// keep a height.
constexpr double kScartoSogliaTonda = kZeroExt1;
// Cross-sections this narrow make no hole.
constexpr double kLarghezzaMinimaVano = kZeroExt6;
constexpr double kMezzo = 0.5;

// One of the wall's long faces as an opening sees it.
struct Faccia {
    // The name given to the parts of this face. Texture projection gets the same name, so the
    // pieces around the hole match the rest of the wall face.
    QString nome;
    CTipoMateriale* materiale = nullptr;
    bool visibile = false;
    double base0 = 0; // wall base (absolute) at the opening's first side, on this face
    double base1 = 0;
    double cima0 = 0; // wall top (absolute) there
    double cima1 = 0;
    QPointF origineTexture;
    QPointF versoTexture;
};

// Four plan points and their heights, as the four-vertex builders take them.
struct Quad {
    // Height za belongs to a, zb to b and so on. An upright face repeats its two plan points in
    // reverse order: {P[7], P[0], P[0], P[7], 210, 210, 300, 290} stands on P[7]-P[0] at height
    // 210 and rises to 300 over P[0] and 290 over P[7].
    QPointF a, b, c, d;
    double za, zb, zc, zd;
};

// An arch ring: its profile, points from the right springing point over the crown.
struct Arco {
    // Only the y values and the differences between successive x values are used when a profile is
    // laid out, so a constant shift in x does no harm.
    QPolygonF punti;
    // The number of points computed, which the builders take as their limit along with the size of
    // the list.
    int n = 0;
};

// Unit vector from `da` to `a`. The caller passes the distance between them, which must not be
// zero; MuroConAperture rejects narrow sections before it calls this.
QPointF vettoreVerso(QPointF da, QPointF a, double lunghezza)
{
    return (a - da) / lunghezza;
}

// Turns the face to look the other way. Both lists are reversed together because each height
// belongs to the point at the same index.
void inverti(tipoParteSpli& parte)
{
    std::reverse(parte.punti.begin(), parte.punti.end());
    std::reverse(parte.quote.begin(), parte.quote.end());
}

// An empty polygon passes, so the number of points has to be checked separately, as the caller
// does first.
bool poligonoFinito(const QPolygonF& poligono)
{
    return std::all_of(poligono.cbegin(), poligono.cend(),
                       [](const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); });
}

// The ellipse is centred on the springing line: its box reaches `freccia` above and below
// `imposta`, and a sweep from 0 to kRad180 keeps the upper half. With width 80, springing 140 and
// rise 40 the box runs from 100 to 180 and the arch is a semicircle with its crown at 180.
Arco arcoEllisse(double larghezza, double imposta, double freccia, double inizio, double fine)
{
    Arco arco;
    CSpliFace::puntiArcoEllisse(QPointF(0, imposta - freccia), QPointF(larghezza, imposta + freccia), inizio,
                                fine - inizio, arco.punti, arco.n, false);
    return arco;
}

// The arc of the circle through both springing points and the crown `freccia` above
// them; false when there is no such circle.
bool arcoRibassato(double larghezza, double imposta, double freccia, Arco& arco)
{
    QPointF centro;
    double raggio = 0;
    const QPointF destra(larghezza, imposta);
    const QPointF sinistra(0, imposta);
    if (!CSpliFace::CalcolaCerchio3Punti(sinistra, destra, QPointF(larghezza * kMezzo, imposta + freccia), centro,
                                         raggio))
        return false;
    const double inizio = AngoloDuePuntiDbl(centro, destra);
    const double fine = AngoloDuePuntiDbl(centro, sinistra);
    // The box starts at x = 0 instead of at the circle's true left edge, which only shifts the
    // profile in x. For width 100 and rise 25 the radius is (50 * 50 + 25 * 25) / (2 * 25) = 62.5
    // and the centre lies 37.5 below the springing line, so the box is 125 wide while the arc
    // between the two angles still spans 100.
    CSpliFace::puntiArcoEllisse(QPointF(0, centro.y() - raggio), QPointF(2 * raggio, centro.y() + raggio), inizio,
                                fine - inizio, arco.punti, arco.n, false);
    return true;
}

} // namespace

tipoParteSpli CSpliFace::StrisciaProfilo(const QPolygonF& profilo, int n, QPointF inizio, double bordo,
                                         CTipoMateriale* materiale, QPointF verso, double pendenza, bool specchio,
                                         const QString& nome)
{
    // Built unmirrored on purpose: the shared builder would mirror about the edge, while here the
    // heights are rewritten below about the springing height. The closing points, which follow the
    // first n, keep the edge's heights.
    tipoParteSpli parte = StrisciaProfiloPunti(profilo, n, inizio, bordo, materiale, verso, pendenza, false);
    if (parte.punti.isEmpty())
        return parte;
    if (specchio) {
        // About the arch's first height, not the edge.
        const double y0 = profilo.at(0).y();
        // Starts at 1 because the first point is its own mirror image: 2 * y0 - y0 = y0. With y0 =
        // 140 a crown at 180 becomes the bottom of the hole at 100.
        for (int i = 1; i < n; ++i)
            parte.quote[i] = 2 * y0 - profilo.at(i).y();
    }
    parte.nome = nome;
    return parte;
}

// Walks the profile in plan, moving by each difference in x along `verso`. Arch profiles run from
// right to left, so the differences are negative and the walk goes against `verso`: laid from P[0]
// along dA, which points from P[7] to P[0], it ends at P[7].
tipoParteSpli CSpliFace::StrisciaProfiloPunti(const QList<QPointF>& profilo, int n, QPointF inizio, double bordo,
                                              CTipoMateriale* materiale, QPointF verso, double pendenza,
                                              bool specchio)
{
    tipoParteSpli parte;
    n = qMin(n, int(profilo.size()));
    // Fewer than three points bound no face. The part stays empty, and callers test for that
    // before using it.
    if (n <= 2)
        return parte;
    const double y0 = profilo.at(0).y();
    const bool chiusa = std::abs(bordo - y0) > kChiusuraMinima;
    parte.punti.reserve(n + (chiusa ? kPuntiChiusura : 0));
    parte.quote.reserve(parte.punti.capacity());
    QPointF punto = inizio;
    parte.punti.append(punto);
    parte.quote.append(y0);
    for (int i = 1; i < n; ++i) {
        punto += (profilo.at(i).x() - profilo.at(i - 1).x()) * verso;
        parte.punti.append(punto);
        parte.quote.append(specchio ? 2 * bordo - profilo.at(i).y() : profilo.at(i).y());
    }
    // `punto` still stands on the last profile point, so the first closing point lies straight
    // over or under it and the second over the start. The x difference is negative here: with edge
    // 300, slope 0.2 and a profile going from x = 100 to 0, the far end gets 300 - 100 * 0.2 =
    // 280.
    if (chiusa) {
        parte.punti.append(punto);
        parte.quote.append(bordo + (profilo.at(n - 1).x() - profilo.at(0).x()) * pendenza);
        parte.punti.append(inizio);
        parte.quote.append(bordo);
    }
    parte.materiale = materiale;
    return parte;
}

// Gives one quad per profile segment, n - 1 in all, each joining the segment to its copy moved by
// `spostamento` at the same heights. `ordine` chooses the winding and so the side the strip faces.
// The result is true even when the profile is too short and nothing is added.
bool CSpliFace::FasciaProfilo(const QPolygonF& profilo, int n, QPointF inizio, CTipoMateriale* materiale,
                              QPointF verso, QPointF spostamento, bool specchio, const QString& nome, bool ordine)
{
    n = qMin(n, int(profilo.size()));
    if (n <= 2)
        return true;
    const double y0 = profilo.at(0).y();
    // Mirrors about the springing height, as StrisciaProfilo does, so that the lower half of a
    // round hole's lining meets the wall faces cut with that method.
    auto altezza = [&](int i) { return specchio ? 2 * y0 - profilo.at(i).y() : profilo.at(i).y(); };
    QPointF corrente = inizio;
    for (int i = 0; i + 1 < n; ++i) {
        const QPointF prossimo = corrente + (profilo.at(i + 1).x() - profilo.at(i).x()) * verso;
        const double yi = altezza(i);
        const double yj = altezza(i + 1);
        if (ordine)
            FacciaQuad(materiale, corrente, prossimo, prossimo + spostamento, corrente + spostamento, yi, yj, yj, yi);
        else
            FacciaQuad(materiale, prossimo, corrente, corrente + spostamento, prossimo + spostamento, yj, yi, yi, yj);
        // FacciaQuad leaves its part unnamed, so the name goes on the last part right after each
        // call, before another one is appended.
        m_parti.last().nome = nome;
        corrente = prossimo;
    }
    return true;
}

// Joins two profiles that may differ in width and height, such as the two ends of a splay. Points
// are paired by index, and the strip ends with the shorter profile.
bool CSpliFace::FasciaTraProfili(const QPolygonF& p, const QPolygonF& q, int c1, int c2, QPointF inizio1,
                                 QPointF inizio2, QPointF verso1, QPointF verso2, CTipoMateriale* materiale,
                                 bool specchio, const QString& nome, bool ordine)
{
    const int m = qMin(qMin(c1, c2), int(qMin(p.size(), q.size())));
    if (m <= 2)
        return true;
    // Each profile is mirrored about its own first height, since the two may spring at different
    // levels.
    auto altezza = [specchio](const QPolygonF& profilo, int i) {
        return specchio ? 2 * profilo.at(0).y() - profilo.at(i).y() : profilo.at(i).y();
    };
    QPointF s1 = inizio1;
    QPointF s2 = inizio2;
    for (int i = 0; i + 1 < m; ++i) {
        const QPointF t1 = s1 + (p.at(i + 1).x() - p.at(i).x()) * verso1;
        const QPointF t2 = s2 + (q.at(i + 1).x() - q.at(i).x()) * verso2;
        const double h1 = altezza(p, i), h1n = altezza(p, i + 1);
        const double h2 = altezza(q, i), h2n = altezza(q, i + 1);
        if (ordine)
            FacciaQuad(materiale, s2, s1, t1, t2, h2, h1, h1n, h2n);
        else
            FacciaQuad(materiale, s1, s2, t2, t1, h1, h2, h2n, h1n);
        m_parti.last().nome = nome;
        s1 = t1;
        s2 = t2;
    }
    return true;
}

// Points 0 to 3 of the polygon run through the wall along one side of the hole and 7 to 4 along
// the other. P[0]-P[7] lies on face A, P[3]-P[4] on face B, P[1]-P[6] and P[2]-P[5] at the step
// between them. All heights are settled first, then the parts are appended group by group. A
// kPFInvisibile opening only gets the wall pieces around the hole, with no panel and no reveals.
void CSpliFace::MuroConAperture(CTipoAperturaRec* apertura, const QPolygonF& poligono)
{
    CTipoMurRec* muro = apertura ? apertura->parentWall() : nullptr;
    if (!muro) {
        qCWarning(logVista3d) << "CSpliFace: apertura senza muro, nessuna faccia";
        return;
    }
    if (poligono.size() != kPuntiPoligonoApertura || !poligonoFinito(poligono)) {
        qCWarning(logVista3d) << "CSpliFace: apertura con poligono di" << poligono.size()
                              << "punti non valido, nessuna faccia";
        return;
    }
    // A sheet has one face: its openings turn toward it.
    if (muro->spessP(0) <= 0 && muro->spessP(1) <= 0)
        apertura->setBiPF(false);
    // Read only after the sheet case above, which changes the flag on the opening itself. R puts
    // face A on the wall's back, N on its front. Since this swaps the sides, most faces below come
    // in two vertex orders, one for each.
    const bool R = apertura->getBiPF();
    const bool N = !R;

    int tipo = apertura->getTipoPF();
    // The range test relies on the order of the constants, with kPFnoMazzette first and
    // kPFInvisibile last.
    if (tipo < kPFnoMazzette || tipo > kPFInvisibile) {
        qCWarning(logVista3d) << "CSpliFace: apertura di tipo" << tipo << "sconosciuto, tagliata senza mazzette";
        tipo = kPFnoMazzette;
    }
    int forma = apertura->getFormaPF();
    if (forma < kPFnormale || forma > kPFovale) {
        qCWarning(logVista3d) << "CSpliFace: apertura di forma" << forma << "sconosciuta, rettangolare";
        forma = kPFnormale;
    }
    const QPointF* P = poligono.constData();
    // The three widths are measured separately because jambs and splays make them differ. They are
    // divisors further down, for the directions and the slopes, so a hole without width has to
    // stop here.
    const double wA = QLineF(P[0], P[7]).length();
    const double wM = QLineF(P[1], P[6]).length();
    const double wB = QLineF(P[3], P[4]).length();
    if (!(wA > kLarghezzaMinimaVano) || !(wB > kLarghezzaMinimaVano) || !(wM > kLarghezzaMinimaVano)) {
        qCWarning(logVista3d) << "CSpliFace: apertura senza larghezza, nessuna faccia" << apertura->codice();
        return;
    }
    // The directions point from the second side (P[7], P[6], P[4]) to the first (P[0], P[1],
    // P[3]), against the way the arch profiles are walked.
    const QPointF dA = vettoreVerso(P[7], P[0], wA);
    const QPointF dM = vettoreVerso(P[6], P[1], wM);
    const QPointF dB = vettoreVerso(P[4], P[3], wB);

    // 2. The base under each side of the opening.
    const QLineF asse = muro->getAxeScene();
    const double quota0 = muro->getAbsoluteQuota(0);
    // Rise of the wall's base per unit of axis length. The opening's axis line is measured from
    // the origin, so its coordinates have to start at the wall's first end. With a base going from
    // 0 to 30 over 300, a side at distance 100 has its base at 10.
    const double g = (muro->getAbsoluteQuota(1) - quota0) / asse.length();
    const QLineF lineaAsse = apertura->getLineaAsse();
    const double b0 = quota0 + g * std::hypot(lineaAsse.x1(), lineaAsse.y1());
    const double b1 = quota0 + g * std::hypot(lineaAsse.x2(), lineaAsse.y2());
    // On the jamb face the sides stand out by the jamb: the base is read there, as the
    // wall top is, so that the pieces meet the face's strips.
    const double bA0 = b0 - g * QPointF::dotProduct(P[0] - P[3], dA);
    // The same formula serves both sides: measured along dA, the jamb's projection is positive on
    // the first side and negative on the second. With slope 0.1 and 5 of projection on each side,
    // the first base drops by 0.5 and the second rises by 0.5.
    const double bA1 = b1 - g * QPointF::dotProduct(P[7] - P[4], dA);

    // 3. Which wall face is face A (the jamb face) and which face B.
    const QPointF versoAsse = (asse.p2() - asse.p1()) / asse.length();
    Faccia front;
    front.nome = QStringLiteral(WALL_FRONT);
    front.materiale = muro->muroMat(CTipoMurRec::kMatInterno);
    front.visibile = muro->getVis_Front();
    // The jamb-face bases go to whichever wall face is A. The tops below are heights above these
    // bases, so the bases have to be set first.
    front.base0 = R ? b0 : bA0;
    front.base1 = R ? b1 : bA1;
    front.cima0 = apertura->getHMuroFront(0) + front.base0;
    front.cima1 = apertura->getHMuroFront(1) + front.base1;
    front.origineTexture = muro->getFrontScene().p2();
    front.versoTexture = versoAsse;
    Faccia back;
    back.nome = QStringLiteral(WALL_BACK);
    back.materiale = muro->muroMat(CTipoMurRec::kMatEsterno);
    back.visibile = muro->getVis_Back();
    back.base0 = R ? bA0 : b0;
    back.base1 = R ? bA1 : b1;
    back.cima0 = apertura->getHMuroBack(0) + back.base0;
    back.cima1 = apertura->getHMuroBack(1) + back.base1;
    back.origineTexture = muro->getBackScene().p2();
    back.versoTexture = -versoAsse;
    // From here on the geometry speaks of A and B only; the choice between front and back survives
    // in their names, materials and texture frames, and in the winding.
    const Faccia& A = R ? back : front;
    const Faccia& B = R ? front : back;
    CTipoMateriale* materialeRivelazioni = muro->muroMat(CTipoMurRec::kMatEstremi);
    const QString rivelazione = QStringLiteral(WALL_NO_TEXTURE);

    // 4., 5. Sill and jamb sizes.
    double s = apertura->getDavSoglia() + (b0 + b1) * kMezzo;
    // X and W stay zero without jambs. Otherwise they are the default size, or the mean of the
    // values on the two sides, so the hole is built symmetric.
    double X = 0;
    double W = 0;
    if (tipo != kPFnoMazzette) {
        if (apertura->getDimAutoPF()) {
            X = W = kDimMazzDef;
        } else {
            X = (apertura->getDimMazzPF(0) + apertura->getDimMazzPF(1)) * kMezzo;
            W = (apertura->getAmpMazzPF(0) + apertura->getAmpMazzPF(1)) * kMezzo;
        }
    }

    // Slope of the wall top along dA. StrisciaProfilo multiplies it by a negative x difference, so
    // an edge starting at cima0 arrives at cima1 on the other side.
    const double kA = (A.cima0 - A.cima1) / wA;
    const double kB = (B.cima0 - B.cima1) / wB;

    // 6., 7. Springing heights and arch profiles.
    const bool ribassatoSuCerchio = forma == kPFcentroRibassato && apertura->getValPF() < wB * kMezzo;
    if (ribassatoSuCerchio && !(apertura->getValPF() > 0)) {
        // No rise, no arch: the hole stays rectangular.
        forma = kPFnormale;
    }
    double hB = 0;
    // Round and oval holes are built as an upper half plus its mirror image, so the springing line
    // is the hole's middle and s moves up to just below it. With s = 100 and width 80, hB is 140
    // and the mirrored half reaches back down to 100. The original sill height is no longer in s
    // afterwards.
    if (forma == kPFcircolare) {
        hB = s + wB * kMezzo;
        s = hB - kScartoSogliaTonda;
    } else if (forma == kPFovale) {
        hB = s + apertura->getAltezza() * kMezzo;
        s = hB - kScartoSogliaTonda;
    } else {
        hB = s + apertura->getAltezza();
    }
    double hA = hB;
    double hM = hB;
    // Only these shapes raise the outer heights; the others spring at one level and widen through
    // their radii. With hB = 210, X = 5 and W = 10, straight jambs give hA = hM = 215, splayed
    // jambs hM = 215 and hA = 225, and a splayed niche hA = 220 with hM = 210.
    if (forma == kPFnormale || forma == kPFcentroRibassato) {
        if (tipo == kPFMazzRette) {
            hA = hM = hB + X;
        } else if (tipo == kPFMazzObliq) {
            hM = hB + X;
            hA = hB + X + W;
        } else if (tipo == kPFNicchiaObliq) {
            hA = hB + W;
        }
    }
    // The profile at P[1]-P[6] is needed only where a splay makes that section differ from the one
    // on face A.
    const bool conAnelloM = tipo == kPFMazzObliq || tipo == kPFNicchiaObliq;
    Arco pA;
    Arco pM;
    Arco pB;
    double frecciaA = wA * kMezzo;
    if (forma == kPFcentroRibassato && ribassatoSuCerchio) {
        const double freccia = apertura->getValPF();
        if (!arcoRibassato(wA, hA, freccia, pA) || !arcoRibassato(wB, hB, freccia, pB)
            || (conAnelloM && !arcoRibassato(wM, hM, freccia, pM))) {
            qCWarning(logVista3d) << "CSpliFace: arco ribassato senza cerchio, apertura rettangolare"
                                  << apertura->codice();
            // The heights above are the same for both shapes, so falling back to a rectangle needs
            // no new ones.
            forma = kPFnormale;
        }
    } else if (forma != kPFnormale) {
        double rhoA = wA * kMezzo;
        double rhoM = wM * kMezzo;
        double rhoB = wB * kMezzo;
        if (forma == kPFarcoRibassato || forma == kPFovale) {
            rhoB = forma == kPFarcoRibassato ? apertura->getValPF() : apertura->getAltezza() * kMezzo;
            rhoA = rhoB;
            if (tipo == kPFMazzRette)
                rhoA = rhoB + X;
            else if (tipo == kPFMazzObliq || tipo == kPFNicchiaObliq)
                rhoA = rhoB + X + W;
            rhoM = tipo == kPFMazzObliq ? rhoB + X : rhoB;
        }
        // Kept for the step ring below, which needs an edge height clear of the springing line.
        frecciaA = rhoA;
        pA = arcoEllisse(wA, hA, rhoA, 0, kRad180);
        pB = arcoEllisse(wB, hB, rhoB, 0, kRad180);
        if (conAnelloM)
            pM = arcoEllisse(wM, hM, rhoM, 0, kRad180);
    }
    // Taken only now because the shape may have fallen back to a rectangle above. Everything that
    // follows tests these two flags.
    const bool arco = forma != kPFnormale;
    const bool tonda = forma == kPFcircolare || forma == kPFovale;

    // 9. A shown through opening is a face group of its own.
    const bool mostrata = apertura->getTipoVisibilita() == 1;
    const bool passante = tipo == kPFnoMazzette || tipo == kPFMazzRette || tipo == kPFMazzObliq;
    const bool nicchia = tipo == kPFNicchiaRetta || tipo == kPFNicchiaObliq;
    if (mostrata && passante)
        ++m_contatoreGruppi;

    const double quotaTexture0 = muro->quotaP(0);
    const double quotaTexture1 = muro->quotaP(1);

    // A piece of face A or B: triangles in the order of the opening's side, or one quad.
    auto pezzoFaccia = [&](const Faccia& f, const Quad& r, const Quad& n, const Quad& altri) {
        if (m_modo == kSpliTriangoli) {
            const Quad& q = R ? r : n;
            FacciaTriangoli(f.materiale, q.a, q.b, q.c, q.d, q.za, q.zb, q.zc, q.zd, f.nome);
            textureFacciaMuro(f.materiale, f.origineTexture, quotaTexture0, f.versoTexture, kTriangoliQuad, f.nome);
        } else {
            FacciaQuad(f.materiale, altri.a, altri.b, altri.c, altri.d, altri.za, altri.zb, altri.zc, altri.zd);
            m_parti.last().nome = f.nome;
        }
    };
    // A reveal: one quad in every mode.
    auto svelino = [&](const Quad& r, const Quad& n) {
        const Quad& q = R ? r : n;
        FacciaQuad(materialeRivelazioni, q.a, q.b, q.c, q.d, q.za, q.zb, q.zc, q.zd);
        m_parti.last().nome = rivelazione;
    };
    // A polygon appended as it is, in every mode.
    auto poligonoIntero = [&](tipoParteSpli parte, bool invertita, const QString& nome) {
        if (parte.punti.isEmpty())
            return;
        if (invertita)
            inverti(parte);
        parte.nome = nome;
        m_parti.append(parte);
    };
    // A profile face of face A or B: tessellated when triangles are asked for.
    auto profiloFaccia = [&](tipoParteSpli parte, bool invertita, const Faccia& f, double quotaTexture) {
        if (parte.punti.isEmpty())
            return;
        if (invertita)
            inverti(parte);
        parte.nome = f.nome;
        if (m_modo != kSpliTriangoli) {
            m_parti.append(parte);
            return;
        }
        // The number of triangles depends on the tessellation, so it is taken as the growth of the
        // list. This lets the texture reach exactly the new parts.
        const qsizetype prima = m_parti.size();
        triangolaFacciaMuro(parte.punti, parte.quote, tipoParteSpli(), parte.materiale, f.nome);
        textureFacciaMuro(f.materiale, f.origineTexture, quotaTexture, f.versoTexture, int(m_parti.size() - prima),
                          f.nome);
    };

    // Group 1: panels in the hole.
    if (tipo != kPFInvisibile && (mostrata || nicchia)) {
        if (passante) {
            CTipoMateriale* pannello = apertura->getMateriale(CTipoAperturaRec::kMaterialeVetro);
            const QString nome = QStringLiteral(OPENING_BACK);
            if (!arco) {
                FacciaQuad(pannello, P[2], P[5], P[5], P[2], s, s, hB, hB);
                m_parti.last().nome = nome;
            } else {
                // The mirrored lower half below takes the opposite flag because mirroring already
                // turns the winding round. The same swap appears for each pair of halves in this
                // method.
                poligonoIntero(StrisciaProfiloPunti(pB.punti, pB.n, P[2], s, pannello, dB, 0, false), true, nome);
                if (tonda)
                    poligonoIntero(StrisciaProfiloPunti(pB.punti, pB.n, P[2], s, pannello, dB, 0, true), false, nome);
            }
        }
        // A niche does not pierce the wall, so the gap between s and hB on face B is filled at
        // P[3]-P[4] with B's material. A second face at P[2]-P[5], in A's material, forms the
        // niche's back.
        if (nicchia) {
            if (arco) {
                profiloFaccia(StrisciaProfiloPunti(pB.punti, pB.n, P[3], s, B.materiale, dB, 0, false), R, B,
                              quotaTexture1);
                if (tonda)
                    profiloFaccia(StrisciaProfiloPunti(pB.punti, pB.n, P[3], s, B.materiale, dB, 0, true), N, B,
                                  quotaTexture1);
                profiloFaccia(StrisciaProfiloPunti(pB.punti, pB.n, P[2], s, A.materiale, dB, 0, false), N, A,
                              quotaTexture0);
                if (tonda)
                    profiloFaccia(StrisciaProfiloPunti(pB.punti, pB.n, P[2], s, A.materiale, dB, 0, true), R, A,
                                  quotaTexture0);
            } else {
                if (B.visibile) {
                    const Quad r{P[3], P[4], P[4], P[3], s, s, hB, hB};
                    pezzoFaccia(B, r, {P[4], P[3], P[3], P[4], s, s, hB, hB}, r);
                }
                const Quad n{P[2], P[5], P[5], P[2], s, s, hB, hB};
                pezzoFaccia(A, {P[5], P[2], P[2], P[5], s, s, hB, hB}, n, n);
            }
        }
    }

    // Group 2: the wall above the opening and the arch's underside.
    if (!arco) {
        // Fills the wall from the top of the hole to the wall top. A uses hA and B uses hB, as the
        // jambs can make the hole higher on A. The two run in opposite directions, P[7] to P[0]
        // and P[3] to P[4], because they look opposite ways.
        if (A.visibile) {
            const Quad r{P[7], P[0], P[0], P[7], hA, hA, A.cima0, A.cima1};
            pezzoFaccia(A, r, {P[0], P[7], P[7], P[0], hA, hA, A.cima1, A.cima0}, r);
        }
        if (B.visibile) {
            const Quad r{P[3], P[4], P[4], P[3], hB, hB, B.cima1, B.cima0};
            pezzoFaccia(B, r, {P[4], P[3], P[3], P[4], hB, hB, B.cima0, B.cima1}, r);
        }
    } else {
        if (A.visibile)
            profiloFaccia(StrisciaProfilo(pA.punti, pA.n, P[0], A.cima0, A.materiale, dA, kA, false, A.nome), R, A,
                          quotaTexture0);
        if (B.visibile) {
            const tipoParteSpli spalla =
                tipo == kPFnoMazzette
                    ? StrisciaProfilo(pA.punti, pA.n, P[3], B.cima0, B.materiale, dA, kA, false, B.nome)
                    : StrisciaProfilo(pB.punti, pB.n, P[3], B.cima0, B.materiale, dB, kB, false, B.nome);
            profiloFaccia(spalla, N, B, N ? quotaTexture1 : quotaTexture0);
        }
        if (tipo != kPFInvisibile) {
            // The second pass lines the lower half and exists only for round and oval holes. The
            // two winding flags are exchanged in it because the mirrored strip would otherwise
            // face the wrong way.
            for (const bool specchio : {false, true}) {
                if (specchio && !tonda)
                    break;
                const bool ordineR = specchio ? N : R;
                const bool ordineN = specchio ? R : N;
                switch (tipo) {
                // Each kind lines only the depths it has: the full wall without jambs, P[0] to
                // P[1] and P[3] to P[2] with a step, P[0] to P[1] alone in a niche. The step's own
                // face, between P[1] and P[2], is added with the jambs in group 5.
                case kPFnoMazzette:
                    FasciaProfilo(pA.punti, pA.n, P[0], materialeRivelazioni, dA, P[3] - P[0], specchio, rivelazione,
                                  ordineR);
                    break;
                case kPFMazzRette:
                    FasciaProfilo(pA.punti, pA.n, P[0], materialeRivelazioni, dA, P[1] - P[0], specchio, rivelazione,
                                  ordineR);
                    FasciaProfilo(pB.punti, pB.n, P[3], materialeRivelazioni, dA, P[2] - P[3], specchio, rivelazione,
                                  ordineN);
                    break;
                case kPFMazzObliq:
                    FasciaProfilo(pB.punti, pB.n, P[3], materialeRivelazioni, dA, P[2] - P[3], specchio, rivelazione,
                                  ordineN);
                    FasciaTraProfili(pA.punti, pM.punti, pA.n, pM.n, P[0], P[1], dA, dM, materialeRivelazioni,
                                     specchio, rivelazione, ordineR);
                    break;
                case kPFNicchiaRetta:
                    FasciaProfilo(pA.punti, pA.n, P[0], materialeRivelazioni, dA, P[1] - P[0], specchio, rivelazione,
                                  ordineR);
                    break;
                case kPFNicchiaObliq:
                    FasciaTraProfili(pA.punti, pM.punti, pA.n, pM.n, P[0], P[1], dA, dM, materialeRivelazioni,
                                     specchio, rivelazione, ordineR);
                    break;
                default:
                    break;
                }
            }
        }
    }

    // Group 3: the soffit of a rectangular opening.
    if (!arco && tipo != kPFInvisibile) {
        if (tipo == kPFnoMazzette)
            svelino({P[3], P[0], P[7], P[4], hA, hA, hA, hA}, {P[0], P[3], P[4], P[7], hA, hA, hA, hA});
        if (tipo == kPFMazzRette || tipo == kPFMazzObliq)
            svelino({P[4], P[3], P[2], P[5], hB, hB, hB, hB}, {P[3], P[4], P[5], P[2], hB, hB, hB, hB});
        if (tipo == kPFMazzObliq || tipo == kPFNicchiaObliq)
            svelino({P[0], P[7], P[6], P[1], hA, hA, hM, hM}, {P[7], P[0], P[1], P[6], hA, hA, hM, hM});
        if (tipo == kPFMazzRette || tipo == kPFNicchiaRetta)
            svelino({P[0], P[7], P[6], P[1], hA, hA, hA, hA}, {P[7], P[0], P[1], P[6], hA, hA, hA, hA});
    }

    // Group 4: below the opening.
    if (tonda) {
        if (A.visibile)
            profiloFaccia(StrisciaProfilo(pA.punti, pA.n, P[0], A.base0, A.materiale, dA, (A.base0 - A.base1) / wA,
                                          true, A.nome),
                          N, A, quotaTexture0);
        if (B.visibile)
            profiloFaccia(StrisciaProfilo(pB.punti, pB.n, P[3], B.base0, B.materiale, dB, (B.base0 - B.base1) / wB,
                                          true, B.nome),
                          R, B, quotaTexture0);
    } else if (apertura->getDavSoglia() > 0) {
        if (A.visibile) {
            const Quad r{P[7], P[0], P[0], P[7], A.base1, A.base0, s, s};
            pezzoFaccia(A, r, {P[0], P[7], P[7], P[0], A.base0, A.base1, s, s}, r);
        }
        if (B.visibile) {
            const Quad r{P[3], P[4], P[4], P[3], B.base0, B.base1, s, s};
            pezzoFaccia(B, r, {P[4], P[3], P[3], P[4], B.base1, B.base0, s, s}, r);
        }
        if (tipo == kPFnoMazzette) {
            svelino({P[0], P[3], P[4], P[7], s, s, s, s}, {P[3], P[0], P[7], P[4], s, s, s, s});
        } else if (tipo != kPFInvisibile) {
            tipoParteSpli soglia;
            // A copy, so moving points 3 and 4 for a niche leaves the opening's polygon, which P
            // points into, unchanged. In a niche those two points are drawn back to P[2] and P[5],
            // and the sill ends at the niche's back.
            soglia.punti = poligono;
            if (nicchia) {
                soglia.punti[3] = P[2];
                soglia.punti[4] = P[5];
            }
            soglia.quote = QList<double>(kPuntiPoligonoApertura, s);
            soglia.materiale = materialeRivelazioni;
            poligonoIntero(soglia, N, rivelazione);
        }
    }

    // Group 5: jambs and steps.
    if (tipo == kPFnoMazzette) {
        svelino({P[3], P[0], P[0], P[3], s, s, hA, hA}, {P[0], P[3], P[3], P[0], s, s, hA, hA});
        svelino({P[7], P[4], P[4], P[7], s, s, hA, hA}, {P[4], P[7], P[7], P[4], s, s, hA, hA});
    }
    if (tipo == kPFMazzRette || tipo == kPFMazzObliq) {
        if (arco) {
            // The ring between the wider arch and the inner one, at the step's depth.
            const Arco& esterno = tipo == kPFMazzRette ? pA : pM;
            // This edge only makes the strip close in a known way: at crown height it lies away
            // from the springing line, so the two closing points are added and can be cut off. An
            // arch of 19 points comes back as 21 and is trimmed to 19, leaving the bare curve.
            const double bordo = hA + (ribassatoSuCerchio ? apertura->getValPF() : frecciaA);
            auto profilo = [&](const Arco& a, QPointF inizio, bool specchio) {
                tipoParteSpli p = StrisciaProfilo(a.punti, a.n, inizio, bordo, materialeRivelazioni, dB, 0, specchio,
                                                  rivelazione);
                if (p.punti.size() == a.n + kPuntiChiusura) {
                    p.punti.resize(a.n);
                    p.quote.resize(a.n);
                }
                return p;
            };
            for (const bool specchio : {false, true}) {
                if (specchio && !tonda)
                    break;
                tipoParteSpli gradino = profilo(esterno, P[1], specchio);
                const tipoParteSpli interno = profilo(pB, P[2], specchio);
                if (gradino.punti.isEmpty() || interno.punti.isEmpty())
                    continue;
                // The outer curve runs forward and the inner one backward, so the two join into
                // one closed outline: 19 points each make a band of 38 vertices. It gets a face
                // group of its own.
                for (qsizetype i = interno.punti.size() - 1; i >= 0; --i) {
                    gradino.punti.append(interno.punti.at(i));
                    gradino.quote.append(interno.quote.at(i));
                }
                gradino.gruppo = ++m_contatoreGruppi;
                poligonoIntero(gradino, specchio ? R : N, rivelazione);
            }
            // Up to where each arch springs (they differ on a lowered-centre arch).
            svelino({P[2], P[1], P[1], P[2], s, s, hM, hB}, {P[1], P[2], P[2], P[1], s, s, hB, hM});
            svelino({P[6], P[5], P[5], P[6], s, s, hB, hM}, {P[5], P[6], P[6], P[5], s, s, hM, hB});
        } else {
            // The strip over the inner hole spans only P[2]-P[5]. The corners beside it belong to
            // the side strips from P[2] to P[1] below, which run from s up to hM; for straight
            // jambs hA equals hM, so the tops meet.
            const double sopra = tipo == kPFMazzObliq ? hM : hA;
            svelino({P[5], P[2], P[2], P[5], hB, hB, sopra, sopra}, {P[2], P[5], P[5], P[2], hB, hB, sopra, sopra});
        }
        svelino({P[3], P[2], P[2], P[3], s, s, hB, hB}, {P[2], P[3], P[3], P[2], s, s, hB, hB});
        svelino({P[5], P[4], P[4], P[5], s, s, hB, hB}, {P[4], P[5], P[5], P[4], s, s, hB, hB});
        if (!arco) {
            svelino({P[2], P[1], P[1], P[2], s, s, hM, hM}, {P[1], P[2], P[2], P[1], s, s, hM, hM});
            svelino({P[6], P[5], P[5], P[6], s, s, hM, hM}, {P[5], P[6], P[6], P[5], s, s, hM, hM});
        }
    }
    // Outer jambs, from face A to P[1] and P[6], for the stepped and niche kinds alike. The range
    // test depends on the order of the constants.
    if (tipo >= kPFMazzRette && tipo <= kPFNicchiaObliq) {
        // In the cases that fall through to hA the two heights are equal, so the jamb's top is
        // level. In a splayed rectangular niche with hB = 210 and W = 10 it slopes from 220 at
        // P[0] to 210 at P[1], meeting the sloping soffit.
        const bool altaM = forma == kPFcentroRibassato || forma == kPFarcoRibassato
                           || (forma == kPFnormale && (tipo == kPFMazzObliq || tipo == kPFNicchiaObliq));
        const double h1 = altaM ? hM : hA;
        svelino({P[1], P[0], P[0], P[1], s, s, hA, h1}, {P[0], P[1], P[1], P[0], s, s, h1, hA});
        svelino({P[7], P[6], P[6], P[7], s, s, h1, hA}, {P[6], P[7], P[7], P[6], s, s, hA, h1});
    }
}
