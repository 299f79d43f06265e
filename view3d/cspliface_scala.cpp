// Faces of straight stairs. Every piece (tread, landing, winder, block, soffit, stringer,
// riser) is a polygon solid with its own outline, heights, elevation and thickness, set
// one after the other on a single temporary polygon and handed to the polygon-solid
// builder with the stair's part names.
//
// The flight climbs from the stair rectangle's right edge towards its left edge; its
// width runs from the top edge (smaller y) downwards. Outlines below are in the stair's
// item coordinates.
#include "view3d/cspliface.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/xgeometriaunit.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposolspezrec.h"

#include <QDebug>
#include <QGraphicsScene>

#include <array>
#include <cmath>
#include <initializer_list>

namespace {

// Landings this short or shorter are absent.
constexpr double kLunghezzaNulla = CTipoScalaRec::kPianerottoloNullo;
// A stair narrower than this has nothing to stand on.
constexpr double kLarghezzaMinimaScala = kZeroExt6;
// Risers and end faces lower than this have no face to show.
constexpr double kAltezzaMinima = kZeroExt6;
// The sliver that keeps a winder's pointed end from closing to a line.
constexpr double kScheggia = kZeroExt2;
// The soffit's visible face hangs this far below the soffit line.
constexpr double kSpessoreIntradosso = 1.0;
// More treads than this are taken for a damaged stair rather than built.
constexpr int kMaxPedate = 10000;
// The winder value that cuts the landing along its other diagonal.
constexpr int kVentaglioAltraDiagonale = 2;
// Vertices closer than this coincide, and adjacent edges whose cross product is this
// small against their lengths are in line: the offset cannot place such a vertex.
constexpr double kVerticeCoincidente = kZeroExt6;
constexpr double kLatiInLinea = kZeroExt10;
// Risers inside the flight force the sign of their vertical texture coordinate.
const QString kCodiceAlzata = QStringLiteral("d");

constexpr int kParti = CTipoSolSpezRec::kNumParti;

// The stair's four materials, by what they cover.
enum MaterialeScala { kMatPedate, kMatAlzate, kMatFianchi, kMatInferiore, kNumMateriali };

struct NomiParti {
    const char* sopra;
    const char* fianchi;
    const char* sotto;
};
constexpr NomiParti kNomiPedata{SCAL_MAT, SCAL_MAT, SCAL_MAT};

// One piece: a polygon solid hanging `spessore` below its top at `quota` + heights.
struct Pezzo {
    QPolygonF contorno;
    QList<double> altezze; // one per vertex; empty when all are 0
    double quota = 0;
    double spessore = 0;
    std::array<MaterialeScala, kParti> materiali{{kMatPedate, kMatPedate, kMatPedate}};
    NomiParti nomi = kNomiPedata;
    std::array<bool, kParti> visibile{{true, true, true}};
    QString codice;
};

// What the builder reads of the stair, by the names of the stair's geometry.
struct MisureScala {
    double sinistra = 0, destra = 0, alto = 0, basso = 0; // rectangle edges
    double larghezza = 0;      // width of the flight, from the top edge
    int numPedate = 0;
    double pedata = 0;         // going
    double alzata = 0;         // riser height
    double dislivello = 0;     // total rise
    double pianIniziale = 0;   // bottom landing, at the right end
    double pianFinale = 0;     // top landing, at the left end
    int ventaglioIniziale = 0;
    int ventaglioFinale = 0;
    double spessorePedata = 0;
    double aggetto = 0;        // nosing
    double soletta = 0;        // waist slab and landing blocks
    double quota = 0;          // absolute elevation of the foot
    bool struttura = false;

    bool conPianIniziale() const { return pianIniziale > kLunghezzaNulla; }
    bool conPianFinale() const { return pianFinale > kLunghezzaNulla; }
    bool ventaglioInizialePresente() const { return ventaglioIniziale > 0; }
    bool ventaglioFinalePresente() const { return ventaglioFinale > 0; }
    double inizioPianIniziale() const { return destra - pianIniziale; }
    double bassoRampa() const { return alto + larghezza; }
    double fineRampa() const { return sinistra + pianFinale; }
    // Downhill edge of tread i (i = 0 the lowest): tread i runs from xPedata(i) to xPedata(i + 1).
    double xPedata(int i) const { return destra - pianIniziale - i * pedata; }
    // Elevation of the first tread's base: the landing and its winders lift the flight.
    double basePrimaPedata() const
    {
        if (!conPianIniziale())
            return quota;
        return quota + (ventaglioInizialePresente() ? 2 * alzata : alzata);
    }
};

bool tuttiFiniti(std::initializer_list<double> valori)
{
    for (double v : valori) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

// False, with the reason, for a stair that gives no faces.
bool leggiMisure(CTipoScalaRec* scala, MisureScala& m)
{
    const QRectF r = scala->rect();
    m.sinistra = r.left();
    m.destra = r.right();
    m.alto = r.top();
    m.basso = r.bottom();
    m.larghezza = scala->largScal;
    m.numPedate = scala->numPedate;
    m.pedata = scala->pedata;
    m.alzata = scala->alzata;
    m.dislivello = scala->dislivello;
    m.pianIniziale = scala->pianerottoloIniziale;
    m.pianFinale = scala->pianerottolo;
    m.ventaglioIniziale = scala->ventaglioIniziale;
    m.ventaglioFinale = scala->ventaglio;
    m.spessorePedata = scala->spessorePedata;
    m.aggetto = scala->aggettoPedata;
    m.soletta = scala->soletta;
    m.quota = scala->getAbsoluteQuota();
    m.struttura = scala->mostraStruttura;
    if (!tuttiFiniti({m.sinistra, m.destra, m.alto, m.basso, m.larghezza, m.pedata, m.alzata, m.dislivello,
                 m.pianIniziale, m.pianFinale, m.spessorePedata, m.aggetto, m.soletta, m.quota})) {
        qCWarning(logVista3d) << "CSpliFace: scala con misure non valide, nessuna faccia";
        return false;
    }
    if (m.numPedate <= 0) {
        qCWarning(logVista3d) << "CSpliFace: scala senza pedate, nessuna faccia";
        return false;
    }
    if (m.numPedate > kMaxPedate) {
        qCWarning(logVista3d) << "CSpliFace: scala con" << m.numPedate << "pedate, nessuna faccia";
        return false;
    }
    if (!(m.larghezza > kLarghezzaMinimaScala)) {
        qCWarning(logVista3d) << "CSpliFace: scala di larghezza nulla, nessuna faccia";
        return false;
    }
    return true;
}

QPolygonF contorno(std::initializer_list<QPointF> punti)
{
    return QPolygonF(QList<QPointF>(punti));
}

// True when the offset can place every vertex: no two consecutive vertices coincide and
// no two adjacent edges are in line.
bool spostabile(const QPolygonF& poligono)
{
    const qsizetype n = poligono.size();
    for (qsizetype k = 0; k < n; ++k) {
        const QPointF a = poligono.at((k + 1) % n) - poligono.at(k);
        const QPointF b = poligono.at((k + 2) % n) - poligono.at((k + 1) % n);
        if (std::abs(a.x()) < kVerticeCoincidente && std::abs(a.y()) < kVerticeCoincidente)
            return false;
        const double lunghezze = std::hypot(a.x(), a.y()) * std::hypot(b.x(), b.y());
        if (std::abs(a.x() * b.y() - a.y() * b.x()) <= kLatiInLinea * lunghezze)
            return false;
    }
    return true;
}

// A winder tread: its outline grown by the nosing. Left out (false) when the outline
// is too thin for the offset.
bool ventaglio(QList<Pezzo>& pezzi, QPolygonF forma, double quota, double spessore, double aggetto)
{
    if (!spostabile(forma)) {
        qCWarning(logVista3d) << "CSpliFace: pedata a ventaglio degenere, non costruita" << forma;
        return false;
    }
    OffsetPoligonoDbl(forma, aggetto, false, -1);
    Pezzo pezzo;
    pezzo.contorno = forma;
    pezzo.quota = quota;
    pezzo.spessore = spessore;
    pezzi.append(pezzo);
    return true;
}

// The bottom landing as one tread or two winders.
void estremoIniziale(const MisureScala& m, QList<Pezzo>& pezzi)
{
    if (!m.conPianIniziale())
        return;
    const double Ls = m.inizioPianIniziale(), R = m.destra, T = m.alto, Bl = m.bassoRampa();
    const double a = m.alzata, g = m.aggetto, s = m.spessorePedata;
    if (m.ventaglioInizialePresente()) {
        QPolygonF primo, secondo;
        if (m.ventaglioIniziale == kVentaglioAltraDiagonale) {
            primo = contorno({{R - kScheggia, T}, {R, T}, {R, Bl}, {Ls, Bl}, {Ls, Bl - kScheggia}});
            secondo = contorno({{Ls, T}, {R, T}, {R, T + kScheggia}, {Ls + kScheggia, Bl}, {Ls, Bl}});
        } else {
            primo = contorno({{Ls, T}, {R, T}, {R, Bl}, {R - kScheggia, Bl}, {Ls, T + kScheggia}});
            secondo = contorno({{Ls, T}, {Ls + kScheggia, T}, {R, Bl - kScheggia}, {R, Bl}, {Ls, Bl}});
        }
        ventaglio(pezzi, primo, m.quota + a, s, g);
        ventaglio(pezzi, secondo, m.quota + 2 * a, s, g);
        return;
    }
    Pezzo pianerottolo;
    pianerottolo.contorno = contorno({{Ls - g, T - g}, {R + g, T - g}, {R + g, Bl + g}, {Ls - g, Bl + g}});
    pianerottolo.quota = m.quota + a;
    pianerottolo.spessore = s;
    pezzi.append(pianerottolo);
}

// The top landing as one tread or two winders.
void estremoFinale(const MisureScala& m, QList<Pezzo>& pezzi)
{
    if (!m.conPianFinale())
        return;
    const double Lf = m.sinistra, F = m.fineRampa(), T = m.alto, B = m.basso, W = m.larghezza;
    const double a = m.alzata, g = m.aggetto, s = m.spessorePedata, cima = m.quota + m.dislivello;
    if (m.ventaglioFinalePresente()) {
        QPolygonF primo, secondo;
        if (m.ventaglioFinale == kVentaglioAltraDiagonale) {
            primo = contorno({{Lf, T}, {F, T}, {F, T + kScheggia}, {Lf + kScheggia, B}, {Lf, B}});
            secondo = contorno({{F - kScheggia, T}, {F, T}, {F, B}, {Lf, B}, {Lf, B - kScheggia}});
        } else {
            primo = contorno({{Lf, T}, {Lf + kScheggia, T}, {F, B - kScheggia}, {F, B}, {Lf, B}});
            secondo = contorno({{Lf, T}, {F, T}, {F, B}, {F - kScheggia, B}, {Lf, T + kScheggia}});
        }
        ventaglio(pezzi, primo, cima, s, g);
        ventaglio(pezzi, secondo, cima - a, s, g);
        return;
    }
    Pezzo pianerottolo;
    pianerottolo.contorno = contorno({{Lf - g, T - g}, {F + g, T - g}, {F + g, T + W + g}, {Lf - g, T + W + g}});
    pianerottolo.quota = cima;
    pianerottolo.spessore = s;
    pezzi.append(pianerottolo);
}

// The treads overhang their riser and both sides by the nosing, never uphill.
void pedate(const MisureScala& m, QList<Pezzo>& pezzi)
{
    if (!(m.pedata > 0))
        return;
    const double T = m.alto, W = m.larghezza, g = m.aggetto;
    const double base = m.basePrimaPedata();
    for (int i = 0; i < m.numPedate; ++i) {
        const double x0 = m.xPedata(i), x1 = m.xPedata(i + 1);
        Pezzo pedata;
        pedata.contorno = contorno({{x0 + g, T - g}, {x0 + g, T + W + g}, {x1, T + W + g}, {x1, T - g}});
        pedata.quota = base + (i + 1) * m.alzata;
        pedata.spessore = m.spessorePedata;
        pezzi.append(pedata);
    }
}

Pezzo blocco(const QPolygonF& forma, double quota, double spessore, std::array<MaterialeScala, kParti> materiali,
             NomiParti nomi)
{
    Pezzo pezzo;
    pezzo.contorno = forma;
    pezzo.quota = quota;
    pezzo.spessore = spessore;
    pezzo.materiali = materiali;
    pezzo.nomi = nomi;
    return pezzo;
}

// The blocks under the landings and winders.
void blocchiPianerottoli(const MisureScala& m, QList<Pezzo>& pezzi)
{
    const double Lf = m.sinistra, R = m.destra, T = m.alto, B = m.basso, W = m.larghezza;
    const double Ls = m.inizioPianIniziale(), Bl = m.bassoRampa(), F = m.fineRampa();
    const double a = m.alzata, s = m.spessorePedata, t = m.soletta, U = m.quota, cima = m.quota + m.dislivello;
    if (m.conPianIniziale() && !m.ventaglioInizialePresente()) {
        pezzi.append(blocco(contorno({{Ls, T}, {R, T}, {R, Bl}, {Ls, Bl}}), U + a - s, t,
                            {kMatPedate, kMatFianchi, kMatInferiore}, {SCAL_MAT, SCAL_FIANCHI_MAT, SCAL_INF_MAT}));
    }
    if (m.conPianIniziale() && m.ventaglioInizialePresente()) {
        QPolygonF primo, secondo;
        if (m.ventaglioIniziale == kVentaglioAltraDiagonale) {
            primo = contorno({{R, T}, {R, Bl}, {Ls, Bl}});
            secondo = contorno({{Ls, T}, {R, T}, {Ls, Bl}});
        } else {
            primo = contorno({{Ls, T}, {R, T}, {R, Bl}});
            secondo = contorno({{Ls, T}, {R, Bl}, {Ls, Bl}});
        }
        // both reach down to the foot
        const std::array<MaterialeScala, kParti> materiali{{kMatPedate, kMatAlzate, kMatInferiore}};
        const NomiParti nomi{SCAL_MAT, SCAL_ALZATE_MAT, SCAL_INF_MAT};
        pezzi.append(blocco(primo, U + a - s, a - s, materiali, nomi));
        pezzi.append(blocco(secondo, U + 2 * a - s, 2 * a - s, materiali, nomi));
    }
    if (m.conPianFinale() && !m.ventaglioFinalePresente()) {
        pezzi.append(blocco(contorno({{Lf, T}, {F, T}, {F, T + W}, {Lf, T + W}}), cima - s, t,
                            {kMatPedate, kMatAlzate, kMatInferiore}, {SCAL_ALZATE_MAT, SCAL_ALZATE_MAT, SCAL_INF_MAT}));
    }
    if (m.conPianFinale() && m.ventaglioFinalePresente()) {
        QPolygonF primo, secondo;
        if (m.ventaglioFinale == kVentaglioAltraDiagonale) {
            primo = contorno({{Lf, T}, {F, T}, {Lf, B}});
            secondo = contorno({{F, T}, {F, B}, {Lf, B}});
        } else {
            primo = contorno({{Lf, T}, {F, B}, {Lf, B}});
            secondo = contorno({{Lf, T}, {F, T}, {F, B}});
        }
        const std::array<MaterialeScala, kParti> materiali{{kMatPedate, kMatFianchi, kMatInferiore}};
        const NomiParti nomi{SCAL_MAT, SCAL_ALZATE_MAT, SCAL_INF_MAT};
        pezzi.append(blocco(primo, cima - s, a + t, materiali, nomi));
        pezzi.append(blocco(secondo, cima - a - s, t, materiali, nomi));
    }
}

// A vertical face on the plan line x, from y0 to y1 and `altezza` high: a top face only.
Pezzo facciaVerticale(double x, double y0, double y1, double altezza, double quota, double spessore,
                      std::array<MaterialeScala, kParti> materiali)
{
    Pezzo pezzo;
    pezzo.contorno = contorno({{x, y1}, {x, y0}, {x, y0}, {x, y1}});
    pezzo.altezze = {0, 0, altezza, altezza};
    pezzo.quota = quota;
    pezzo.spessore = spessore;
    pezzo.materiali = materiali;
    pezzo.nomi = {SCAL_ALZATE_MAT, SCAL_ALZATE_MAT, SCAL_ALZATE_MAT};
    pezzo.visibile = {{true, false, false}};
    return pezzo;
}

// Under the flight: the block under the first tread, the inclined soffit of the waist
// slab, the two stringers and the risers.
void strutturaRampa(const MisureScala& m, QList<Pezzo>& pezzi)
{
    // The waist slab follows the flight's slope: a flight without run or rise has none.
    if (!(m.pedata > 0) || !(m.alzata > 0)) {
        qCWarning(logVista3d) << "CSpliFace: rampa senza pendenza, struttura della rampa non costruita";
        return;
    }
    const double Lf = m.sinistra, R = m.destra, T = m.alto, B = m.basso, W = m.larghezza, F = m.fineRampa();
    const double p = m.pedata, a = m.alzata, s = m.spessorePedata, t = m.soletta, U = m.quota;
    const double V = m.basePrimaPedata();

    const double pendenza = a / p; // tan of the flight's angle
    const double spessoreVerticale = t / std::cos(std::atan(pendenza));
    const double xBasso = m.conPianIniziale() ? m.inizioPianIniziale() : R - p;
    const double xAlto = m.conPianFinale() ? F - (spessoreVerticale + a - t) / pendenza : Lf;
    const double d = m.conPianIniziale() ? V : V + a;
    const double hBasso = d - s - spessoreVerticale;
    const double hAlto = hBasso + pendenza * (xBasso - xAlto);

    if (!m.conPianIniziale()) {
        pezzi.append(blocco(contorno({{R, T}, {R, B}, {R - p, B}, {R - p, T}}), U + a - s, a - s,
                            {kMatPedate, kMatFianchi, kMatInferiore}, {SCAL_MAT, SCAL_FIANCHI_MAT, SCAL_INF_MAT}));
    }

    Pezzo intradosso;
    intradosso.contorno = contorno({{xAlto, T}, {xBasso, T}, {xBasso, B}, {xAlto, B}});
    intradosso.altezze = {hAlto, hBasso, hBasso, hAlto};
    intradosso.spessore = kSpessoreIntradosso;
    intradosso.materiali = {{kMatInferiore, kMatInferiore, kMatInferiore}};
    intradosso.nomi = {SCAL_INF_MAT, SCAL_INF_MAT, SCAL_INF_MAT};
    intradosso.visibile = {{false, false, true}};
    pezzi.append(intradosso);

    // The stringer's profile: the soffit line, then up and along under every tread.
    QList<double> xProfilo{xAlto, xBasso};
    QList<double> hProfilo{hAlto, hBasso};
    const int primaSotto = m.conPianIniziale() ? 0 : 1;
    double ultima = hBasso;
    for (int i = primaSotto; i < m.numPedate; ++i) {
        const double x = m.xPedata(i);
        const double sotto = d - s + (i - primaSotto) * a;
        ultima = sotto + a;
        xProfilo << x << x;
        hProfilo << sotto << ultima;
    }
    if (m.conPianFinale()) {
        xProfilo << F << F;
        hProfilo << ultima << hAlto;
    } else {
        xProfilo << Lf;
        hProfilo << ultima;
    }
    for (double y : {T, B}) {
        Pezzo fianco;
        for (double x : xProfilo)
            fianco.contorno.append(QPointF(x, y));
        fianco.altezze = hProfilo;
        fianco.spessore = s;
        fianco.materiali = {{kMatFianchi, kMatFianchi, kMatFianchi}};
        fianco.nomi = {SCAL_FIANCHI_MAT, SCAL_FIANCHI_MAT, SCAL_FIANCHI_MAT};
        fianco.visibile = {{true, false, false}};
        pezzi.append(fianco);
    }

    // A tread as thick as its riser is high, or thicker, leaves no riser face to show.
    const double altezzaAlzata = a - s;
    int senzaAltezza = 0;
    auto aggiungi = [&](Pezzo pezzo, double altezza) {
        if (altezza > kAltezzaMinima)
            pezzi.append(pezzo);
        else
            ++senzaAltezza;
    };
    const std::array<MaterialeScala, kParti> materialiAlzata{{kMatAlzate, kMatAlzate, kMatAlzate}};
    if (m.conPianIniziale()) {
        aggiungi(facciaVerticale(m.inizioPianIniziale(), T, T + W, altezzaAlzata, V, s, materialiAlzata),
                 altezzaAlzata);
    }
    for (int i = 0; i < m.numPedate; ++i) {
        if (i == m.numPedate - 1 && !m.conPianFinale())
            break;
        Pezzo pezzo = facciaVerticale(m.xPedata(i + 1), T, T + W, altezzaAlzata, V + (i + 1) * a, s, materialiAlzata);
        pezzo.codice = kCodiceAlzata;
        aggiungi(pezzo, altezzaAlzata);
    }
    if (!m.conPianFinale()) {
        // the end of the waist slab under the last tread, seen in the treads' material
        aggiungi(facciaVerticale(Lf, T, T + W, spessoreVerticale, U + m.dislivello - s - spessoreVerticale - a, s,
                                 {kMatPedate, kMatAlzate, kMatInferiore}),
                 spessoreVerticale);
    }
    if (senzaAltezza > 0)
        qCWarning(logVista3d) << "CSpliFace: scala con" << senzaAltezza << "alzate senza altezza, non costruite";
}

// Every piece of the stair, in building order.
QList<Pezzo> pezziScala(const MisureScala& m)
{
    QList<Pezzo> pezzi;
    estremoIniziale(m, pezzi);
    estremoFinale(m, pezzi);
    pedate(m, pezzi);
    if (m.struttura) {
        blocchiPianerottoli(m, pezzi);
        strutturaRampa(m, pezzi);
    }
    return pezzi;
}

} // namespace

void CSpliFace::Scala(CTipoScalaRec* scala)
{
    if (!scala)
        return;
    MainWindow* win = scala->myDocument();
    if (!win) {
        qCWarning(logVista3d) << "CSpliFace: scala senza documento, nessuna faccia";
        return;
    }
    CTipoLucRec* piano = scala->getLayer();
    if (!piano) {
        qCWarning(logVista3d) << "CSpliFace: scala fuori da un piano, nessuna faccia";
        return;
    }
    MisureScala misure;
    if (!leggiMisure(scala, misure))
        return;
    const QList<Pezzo> pezzi = pezziScala(misure);

    const std::array<CTipoMateriale*, kNumMateriali> materiali{
        {scala->scalMat, scala->scalAlzateMat, scala->scalFianchiMat, scala->scalInfMat}};
    // One polygon under the stair's floor carries every piece in turn; its outline is
    // kept in the floor's coordinates, so that it lies where the stair lies in the scene.
    auto* poligono = new CTipoSolSpezRec(piano, win);
    poligono->setTipo3D(solaio);
    poligono->setChiuso(true);
    for (const Pezzo& pezzo : pezzi) {
        poligono->setPolygon(scala->mapToItem(piano, pezzo.contorno));
        poligono->mz = pezzo.altezze.isEmpty() ? QList<qreal>(pezzo.contorno.size(), 0.0) : pezzo.altezze;
        poligono->setQuota(pezzo.quota);
        poligono->setSpessoreSolaio(pezzo.spessore);
        for (int parte = 0; parte < kParti; ++parte) {
            poligono->setSolaioMat(parte, materiali.at(pezzo.materiali.at(parte)));
            poligono->setParteVisibile(parte, pezzo.visibile.at(parte));
        }
        poligono->setCodice(pezzo.codice);
        Solaio(poligono, QString::fromLatin1(pezzo.nomi.sopra), QString::fromLatin1(pezzo.nomi.fianchi),
               QString::fromLatin1(pezzo.nomi.sotto));
    }
    if (QGraphicsScene* scena = poligono->scene())
        scena->removeItem(poligono);
    delete poligono;
}
