// The spiral stair's geometry: everything about the floor's origin, in plan coordinates
// of the floor (y down the screen, so a growing angle turns clockwise on screen).
#include "generators/dialogspiralstair.h"

#include "app/mainwindow.h"
#include "core/calcstatic.h"
#include "core/ctipolucrec.h"
#include "core/utilitytavem.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/rigagridqobject.h"
#include "generators/combomaterialigeneratore.h"
#include "ui_dialogspiralstair.h"
#include "view3d/ogre3dwin.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {
// Below these a length counts as absent.
constexpr double kAggettoNullo = 1e-4;
constexpr double kSolettaNulla = 1e-4;
constexpr double kMisuraNulla = 0.001;
// Subdivisions per tread, lowered for long stairs so the handrail mesh of 9 rows of
// (N - 1) * n + 2 points stays below kMaxPunti points.
constexpr int kSuddivisioniScala = 5;
constexpr int kRigheTubo = 9;
// Spread over the N - 1 treads below the last, 981 / 9 = 109 stations bound (N - 1) * n. With the
// two closing columns, a handrail mesh lowered this way has at most 9 * 111 = 999 points, unless n
// had to be raised to 1.
constexpr int kPuntiCorrimano = 981;
// The nose of a rounded tread: a half circle sampled every 36 degrees (cosines of 54
// and 18 degrees, heights in half thicknesses).
constexpr double kCos54 = 0.588;
constexpr double kCos18 = 0.951;
// Drops below the tread's top: 1 - sin 54, 1 - sin 18, 1 + sin 18 and 1 + sin 54, to two decimals.
// A tread 3 cm thick gets 0.285, 1.035, 1.965 and 2.715 cm.
constexpr double kNaso1 = 0.19;
constexpr double kNaso2 = 0.69;
constexpr double kNaso3 = 1.31;
constexpr double kNaso4 = 1.81;
// Room kept beside each baluster, and the rail levels above the stair line.
constexpr double kLuceBalaustra = 10;
constexpr double kQuotaCorrenteBasso = 12;
constexpr double kDistanzaCorrenteAlto = 10;
// The sum of the two rail levels, 12 and 10: a baluster runs from the axis of the lower rail to
// that of the upper one, so this value must change together with them.
constexpr double kAccorciaBalaustra = 22;
constexpr int kLatiPalo = 20;
constexpr int kLatiOttagono = 8;
constexpr int kPedateLineaPasso = 8;
constexpr double kLunghezzaFreccia = 14;

QPointF polare(double r, double teta)
{
    return QPointF(r * std::cos(teta), r * std::sin(teta));
}

// PolarCart takes the angle before the radius and hands the point back through its last two
// arguments. The radius may be negative: the tube sections use that to reach the side facing the
// stair's axis.
QPointF polareDa(QPointF k, double r, double teta)
{
    qreal x = 0, y = 0;
    calcStatic::PolarCart(k.x(), k.y(), teta, r, x, y);
    return QPointF(x, y);
}

void punto(CTipoMeshRec* mesh, int col, int riga, QPointF p, double z)
{
    utility::setElementMesh(mesh, col, riga, p, z);
}
}

// The values every step reads, computed once from the parameters.
struct DialogSpiralStair::Derivati {
    int n = kSuddivisioniScala;
    qint32 N = 1;
    // Ri and Ro bound the treads. rIn and rOut lie one covering thickness inside them and carry
    // the slab, risers, pole and railing, so the treads overhang the structure on both sides.
    double Ri = 0, Ro = 0, rIn = 0, rOut = 0;
    double s = 0, p = 0, t = 0, D = 0, Hp = 0, L = 0, dc = 0, dv = 0;
    // Signed angle of the nosing at each radius, subtracted from the angle where a tread starts.
    double deltaO = 0, deltaI = 0;
    double teta0 = 0, passo = 0, h = 0, phi = 0;
    // Balusters between two neighbouring posts, inner and outer. They stay doubles so that a huge
    // count can still be weighed before creaRinghiera narrows it to an integer.
    double Mi = 0, Mo = 0;
    // Depth of the slab measured vertically at its inner and outer edge. The steeper inner edge
    // needs more of it for the same thickness.
    double gi = 0, go = 0;
    double omegaI = 0, omegaO = 0;

    // Treads count from 1, so tread 1 starts at teta0 and tetaPedata(i + 1) is where tread i ends.
    double tetaPedata(qint32 i) const { return teta0 + (i - 1) * passo; }
    bool conPalo() const { return Hp > kMisuraNulla; }
    // The inner railing stands where there is no pole (exactly 0.001 has neither).
    bool ringhieraInterna() const { return Hp < kMisuraNulla; }
};

// Repeats the conditions and loops of the crea methods term by term, so a change there needs the
// same change here. The built-in values give 48 tread meshes, 16 risers, 34 slab parts, 1 pole, 16
// + 15 * 2 outer posts and balusters, 2 rails, 1 handrail and 18 symbols: 166 in all.
double DialogSpiralStair::conteggioElementi(const Derivati& d) const
{
    const double N = d.N;
    double conto = (m_par.bordiArrotondati && d.p != 0) ? 3 * N : N;
    conto += N;
    if (d.t > kSolettaNulla)
        conto += 2 * N + 2;
    if (d.conPalo())
        conto += 1;
    // creaScala makes the railing and the plan symbols under this one test, so without a railing
    // height neither is counted.
    if (d.L <= kMisuraNulla)
        return conto;
    const double lati = d.ringhieraInterna() ? 2 : 1;
    if (d.dv > kMisuraNulla) {
        // Each tread has a post, but balusters stand only in the N - 1 gaps between posts.
        conto += N + (N - 1) * d.Mo;
        if (d.ringhieraInterna())
            conto += N + (N - 1) * d.Mi;
        conto += 2 * lati;
    }
    if (d.dc > kMisuraNulla)
        conto += lati;
    return conto + N + 2;
}

// Derives every value first, refuses what has no finite geometry, then weighs the number of
// elements, and only after that creates any. Keep new checks above the first crea call, or a
// refused run would leave elements behind in the list.
bool DialogSpiralStair::creaScala()
{
    if (!mainWin || !pianoCorrente())
        return false;
    const QString errore = tr("Errore in inserimento dati. Operazione non eseguita");
    Derivati d;
    d.N = m_par.numeroPedate;
    // N divides the angle and the rise further down, so zero must be stopped here.
    if (d.N < 1) {
        utility::alertMessage(errore);
        return false;
    }
    qint64 n = kSuddivisioniScala;
    // 45 * N - 27 is 9 * ((N - 1) * 5 + 2), the points of the handrail at five subdivisions. The
    // 64-bit product keeps a very large N from overflowing. When lowering applies, 30 treads give
    // 981 / (9 * 29) = 3.
    if (45 * qint64(d.N) - 27 >= kMaxPunti)
        n = kPuntiCorrimano / (qint64(kRigheTubo) * (d.N - 1));
    // From 111 treads on the quotient above is 0, which would leave treads without subdivisions
    // and make phi a division by zero.
    d.n = int(std::max<qint64>(n, 1));
    m_suddivisioni = qint16(d.n);

    d.Ri = m_par.raggioInterno;
    d.Ro = m_par.raggioEsterno;
    d.s = m_par.spessoreRivestimento;
    d.p = m_par.aggettoRivestimento;
    d.t = m_par.spessoreSoletta;
    d.D = m_par.dislivello;
    d.Hp = m_par.altezzaPalo;
    d.L = m_par.altezzaRinghiera;
    d.dc = m_par.diametroCorrimano;
    d.dv = m_par.diametroElementiVerticali;
    d.rIn = d.Ri + d.s;
    d.rOut = d.Ro - d.s;
    if (d.p > kAggettoNullo) {
        // The angle whose chord is about the nosing's length at that radius. With 3 cm it is about
        // 1.9 degrees at radius 90 but 17 degrees at radius 10, so the front edge keeps a nearly
        // even projection. A radius of 0 gives a half turn, still finite.
        d.deltaO = 2 * std::atan((d.p / 2) / d.Ro);
        d.deltaI = 2 * std::atan((d.p / 2) / d.Ri);
    }
    double sigma = M_PI / 180;
    // Negating the degree factor mirrors the stair about the x axis, start angle included. The
    // nosing angles carry no factor of their own and have to be flipped separately.
    if (!m_par.orario) {
        sigma = -sigma;
        d.deltaO = -d.deltaO;
        d.deltaI = -d.deltaI;
    }
    d.teta0 = m_par.angoloIniziale * sigma;
    // From 0 to 360 degrees over 16 treads the step is 22.5 degrees. The rise is 300 / 16 = 18.75
    // cm and, at five subdivisions, phi is 4.5 degrees.
    d.passo = (m_par.angoloFinale * sigma - m_par.angoloIniziale * sigma) / d.N;
    d.h = d.D / d.N;
    d.phi = d.passo / d.n;
    const double m = (d.dv + kLuceBalaustra) / 2;
    // Each baluster claims its own width plus the room beside it, turned into an angle at the
    // edge's radius. With 4 cm posts that is 14 cm: 9.2 degrees at radius 87, so a 22.5 degree
    // step holds 2, and 56.6 degrees at radius 13, so none.
    d.Mi = std::floor(std::abs(d.passo) / (2 * std::atan(m / d.rIn)));
    d.Mo = std::floor(std::abs(d.passo) / (2 * std::atan(m / d.rOut)));
    const double c = std::sin(std::abs(d.passo) / 2);
    // 2 * R * c is the chord of one step, and the sine of atan(chord / rise) is the cosine of the
    // slope, so t is turned from a thickness square to the slope into a vertical depth. A 12 cm
    // slab becomes about 13.6 cm at radius 90 and 58.9 cm at radius 10. A radius of 0 gives no
    // finite depth.
    d.gi = d.t / std::sin(std::atan(2 * d.Ri * c / d.h));
    d.go = d.t / std::sin(std::atan(2 * d.Ro * c / d.h));
    d.omegaI = 2 * std::atan((d.dv / 2) / d.rIn);
    d.omegaO = 2 * std::atan((d.dv / 2) / d.rOut);
    // Posts of no diameter at a radius of 0 need no offset.
    if (std::isnan(d.omegaI))
        d.omegaI = 0;
    if (std::isnan(d.omegaO))
        d.omegaO = 0;
    // atan saw only positive sizes, so the sign is put back here: the posts must stand past the
    // tread's edge in the direction in which the stair turns.
    if (d.passo < 0) {
        d.omegaI = -d.omegaI;
        d.omegaO = -d.omegaO;
    }
    // A tread of no angle, or a slab edge of no chord, has no finite geometry.
    const bool conSoletta = d.t > kSolettaNulla;
    // These values feed coordinates and integer conversions, where an infinity or a NaN has no
    // usable result. gi and go matter only when a slab is built, so an inner radius of 0 is
    // refused with a slab and may pass without one.
    if (d.passo == 0 || (conSoletta && (!std::isfinite(d.gi) || !std::isfinite(d.go)))
        || !std::isfinite(d.deltaO) || !std::isfinite(d.deltaI) || std::isnan(d.Mi) || std::isnan(d.Mo)) {
        utility::alertMessage(errore);
        return false;
    }
    // Must come before the first element is made, and before creaRinghiera converts Mo and Mi to
    // integers.
    if (!conteggioAmmesso(conteggioElementi(d)))
        return false;

    const MaterialiScala mat{comboMaterialiGeneratore::materialeScelto(mainWin, ui->comboBox_materialepedate),
                             comboMaterialiGeneratore::materialeScelto(mainWin, ui->comboBox_materialestruttura),
                             comboMaterialiGeneratore::materialeScelto(mainWin, ui->comboBox_materialeringhiera)};
    creaPedate(d, mat);
    creaAlzate(d, mat);
    if (conSoletta)
        creaSoletta(d, mat);
    if (d.conPalo())
        creaPalo(d, mat);
    if (d.L > kMisuraNulla) {
        creaRinghiera(d, mat);
        creaSimboli(d);
    }
    return true;
}

// The polygon reaches the run's list only through finisciPoligono, so each one made here has to be
// passed on to it.
CTipoSolSpezRec* DialogSpiralStair::nuovoPoligono() const
{
    auto* p = new CTipoSolSpezRec(pianoCorrente(), nullptr);
    p->setMyDocument(mainWin);
    return p;
}

// The mesh is sized here but has no points yet. The caller fills every column and row, then hands
// it to finisciMesh, which closes it and puts it in the run's list.
CTipoMeshRec* DialogSpiralStair::nuovaMesh(double quota, int nodix, int nodiy, int punti) const
{
    auto* mesh = new CTipoMeshRec(pianoCorrente(), nullptr, CTipoMeshRec::kGridMesh);
    mesh->setMyDocument(mainWin);
    utility::initMesh(mesh, quota, nodix, nodiy, punti);
    return mesh;
}

// Call it once the contour is set, since heights, grips and outline are taken from it. The
// material is used only with in3D, which is why the plan symbols can pass nullptr.
void DialogSpiralStair::finisciPoligono(CTipoSolSpezRec* p, CTipoMateriale* materiale, bool in3D)
{
    // A contour without one height per vertex gets zeros. Heights set beforehand, as for the
    // slab's end face, survive because their number already matches.
    if (p->mz.size() != p->polygon().size())
        p->setAltezzeVertici(QList<qreal>(p->polygon().size(), 0.0));
    p->addHandles();
    p->createSelectionPolygon();
    impilaSopra(p);
    if (in3D)
        for (int parte = 0; parte < CTipoSolSpezRec::kNumParti; ++parte)
            p->setSolaioMat(parte, materiale);
    listaElementiCreati.append(p);
    if (in3D && !m_par.raggruppaOggetto && m_ogreApp)
        m_ogreApp->addSlab(p);
    p->setFlag(QGraphicsItem::ItemIsSelectable, true);
    p->setFlag(QGraphicsItem::ItemIsMovable, true);
}

void DialogSpiralStair::finisciMesh(CTipoMeshRec* mesh, CTipoMateriale* materiale)
{
    utility::closeMesh(mesh);
    mesh->setMateriale(materiale);
    listaElementiCreati.append(mesh);
    if (!m_par.raggruppaOggetto && m_ogreApp)
        m_ogreApp->addGridmesh(mesh);
}

void DialogSpiralStair::creaPedate(const Derivati& d, const MaterialiScala& mat)
{
    const int n = d.n;
    const double s2 = d.s / 2;
    // Testing the projection against 0 also protects the divisions by d.p below, which turn the
    // front edge's offset into a direction of about unit length.
    if (m_par.bordiArrotondati && d.p != 0) {
        // The tube of each tread, rows at the outer and inner radius, then its two ends.
        for (qint32 i = 1; i <= d.N; ++i) {
            const double ti = d.tetaPedata(i);
            // 2 * n + 9 columns go once round the section: 0 to n over the top from the back edge
            // to the front, n + 1 to n + 6 down the nose, n + 7 to 2 * n + 7 back along the
            // underside, and the last onto the point of column 0. With n = 5 that is 19 columns.
            CTipoMeshRec* mesh = nuovaMesh(i * d.h, n + 4, 2, 2 * n + 9);
            for (int riga = 0; riga < 2; ++riga) {
                const double R = riga == 0 ? d.Ro : d.Ri;
                const double delta = riga == 0 ? d.deltaO : d.deltaI;
                const QPointF S = polare(R, ti);
                const QPointF E = polare(R, ti - delta);
                const QPointF u = (E - S) / d.p;
                for (int j = 0; j <= n; ++j)
                    punto(mesh, j, riga, polare(R, ti + (n - j) * d.phi), 0);
                punto(mesh, n + 1, riga, E, 0);
                punto(mesh, n + 2, riga, E + u * kCos54 * s2, -kNaso1 * s2);
                punto(mesh, n + 3, riga, E + u * kCos18 * s2, -kNaso2 * s2);
                punto(mesh, n + 4, riga, E + u * kCos18 * s2, -kNaso3 * s2);
                punto(mesh, n + 5, riga, E + u * kCos54 * s2, -kNaso4 * s2);
                punto(mesh, n + 6, riga, E, -d.s);
                for (int j = n + 7; j <= 2 * n + 7; ++j)
                    punto(mesh, j, riga, polare(R, ti + (j - n - 7) * d.phi), -d.s);
                punto(mesh, 2 * n + 8, riga, polare(R, ti + d.passo), 0);
            }
            finisciMesh(mesh, mat.pedate);
        }
        for (qint32 i = 1; i <= d.N; ++i) {
            const double ti = d.tetaPedata(i);
            for (int lato = 0; lato < 2; ++lato) {
                const double R = lato == 0 ? d.Ro : d.Ri;
                const double delta = lato == 0 ? d.deltaO : d.deltaI;
                const QPointF S = polare(R, ti);
                const QPointF E = polare(R, ti - delta);
                const QPointF u = (E - S) / d.p;
                CTipoMeshRec* mesh = nuovaMesh(i * d.h, n + 4, 2, n + 4);
                punto(mesh, 0, 0, E + u * kCos18 * s2, -kNaso2 * s2);
                punto(mesh, 0, 1, E + u * kCos18 * s2, -kNaso3 * s2);
                punto(mesh, 1, 0, E + u * kCos54 * s2, -kNaso1 * s2);
                punto(mesh, 1, 1, E + u * kCos54 * s2, -kNaso4 * s2);
                punto(mesh, 2, 0, E, 0);
                punto(mesh, 2, 1, E, -d.s);
                for (int j = 3; j <= n + 3; ++j) {
                    const QPointF q = polare(R, ti + (n + 3 - j) * d.phi);
                    punto(mesh, j, 0, q, 0);
                    punto(mesh, j, 1, q, -d.s);
                }
                finisciMesh(mesh, mat.pedate);
            }
        }
        return;
    }
    // Square-edged treads are plain slabs: the contour starts at the front edge, follows the outer
    // arc to the back, then returns along the inner arc. Without a projection both deltas are 0
    // and the front edge falls on the tread's start.
    for (qint32 i = 1; i <= d.N; ++i) {
        const double ti = d.tetaPedata(i);
        CTipoSolSpezRec* lastra = nuovoPoligono();
        lastra->setQuota(i * d.h);
        lastra->setSpessoreSolaio(d.s);
        lastra->setChiuso(true);
        lastra->setTipo3D(solaio);
        QPolygonF contorno;
        contorno << polare(d.Ro, ti - d.deltaO) << polare(d.Ro, ti);
        for (int k = 1; k <= n; ++k)
            contorno << polare(d.Ro, ti + k * d.phi);
        for (int k = n; k >= 1; --k)
            contorno << polare(d.Ri, ti + k * d.phi) << polare(d.Ri, ti + k * d.phi);
        contorno << polare(d.Ri, ti) << polare(d.Ri, ti - d.deltaI);
        lastra->setPolygon(contorno);
        finisciPoligono(lastra, mat.pedate, true);
    }
}

void DialogSpiralStair::creaAlzate(const Derivati& d, const MaterialiScala& mat)
{
    for (qint32 i = 1; i <= d.N; ++i) {
        const double ti = d.tetaPedata(i);
        CTipoSolSpezRec* alzata = nuovoPoligono();
        // The riser hangs from the underside of its tread down to the top of the tread before: for
        // i = 2 it starts at 37.5 - 3 = 34.5 and is 15.75 high, ending at 18.75.
        alzata->setQuota(i * d.h - d.s);
        alzata->setSpessoreSolaio(d.h - d.s);
        alzata->setChiuso(false);
        alzata->setTipo3D(solaio);
        alzata->setParteVisibile(0, false);
        alzata->setParteVisibile(1, true);
        alzata->setParteVisibile(2, false);
        alzata->setPolygon(QPolygonF{polare(d.rOut, ti), polare(d.rIn, ti), polare(d.rIn, ti)});
        finisciPoligono(alzata, mat.struttura, true);
    }
}

void DialogSpiralStair::creaSoletta(const Derivati& d, const MaterialiScala& mat)
{
    const int n = d.n;
    // The underside rises evenly across each tread and never goes below the floor.
    const auto sotto = [&d, n](qint32 i, int k, double g) { return std::max(0.0, (i - 1) * d.h - g + k * d.h / n); };
    for (qint32 i = 1; i <= d.N; ++i) {
        const double ti = d.tetaPedata(i);
        for (int lato = 0; lato < 2; ++lato) {
            const double r = lato == 0 ? d.rIn : d.rOut;
            const double g = lato == 0 ? d.gi : d.go;
            // A side face of the slab: row 0 follows the underside and row 1 stays level just
            // below the tread, so each tread has its own stepped band.
            CTipoMeshRec* fascia = nuovaMesh(0, n + 1, 2, n + 1);
            for (int k = 0; k <= n; ++k) {
                const QPointF q = polare(r, ti + k * d.phi);
                punto(fascia, k, 0, q, sotto(i, k, g));
                punto(fascia, k, 1, q, i * d.h - d.s);
            }
            finisciMesh(fascia, mat.struttura);
        }
    }
    // One continuous underside, with n columns per tread and a last one for the end.
    CTipoMeshRec* intradosso = nuovaMesh(0, n + 1, 2, int(d.N) * n + 1);
    for (qint32 i = 1; i <= d.N; ++i) {
        const double ti = d.tetaPedata(i);
        // Stops before k = n because that station is k = 0 of the next tread, at the same angle
        // and height. Tread 3 with k = 2 and n = 5 fills column 12.
        for (int k = 0; k < n; ++k) {
            const int col = (i - 1) * n + k;
            punto(intradosso, col, 0, polare(d.rIn, ti + k * d.phi), sotto(i, k, d.gi));
            punto(intradosso, col, 1, polare(d.rOut, ti + k * d.phi), sotto(i, k, d.go));
        }
    }
    const double tetaFine = d.teta0 + d.N * d.passo;
    punto(intradosso, int(d.N) * n, 0, polare(d.rIn, tetaFine), d.D - d.gi);
    punto(intradosso, int(d.N) * n, 1, polare(d.rOut, tetaFine), d.D - d.go);
    finisciMesh(intradosso, mat.struttura);

    CTipoSolSpezRec* testata = nuovoPoligono();
    testata->setQuota(d.D - d.s);
    testata->setSpessoreSolaio(0);
    testata->setChiuso(true);
    testata->setTipo3D(solaio);
    // A vertical face closing the top end: two plan points, each used twice. The heights count
    // from D - s, so the lower pair ends at D - go and D - gi, where the underside ends too.
    testata->setPolygon(QPolygonF{polare(d.rIn, tetaFine), polare(d.rOut, tetaFine), polare(d.rOut, tetaFine),
                                  polare(d.rIn, tetaFine)});
    testata->setAltezzeVertici({0, 0, d.s - d.go, d.s - d.gi});
    finisciPoligono(testata, mat.struttura, true);
}

void DialogSpiralStair::creaPalo(const Derivati& d, const MaterialiScala& mat)
{
    CTipoSolSpezRec* palo = nuovoPoligono();
    // Elevation and thickness are equal, so the pole stands on the floor with its top at Hp.
    palo->setQuota(d.Hp);
    palo->setSpessoreSolaio(d.Hp);
    palo->setChiuso(true);
    palo->setSmussa(true);
    palo->setTipo3D(solaio);
    QPolygonF contorno;
    // Twenty sides of 18 degrees at radius rIn, the inner edge of the slab, so the two meet. The
    // integer halving needs an even number of sides.
    for (int k = 0; k < kLatiPalo; ++k)
        contorno << polare(d.rIn, k * M_PI / (kLatiPalo / 2));
    palo->setPolygon(contorno);
    finisciPoligono(palo, mat.struttura, true);
}

void DialogSpiralStair::creaRinghiera(const Derivati& d, const MaterialiScala& mat)
{
    const int n = d.n;
    // Posts and balusters share this octagon; quota is its top, and spessore how far it reaches
    // down.
    const auto ottagono = [&](QPointF centro, double quota, double spessore, bool smussa, bool senzaColore) {
        CTipoSolSpezRec* elemento = nuovoPoligono();
        elemento->setQuota(quota);
        elemento->setSpessoreSolaio(spessore);
        elemento->setChiuso(true);
        elemento->setSmussa(smussa);
        elemento->setTipo3D(solaio);
        if (senzaColore)
            elemento->setColorItem(QColor());
        QPolygonF contorno;
        for (int k = 0; k < kLatiOttagono; ++k)
            contorno << polareDa(centro, d.dv / 2, k * M_PI / 4);
        elemento->setPolygon(contorno);
        finisciPoligono(elemento, mat.ringhiera, true);
    };
    // Posts end on the handrail's axis, half its diameter above L: 80 + 4 = 84 cm over their
    // tread.
    const double altezzaMontante = d.L + d.dc / 2;
    const double quotaBalaustra = d.L - kDistanzaCorrenteAlto;
    const double spessoreBalaustra = d.L - kAccorciaBalaustra;
    if (d.dv > kMisuraNulla) {
        const qint64 Mo = qint64(d.Mo);
        const qint64 Mi = qint64(d.Mi);
        for (qint32 i = 1; i <= d.N; ++i) {
            const double ti = d.tetaPedata(i);
            const double rEst = d.rOut - d.dv / 2;
            const double rInt = d.rIn + d.dv / 2;
            ottagono(polare(rEst, ti + d.omegaO), i * d.h + altezzaMontante, altezzaMontante, true, true);
            // The balusters divide the step to the next post evenly and climb with it, so with Mo
            // = 2 they rise 6.25 cm each. The last tread has no next post and gets none.
            if (Mo > 0 && i < d.N)
                for (qint64 j = 1; j <= Mo; ++j)
                    ottagono(polare(rEst, ti + d.omegaO + j * d.passo / (Mo + 1)),
                             quotaBalaustra + i * d.h + j * d.h / (Mo + 1) + d.dv / 2, spessoreBalaustra, true,
                             false);
            if (!d.ringhieraInterna())
                continue;
            ottagono(polare(rInt, ti + d.omegaI), i * d.h + altezzaMontante, altezzaMontante, false, true);
            if (Mi > 0 && i < d.N)
                for (qint64 j = 1; j <= Mi; ++j)
                    ottagono(polare(rInt, ti + d.omegaI + j * d.passo / (Mi + 1)),
                             quotaBalaustra + i * d.h + j * d.h / (Mi + 1) + d.dv / 2, spessoreBalaustra, false,
                             true);
        }
    }
    // A tube along the stair: column by column, row j the section point at j * 45
    // degrees, row 8 closing on row 0. The section turns against the stair, so that the
    // faces between columns and rows look out of the tube whichever way the stair turns:
    // turned the other way they would be lit from inside and show dark.
    const double versoSezione = d.passo > 0 ? -1 : 1;
    const auto colonna = [&](CTipoMeshRec* mesh, int col, double rp, double teta, double diametro, double base) {
        const QPointF asse = polare(rp, teta);
        for (int j = 0; j < kRigheTubo; ++j) {
            const double alfa = versoSezione * j * M_PI / 4;
            punto(mesh, col, j, polareDa(asse, (diametro / 2) * std::cos(alfa), teta),
                  base + (diametro / 2) * std::sin(alfa));
        }
    };
    struct Lato {
        double rp, omega;
    };
    // The axis radius and angle offset of each railing side, shared by handrail and rails so that
    // both pass over the posts.
    QList<Lato> lati{{d.rOut - d.dv / 2, d.omegaO}};
    if (d.ringhieraInterna())
        lati.append({d.rIn + d.dv / 2, d.omegaI});
    if (d.dc > kMisuraNulla) {
        for (const Lato& lato : std::as_const(lati)) {
            // The posts stand omega past each tread's edge: lowering the handrail by the
            // rise over that angle puts its axis on their tops. The lowering is in the
            // heights, so the mesh itself stands at 0, as the rails do: its elevation is
            // added to every height again by each output that draws it.
            const double q = -lato.omega * d.h / d.passo;
            // n columns for each tread but the last, plus two that carry the handrail one
            // subdivision onto the last tread: 15 * 5 + 2 = 77 for 16 treads.
            const int colonne = (int(d.N) - 1) * n + 2;
            CTipoMeshRec* corrimano = nuovaMesh(0, colonne, kRigheTubo, colonne);
            for (qint32 i = 1; i < d.N; ++i)
                for (int k = 0; k < n; ++k)
                    colonna(corrimano, (i - 1) * n + k, lato.rp, d.tetaPedata(i) + k * d.phi, d.dc,
                            q + i * d.h + altezzaMontante + k * d.h / n);
            for (int k = 0; k < 2; ++k)
                colonna(corrimano, (int(d.N) - 1) * n + k, lato.rp, d.tetaPedata(d.N) + k * d.phi, d.dc,
                        q + d.N * d.h + altezzaMontante + k * d.h / n);
            finisciMesh(corrimano, mat.ringhiera);
        }
    }
    if (d.dv > kMisuraNulla) {
        for (double e : {kQuotaCorrenteBasso, d.L - kDistanzaCorrenteAlto}) {
            for (const Lato& lato : std::as_const(lati)) {
                // Unlike the handrail, the rails start at the first post and end at the last,
                // hence the offset in the angle and a single closing column.
                const int colonne = (int(d.N) - 1) * n + 1;
                CTipoMeshRec* corrente = nuovaMesh(0, colonne, kRigheTubo, colonne);
                for (qint32 i = 1; i < d.N; ++i)
                    for (int k = 0; k < n; ++k)
                        colonna(corrente, (i - 1) * n + k, lato.rp, d.tetaPedata(i) + lato.omega + k * d.phi, d.dv,
                                i * d.h + e + d.dv / 2 + k * d.h / n);
                colonna(corrente, (int(d.N) - 1) * n, lato.rp, d.tetaPedata(d.N) + lato.omega, d.dv,
                        d.N * d.h + e + d.dv / 2);
                finisciMesh(corrente, mat.ringhiera);
            }
        }
    }
}

// Draws the plan view at elevation 0 with flat items that get no 3D entity. The tread outlines are
// filled with opaque white, so the walking line and its arrow are made after them.
void DialogSpiralStair::creaSimboli(const Derivati& d)
{
    const int n = d.n;
    const auto simbolo = [this](const QPolygonF& contorno, bool chiuso) {
        CTipoSolSpezRec* p = nuovoPoligono();
        p->setQuota(0);
        p->setSpessoreSolaio(0);
        p->setChiuso(chiuso);
        p->setTipo3D(dueDim);
        p->setPolygon(contorno);
        return p;
    };
    for (qint32 i = 1; i <= d.N; ++i) {
        const double ti = d.tetaPedata(i);
        QPolygonF contorno;
        if (d.p > kAggettoNullo)
            contorno << polare(d.Ro, ti - d.deltaO);
        contorno << polare(d.Ro, ti);
        for (int k = 1; k <= n; ++k)
            contorno << polare(d.Ro, ti + k * d.phi);
        for (int k = n; k >= 1; --k)
            contorno << polare(d.Ri, ti + k * d.phi);
        contorno << polare(d.Ri, ti);
        if (d.p > kAggettoNullo)
            contorno << polare(d.Ri, ti - d.deltaI);
        CTipoSolSpezRec* pianta = simbolo(contorno, true);
        pianta->setIndexFill(0, 1);
        pianta->setColoreArea(QColor(255, 255, 255, 255));
        finisciPoligono(pianta, nullptr, false);
    }
    const double rm = (d.Ri + d.Ro) / 2;
    // The walking line covers at most 8 treads, at the mean radius: for 16 treads over a full turn
    // it stops after 180 degrees.
    const qint32 T = std::min(d.N, qint32(kPedateLineaPasso));
    QPolygonF linea{polare(rm, d.teta0)};
    for (qint32 i = 1; i <= T; ++i)
        for (int k = 1; k <= n; ++k)
            linea << polare(rm, d.tetaPedata(i) + k * d.phi);
    finisciPoligono(simbolo(linea, false), nullptr, false);

    const double tetaZ = d.teta0 + T * d.passo;
    const QPointF Z = polare(rm, tetaZ);
    // The tangent at the line's end in the direction of climbing. The arrow's two arms leave Z at
    // 135 degrees to either side of it, and so point backwards.
    const double beta = d.passo >= 0 ? tetaZ + M_PI / 2 : tetaZ - M_PI / 2;
    const QPolygonF freccia{polareDa(Z, kLunghezzaFreccia, beta + M_PI - M_PI / 4), Z,
                            polareDa(Z, kLunghezzaFreccia, beta - M_PI + M_PI / 4)};
    finisciPoligono(simbolo(freccia, false), nullptr, false);
}
