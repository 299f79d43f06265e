// Wall faces: the strips, ends, top and bottom of a wall, and what every kind of opening
// cuts into it (jambs, steps, soffits, arches, sills, niches, panels). Every closed wall
// must come out a closed, outward-facing solid of the wall's volume less its holes;
// the Parts' own cases, textures, groups, sheets and degenerate walls besides.
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "tests/mesh/controllisolido.h"
#include "tests/mesh/finestramesh.h"
#include "tests/mesh/objdump.h"
#include "tests/testrunner.h"
#include "view3d/cspliface.h"
#include "view3d/triangolapoligono.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace tst_facce_muro {
namespace {

// The wall most cases use: 500 long from (200, 100), 30 thick, 300 high.
const QPointF kInizio(200, 100);
// The lengths here are whole numbers on purpose to the tests below: many heights are compared as
// exact doubles, which holds as long as sums such as 90 + 120 carry no rounding.
constexpr double kLunghezzaMuro = 500;
constexpr double kMezzoSpessore = 15;
// Twice the half thickness because creaMuro gives the same half to both sides of the wall's axis:
// the faces lie at y = 115 and y = 85 in the scene.
constexpr double kSpessore = 2 * kMezzoSpessore;
constexpr double kAltezza = 300;
// The window most cases cut: 100 wide at 100 from end 1, sill 90, 120 high.
constexpr double kDistanzaVano = 100;
constexpr double kLarghezzaVano = 100;
constexpr double kDavanzale = 90;
constexpr double kAltezzaVano = 120;
// Height of the hole's head, 90 + 120 = 210. The arches with no jambs spring from here; the round
// window has a springing line of its own.
constexpr double kImposta = kDavanzale + kAltezzaVano;
// Rise of the arch above its springing line. The semicircular profiles below do not use it, since
// their rise is half the width.
constexpr double kFreccia = 30;
constexpr double kAltezzaPorta = 210;
// Jambs given by hand, so that the hole's shape is known: step, splay, sill depth.
constexpr double kMazzetta = 6;
// The splay widens a jamb further over its depth: with the step of 6, an oblique jamb stands out 6
// where it starts and 10 at the face, on each side.
constexpr double kSguincio = 4;
// Depth over which the hole keeps its own width. The remaining 30 - 12 = 18 of the wall belongs to
// the jambs, or to the niche.
constexpr double kProfondita = 12;
// Vertices that went through the single-precision tessellator weld to the others.
constexpr double kSaldatura = 1e-3;
// Relative to the expected volume: for the full wall of 4,500,000 it allows a difference of 4.5.
constexpr double kTolleranzaVolume = 1e-6;
// Absolute, in texture repeats, and wide enough for the rounding of the float coordinates in
// QVector2D.
constexpr double kTolleranzaUV = 1e-4;

// What a test asks of one opening; aggiungi turns it into a real one. The defaults make a shown
// rectangular window without jambs, so a test sets just the fields it is about.
struct Vano {
    int tipo = kPFnoMazzette;
    int forma = kPFnormale;
    double distanza = kDistanzaVano;
    double larghezza = kLarghezzaVano;
    double davanzale = kDavanzale;
    double altezza = kAltezzaVano;
    bool invertita = false;
    bool porta = false;
    bool mostrata = true;
    double freccia = kFreccia;
};

// Builds the wall along x, with its line in item coordinates starting at (0, 0) and the position
// moved to kInizio. Scene x is therefore 200 plus the distance from end 1, which the tests use to
// locate openings. The base height is left as the wall has it; a test that needs a slope sets it
// afterwards.
CTipoMurRec* creaMuro(FinestraMesh& win, double lunghezza = kLunghezzaMuro, double mezzoSpessore = kMezzoSpessore)
{
    auto* muro = new CTipoMurRec(win.piano, &win);
    muro->setPosNoSignal(kInizio);
    muro->setLine(QLineF(QPointF(0, 0), QPointF(lunghezza, 0)));
    muro->setSpessP(mezzoSpessore, mezzoSpessore);
    muro->refreshSelectionPolygon(-1);
    muro->setAltezze(kAltezza, kAltezza);
    return muro;
}

// Adds the opening through a throwaway model on the stack, then overwrites its values from `v`.
// The opening returned is the wall's, so a test may go on reading it after splitWall.
CTipoAperturaRec* aggiungi(CTipoMurRec* muro, const Vano& v)
{
    CTipoAperturaRec modello(nullptr, muro->myDocument());
    CTipoAperturaRec* a = muro->addOpeningNew(v.distanza, v.larghezza, &modello);
    a->setPortaSI(v.porta);
    a->setDavSoglia(v.davanzale);
    a->setAltezza(v.altezza);
    a->setTipoPF(v.tipo);
    a->setFormaPF(v.forma);
    a->setBiPF(v.invertita);
    a->setTipoVisibilita(v.mostrata ? 1 : 0);
    a->setValPF(v.freccia);
    // The jamb sizes are set by hand, so automatic sizing is turned off; the expected volumes
    // count on exactly 6, 4 and 12.
    a->setDimAutoPF(false);
    // Both jambs get the same step and splay, which is why the expected widths grow by twice the
    // value.
    for (int lato : {0, 1}) {
        a->setDimMazzPF(lato, kMazzetta);
        a->setAmpMazzPF(lato, kSguincio);
    }
    a->setSpessDavPF(kProfondita);
    // Comes after the last setter, so that the wall is updated with the complete opening and not
    // with a half-set one.
    muro->updateOpening();
    return a;
}

// Counts the parts under each name. Reading a name that does not occur with value() gives 0, which
// the tests use to assert that a face is missing.
QHash<QString, int> contaNomi(const QList<tipoParteSpli>& parti)
{
    QHash<QString, int> conta;
    for (const tipoParteSpli& p : parti)
        ++conta[p.nome];
    return conta;
}

// Keeps the parts in the order they were produced, so first() on the result is the first one
// splitWall made. The result may be empty; callers that take first() need the name to be there.
QList<tipoParteSpli> conNome(const QList<tipoParteSpli>& parti, const QString& nome)
{
    QList<tipoParteSpli> scelte;
    for (const tipoParteSpli& p : parti) {
        if (p.nome == nome)
            scelte.append(p);
    }
    return scelte;
}

// The distinct absolute heights of the parts: a part stores its vertex heights relative to its own
// `quota`, so the two are added. One height means a level piece, two an upright rectangle. The set
// compares doubles exactly, so values that differ by rounding count as two.
QSet<double> quote(const QList<tipoParteSpli>& parti)
{
    QSet<double> z;
    for (const tipoParteSpli& p : parti) {
        for (double h : p.quote)
            z.insert(p.quota + h);
    }
    return z;
}

// The area of an arch profile above its springing line, as its points facet it.
double areaArco(const QPolygonF& punti, int n, double imposta)
{
    // Shoelace formula over the first `n` points, with the heights shifted so that the springing
    // line is at 0. The closing edge from the last point back to the first then lies on that line
    // and adds nothing. The sum is twice the signed area; taking its absolute value makes the
    // direction of the points irrelevant.
    double doppia = 0;
    for (int i = 0; i < n; ++i) {
        const QPointF a = punti.at(i) - QPointF(0, imposta);
        const QPointF b = punti.at((i + 1) % n) - QPointF(0, imposta);
        doppia += a.x() * b.y() - b.x() * a.y();
    }
    return std::abs(doppia) / 2;
}

// Takes the points from the same routine that CSpliFace offers for arcs, so the expected volume
// has facets too. For width 100 at 210 the box runs from (0, 160) to (100, 260) and the half turn
// covers its half-disc. The exact π·50²/2 ≈ 3927 would differ by the slivers between the chords
// and the curve, multiplied by the wall's depth.
double areaSemicerchio(double larghezza, double imposta)
{
    QPolygonF punti;
    int n = 0;
    CSpliFace::puntiArcoEllisse(QPointF(0, imposta - larghezza / 2), QPointF(larghezza, imposta + larghezza / 2), 0,
                                M_PI, punti, n, false);
    return areaArco(punti, n, imposta);
}

// Half an ellipse with half the width and the rise as its semi-axes: for width 100 and rise 30 at
// 210 its box is (0, 180) to (100, 240). The table below uses this for kPFarcoRibassato, while
// areaRibassato serves kPFcentroRibassato, so the two names are easy to swap.
double areaEllisse(double larghezza, double imposta, double freccia)
{
    QPolygonF punti;
    int n = 0;
    CSpliFace::puntiArcoEllisse(QPointF(0, imposta - freccia), QPointF(larghezza, imposta + freccia), 0, M_PI, punti,
                                n, false);
    return areaArco(punti, n, imposta);
}

// The circle through both springing points and a crown `freccia` above them.
double areaRibassato(double larghezza, double imposta, double freccia)
{
    // For width 100 and rise 30 the radius is (50² + 30²) / 60 ≈ 56.67, and the centre lies 26.67
    // below the springing line.
    QPointF c;
    double r = 0;
    // Three points on one line, as with no rise, have no circle. The NaN then passes into whatever
    // volume is computed from it.
    if (!CSpliFace::CalcolaCerchio3Punti(QPointF(0, imposta), QPointF(larghezza, imposta),
                                         QPointF(larghezza / 2, imposta + freccia), c, r))
        return qQNaN();
    // Angle of the right springing point seen from the centre. In the example atan2(26.67, 50) is
    // about 28°, so the arc sweeps from 28° to 152° and not a half turn.
    const double inizio = std::atan2(imposta - c.y(), larghezza - c.x());
    const double fine = M_PI - inizio;
    QPolygonF punti;
    int n = 0;
    // The box starts at x = 0 instead of at the centre less the radius. That only slides the arc
    // sideways, and the area does not depend on it; the heights must be right, because areaArco
    // measures from `imposta`.
    CSpliFace::puntiArcoEllisse(QPointF(0, c.y() - r), QPointF(2 * r, c.y() + r), inizio, fine - inizio, punti, n,
                                false);
    return areaArco(punti, n, imposta);
}

// The volume of a hole whose rectangular cross-section widens from `a` to `a + da` and
// rises from `b` to `b + db` over the depth `d`.
double svasato(double d, double a, double da, double b, double db)
{
    // Integral of (a + da·t)(b + db·t) for t from 0 to 1, times the depth. The last term is
    // da·db/3 because both sides grow together. For the oblique jambs below: 18 · (112·126 +
    // (112·4 + 126·8)/2 + 8·4/3) = 267,312.
    return d * (a * b + (a * db + b * da) / 2 + da * db / 3);
}

// Puts on every edge the vertices of other parts that lie inside it: a face strip meets
// the pieces around an opening along a longer edge than theirs.
QList<tipoParteSpli> spezzaGiunzioniT(const QList<tipoParteSpli>& parti)
{
    // A vertex with its absolute height, so that vertices of parts with a different `quota` can be
    // compared.
    struct Punto {
        QPointF piano;
        double z;
    };
    // Gathers the vertices of the whole list, the part's own included. An edge's own ends are kept
    // out later by the range test on `t`, and repeated corners by the spacing test.
    QList<Punto> vertici;
    for (const tipoParteSpli& p : parti) {
        for (int i = 0; i < p.punti.size(); ++i)
            vertici.append({p.punti.at(i), p.quota + p.quote.at(i)});
    }
    QList<tipoParteSpli> risultato;
    for (const tipoParteSpli& p : parti) {
        // Copies name, group, base height and the rest, and rebuilds just the outline. Texture
        // coordinates are carried over as they were, so they no longer match the vertices one to
        // one where any have been inserted.
        tipoParteSpli nuova = p;
        nuova.punti.clear();
        nuova.quote.clear();
        const int n = int(p.punti.size());
        for (int i = 0; i < n; ++i) {
            const int j = (i + 1) % n;
            // The edge's start goes in before anything is skipped, so the original vertices all
            // survive, in their order.
            nuova.punti.append(p.punti.at(i));
            nuova.quote.append(p.quote.at(i));
            const QPointF da = p.punti.at(i);
            const double dx = p.punti.at(j).x() - da.x(), dy = p.punti.at(j).y() - da.y();
            const double dz = p.quote.at(j) - p.quote.at(i);
            const double lunghezza = std::sqrt(dx * dx + dy * dy + dz * dz);
            // An edge of no length would be divided by zero below. Written as a negated
            // comparison, the test also skips an edge whose length is NaN.
            if (!(lunghezza > kSaldatura))
                continue;
            QList<QPair<double, Punto>> dentro;
            // Splits the vector from the edge's start to the vertex into `t`, the distance along
            // the edge, and (ex, ey, ez), what is left at right angles to it. On an edge from (0,
            // 0, 0) to (10, 0, 0), a vertex at (4, 0, 0) gives t = 4 and no remainder, so it is
            // inserted; one at (10, 0, 0) gives t = 10 and is dropped as the edge's end.
            for (const Punto& v : std::as_const(vertici)) {
                const double vx = v.piano.x() - da.x(), vy = v.piano.y() - da.y();
                const double vz = v.z - p.quota - p.quote.at(i);
                const double t = (vx * dx + vy * dy + vz * dz) / lunghezza;
                const double ex = vx - t * dx / lunghezza, ey = vy - t * dy / lunghezza, ez = vz - t * dz / lunghezza;
                if (t > kSaldatura && t < lunghezza - kSaldatura && std::sqrt(ex * ex + ey * ey + ez * ez) < kSaldatura)
                    dentro.append({t, v});
            }
            // The vertices were found in the order of the parts. Without sorting them along the
            // edge the outline would run back and forth over itself.
            std::sort(dentro.begin(), dentro.end(),
                      [](const QPair<double, Punto>& x, const QPair<double, Punto>& y) { return x.first < y.first; });
            // Any value far enough below 0 will do: the first accepted `t` is above kSaldatura and
            // must not be taken for a repeat.
            double ultimo = -1;
            for (const auto& [t, v] : std::as_const(dentro)) {
                // A corner shared by several parts turns up once for each of them. Inserting it
                // again would make edges shorter than the welding distance.
                if (t - ultimo < kSaldatura)
                    continue;
                ultimo = t;
                nuova.punti.append(v.piano);
                // Back to a height relative to the part's own `quota`, the reverse of the sum made
                // when the vertices were gathered.
                nuova.quote.append(v.z - p.quota);
            }
        }
        risultato.append(nuova);
    }
    return risultato;
}

// The solid of the wall: every part but the panels that stand in its holes.
controllisolido::Esito solido(const QList<tipoParteSpli>& parti)
{
    // The panels are taken out before the edges are split, not after: they stand at mid-depth in
    // the hole, and their corners would otherwise be offered as vertices for the edges that run
    // through the wall's thickness.
    QList<tipoParteSpli> pareti;
    for (const tipoParteSpli& p : parti) {
        if (p.nome != QStringLiteral(OPENING_BACK))
            pareti.append(p);
    }
    return controllisolido::controlla(spezzaGiunzioniT(pareti), kSaldatura);
}

// Volume of the wall before any hole: 500 · 30 · 300 = 4,500,000. For a height that changes evenly
// from end to end the mean height gives the exact volume.
double volumePieno(double altezzaMedia = kAltezza)
{
    return kLunghezzaMuro * kSpessore * altezzaMedia;
}

// Each case builds its own wall in a FinestraMesh, adds openings with aggiungi and lets a
// CSpliFace split it. The constructor takes the mode (triangles, polygons or planar polygons) and
// whether textures are computed; the second argument of splitWall chooses item coordinates over
// scene coordinates. The tests then look at the parts by name, height and group, or check them
// together as a solid. Slots ending in _data supply the rows of the slot with the same name.
class TestFacceMuro : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Expected volumes are the full wall less each hole, computed from the hole's shape. A volume
    // of NaN marks a shape without a simple formula, for which the test makes a looser check.
    void muroChiusoConIVani_data()
    {
        QTest::addColumn<QList<Vano>>("vani");
        QTest::addColumn<double>("volume");
        const double w = kLarghezzaVano;
        const double h = kAltezzaVano;
        const double d = kSpessore - kProfondita; // depth of the jamb-face part
        const double e = kMazzetta;
        const double g = kSguincio;
        // The opening of most rows: the default window with another type, shape or side.
        auto vano = [](int tipo, int forma, bool invertita = false) {
            Vano v;
            v.tipo = tipo;
            v.forma = forma;
            v.invertita = invertita;
            return v;
        };
        // A hole that goes straight through: 100 · 30 · 120 = 360,000.
        const double rettangolo = w * kSpessore * h;
        QTest::newRow("no openings") << QList<Vano>() << volumePieno();
        // Reversing swaps the faces on which the jambs open and leaves the hole's volume as it is,
        // so both turns of the loop expect the same numbers.
        for (const bool inv : {false, true}) {
            const char* verso = inv ? "reversed" : "facing front";
            QTest::addRow("window without jambs, %s", verso)
                << QList<Vano>({vano(kPFnoMazzette, kPFnormale, inv)}) << volumePieno() - rettangolo;
            // The hole is two boxes. Over 12 of depth it is 100 by 120; over the other 18 the
            // jambs step back 6 on both sides and at the head, but not at the sill, which makes
            // 112 by 126. Together 144,000 + 254,016 = 398,016.
            QTest::addRow("straight jambs, %s", verso)
                << QList<Vano>({vano(kPFMazzRette, kPFnormale, inv)})
                << volumePieno() - w * kProfondita * h - (w + 2 * e) * d * (h + e);
            // The inner box is the same, while the outer one widens from 112 by 126 to 120 by 130
            // at the face.
            QTest::addRow("oblique jambs, %s", verso)
                << QList<Vano>({vano(kPFMazzObliq, kPFnormale, inv)})
                << volumePieno() - w * kProfondita * h - svasato(d, w + 2 * e, 2 * g, h + e, g);
            // A niche stops 12 short of the other face, so it removes 100 · 18 · 120 = 216,000 and
            // the step of the jambs does not come into it.
            QTest::addRow("straight niche, %s", verso)
                << QList<Vano>({vano(kPFNicchiaRetta, kPFnormale, inv)}) << volumePieno() - w * d * h;
            // The niche opens from 100 to 120 in width, step and splay on both sides, but from 120
            // to only 124 in height, the splay alone. That removes 18 · (12,000 + 1,400 + 80/3) =
            // 241,680.
            QTest::addRow("oblique niche, %s", verso)
                << QList<Vano>({vano(kPFNicchiaObliq, kPFnormale, inv)})
                << volumePieno() - svasato(d, w, 2 * (e + g), h, g);
            QTest::addRow("semicircular arch, %s", verso)
                << QList<Vano>({vano(kPFnoMazzette, kPFarcoSemicircolare, inv)})
                << volumePieno() - kSpessore * (w * h + areaSemicerchio(w, kImposta));
            // The rectangle under the wider arch keeps height `h`, unlike the one with a flat
            // head: both arches spring from 210, and the step at the crown comes from the radius
            // growing from 50 to 56.
            QTest::addRow("semicircular arch with straight jambs, %s", verso)
                << QList<Vano>({vano(kPFMazzRette, kPFarcoSemicircolare, inv)})
                << volumePieno() - kProfondita * (w * h + areaSemicerchio(w, kImposta))
                       - d * ((w + 2 * e) * h + areaSemicerchio(w + 2 * e, kImposta));
        }
        QTest::newRow("segmental arch")
            << QList<Vano>({vano(kPFnoMazzette, kPFarcoRibassato)})
            << volumePieno() - kSpessore * (w * h + areaEllisse(w, kImposta, kFreccia));
        // Here the wider arch keeps the rise of 30, so the step at the head comes from springing 6
        // higher, at 216. Its rectangle is therefore h + e high.
        QTest::newRow("lowered-centre arch with straight jambs")
            << QList<Vano>({vano(kPFMazzRette, kPFcentroRibassato)})
            << volumePieno() - kProfondita * (w * h + areaRibassato(w, kImposta, kFreccia))
                   - d * ((w + 2 * e) * (h + e) + areaRibassato(w + 2 * e, kImposta + e, kFreccia));
        // The arch counts over the niche's depth of 18 alone.
        QTest::newRow("semicircular niche")
            << QList<Vano>({vano(kPFNicchiaRetta, kPFarcoSemicircolare)})
            << volumePieno() - d * (w * h + areaSemicerchio(w, kImposta));
        // Oblique arches join their rings with twisted quads: closed, of no simple volume.
        QTest::newRow("semicircular arch with oblique jambs")
            << QList<Vano>({vano(kPFMazzObliq, kPFarcoSemicircolare)}) << qQNaN();
        // A door starts at the base, so its hole is 210 high and has no sill.
        Vano porta = vano(kPFnoMazzette, kPFnormale);
        porta.porta = true;
        porta.davanzale = 0;
        porta.altezza = kAltezzaPorta;
        // Copied once the door's own values are set. At distance 50 its widened side spans 44 to
        // 156, clear of the window from 300 to 400, so the two holes can simply be subtracted one
        // after the other.
        Vano portaMazzette = porta;
        portaMazzette.tipo = kPFMazzRette;
        portaMazzette.distanza = 50;
        Vano finestraArco = vano(kPFnoMazzette, kPFarcoSemicircolare);
        finestraArco.distanza = 300;
        QTest::newRow("door")
            << QList<Vano>({porta}) << volumePieno() - w * kSpessore * kAltezzaPorta;
        QTest::newRow("door with jambs and arched window")
            << QList<Vano>({portaMazzette, finestraArco})
            << volumePieno() - w * kProfondita * kAltezzaPorta - (w + 2 * e) * d * (kAltezzaPorta + e)
                   - kSpessore * (w * h + areaSemicerchio(w, kImposta));
    }
    // Checks finite, closed and outward-facing in that order before the volume, because the volume
    // of a surface that is open or turned inside out says nothing about the wall.
    void muroChiusoConIVani()
    {
        QFETCH(QList<Vano>, vani);
        QFETCH(double, volume);
        FinestraMesh win;
        CTipoMurRec* muro = creaMuro(win);
        for (const Vano& v : std::as_const(vani))
            aggiungi(muro, v);
        CSpliFace f(kSpliTriangoli, false);
        // Triangle mode, without textures and in scene coordinates.
        const controllisolido::Esito esito = solido(f.splitWall(muro, false));
        QVERIFY2(esito.finito, qPrintable(esito.errore));
        QVERIFY2(esito.chiuso, qPrintable(esito.errore));
        QVERIFY2(esito.orientato, qPrintable(esito.errore));
        if (!std::isnan(volume)) {
            const QString messaggio =
                QStringLiteral("volume %1, expected %2").arg(esito.volume, 0, 'f', 6).arg(volume, 0, 'f', 6);
            QVERIFY2(std::abs(esito.volume - volume) <= kTolleranzaVolume * volume, qPrintable(messaggio));
        } else {
            // For the rows without a formula: something is left of the wall, and something has
            // been cut out of it.
            QVERIFY(esito.volume > 0 && esito.volume < volumePieno());
        }
    }

    // Base and top rise from end to end; the pieces around an opening must still meet
    // the face strips, whose heights are read along the face from end 1.
    void muroInclinatoChiuso_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("invertita");
        // Volume of the hole. It is the same as in the level wall, since the opening's head and
        // sill stay level while the base slopes.
        QTest::addColumn<double>("foro");
        QTest::addColumn<double>("allargamento"); // of the jamb face's sides
        QTest::newRow("no jambs") << int(kPFnoMazzette) << false << kLarghezzaVano * kSpessore * kAltezzaVano << 0.0;
        QTest::newRow("straight jambs, reversed")
            << int(kPFMazzRette) << true
            << kLarghezzaVano * kProfondita * kAltezzaVano
                   + (kLarghezzaVano + 2 * kMazzetta) * (kSpessore - kProfondita) * (kAltezzaVano + kMazzetta)
            << kMazzetta;
    }
    // Checks the volume first, then the heights of the pieces below the sill on both faces, where
    // a piece that follows the base wrongly would show.
    void muroInclinatoChiuso()
    {
        QFETCH(int, tipo);
        QFETCH(bool, invertita);
        QFETCH(double, foro);
        QFETCH(double, allargamento);
        FinestraMesh win;
        CTipoMurRec* muro = creaMuro(win);
        // The base goes from 10 at end 1 to 40 at end 2. The heights of 300 and 260 are taken from
        // the base, so the slope leaves the volume alone and the mean height is 280.
        muro->setQuote(10, 40);
        muro->setAltezze(300, 260);
        Vano v;
        v.tipo = tipo;
        v.invertita = invertita;
        v.distanza = 250;
        aggiungi(muro, v);
        CSpliFace f(kSpliTriangoli, false);
        const QList<tipoParteSpli> parti = f.splitWall(muro, false);
        const controllisolido::Esito esito = solido(parti);
        QVERIFY2(esito.chiuso && esito.orientato, qPrintable(esito.errore));
        const double volume = volumePieno(280) - foro;
        QVERIFY2(std::abs(esito.volume - volume) <= kTolleranzaVolume * volume,
                 qPrintable(QStringLiteral("volume %1, expected %2").arg(esito.volume).arg(volume)));
        // below the sill the pieces run from the base under one side to that under the
        // other: on the jamb face under its sides as they stand out
        const double g = 30.0 / kLunghezzaMuro;
        // The base climbs 30 over 500, that is 0.06 for each unit of length. Under the opening,
        // from 250 to 350, it goes from 25 to 31.
        const double b0 = 10 + g * 250;
        const double b1 = 10 + g * 350;
        // The sill is measured from the middle of the base under the opening: 90 + (25 + 31) / 2 =
        // 118.
        const double s = kDavanzale + (b0 + b1) / 2;
        // Face A is the one the jambs open on: the front, or the back when the opening is
        // reversed.
        const QString facciaA = invertita ? QStringLiteral(WALL_BACK) : QStringLiteral(WALL_FRONT);
        const QString facciaB = invertita ? QStringLiteral(WALL_FRONT) : QStringLiteral(WALL_BACK);
        QHash<QString, QList<double>> sotto;
        for (const tipoParteSpli& p : parti) {
            if (p.nome != facciaA && p.nome != facciaB)
                continue;
            // A piece whose highest vertex is the sill lies below the opening; the strips and the
            // pieces above it reach higher. The comparison is exact, so `s` has to be the same
            // double that the parts hold.
            if (*std::max_element(p.quote.cbegin(), p.quote.cend()) != s)
                continue;
            for (double z : p.quote) {
                QList<double>& lista = sotto[p.nome];
                // The triangles share corners, so a height already in the list, give or take
                // rounding, is not added again.
                if (std::none_of(lista.cbegin(), lista.cend(), [z](double h) { return std::abs(h - z) < 1e-9; }))
                    lista.append(z);
            }
        }
        // Compares two lists whatever their order; both are taken by value so that they can be
        // sorted. The sizes are compared first, since std::equal would read past a shorter second
        // list.
        auto uguali = [](QList<double> a, QList<double> b) {
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            return a.size() == b.size()
                   && std::equal(a.cbegin(), a.cend(), b.cbegin(),
                                 [](double x, double y) { return std::abs(x - y) < 1e-9; });
        };
        // Face B keeps the hole's own width, so its lower corners are at 25 and 31.
        QVERIFY(uguali(sotto.value(facciaB), {b0, b1, s}));
        // With a step of 6 the lower corners move out along the slope by 0.06 · 6 = 0.36, to 24.64
        // and 31.36. Without jambs the widening is 0 and both faces expect the same heights.
        QVERIFY(uguali(sotto.value(facciaA), {b0 - g * allargamento, b1 + g * allargamento, s}));
    }

    void muroSenzaAperture_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("parti");
        QTest::addColumn<int>("verticiSopra");
        QTest::addColumn<int>("gruppoSopra");
        // Four upright faces of two triangles make 8, and top and bottom add 2 each: 12 parts, all
        // in group 1.
        QTest::newRow("triangles") << int(kSpliTriangoli) << 8 + 2 + 2 << 3 << 1;
        // Out of triangle mode each of the six faces is one quadrilateral. Top and bottom then
        // carry group -1, unlike the upright faces, which stay in group 1.
        QTest::newRow("polygons") << int(kSpliPoligoni) << 4 + 1 + 1 << 4 << -1;
        QTest::newRow("planar polygons") << int(kSpliPoligoniPiani) << 4 + 1 + 1 << 4 << -1;
    }
    void muroSenzaAperture()
    {
        QFETCH(int, modo);
        QFETCH(int, parti);
        QFETCH(int, verticiSopra);
        QFETCH(int, gruppoSopra);
        FinestraMesh win;
        CTipoMurRec* muro = creaMuro(win);
        CSpliFace f(modoSpli(modo), false);
        const QList<tipoParteSpli> risultato = f.splitWall(muro, false);
        QCOMPARE(risultato.size(), parti);
        const QHash<QString, int> nomi = contaNomi(risultato);
        const int perFaccia = modo == kSpliTriangoli ? 2 : 1;
        for (const char* nome : {WALL_FRONT, WALL_BACK, WALL_LEFT, WALL_RIGHT})
            QCOMPARE(nomi.value(QString::fromLatin1(nome)), perFaccia);
        // Top and bottom are checked apart from the other faces because their group depends on the
        // mode.
        for (const char* nome : {WALL_UP, WALL_DOWN}) {
            const QList<tipoParteSpli> faccia = conNome(risultato, QString::fromLatin1(nome));
            QVERIFY(!faccia.isEmpty());
            for (const tipoParteSpli& p : faccia) {
                QCOMPARE(p.punti.size(), verticiSopra);
                QCOMPARE(p.gruppo, gruppoSopra);
            }
        }
        for (const tipoParteSpli& p : risultato) {
            if (p.nome != QStringLiteral(WALL_UP) && p.nome != QStringLiteral(WALL_DOWN))
                QCOMPARE(p.gruppo, 1);
        }
        // With no opening there is no height between base and top.
        QCOMPARE(quote(risultato), QSet<double>({0.0, kAltezza}));
        if (modo != kSpliTriangoli) {
            // each four-vertex part carries the grid of texture coordinates
            const tipoParteSpli front = conNome(risultato, QStringLiteral(WALL_FRONT)).first();
            // The order is row by row, not round the outline: the third entry is (0, 1) and not
            // (1, 1).
            QCOMPARE(front.coordTexture,
                     QList<QVector2D>({QVector2D(0, 0), QVector2D(1, 0), QVector2D(0, 1), QVector2D(1, 1)}));
            // The front is the face on the +y side, and its first vertex is at end 2: (700, 115).
            QCOMPARE(front.punti.first(), QPointF(kInizio.x() + kLunghezzaMuro, kInizio.y() + kMezzoSpessore));
        }
    }

    void textureDelleFacce_data()
    {
        // The wall is 100 long, 20 thick and 100 high, and one repeat of the texture covers 100 by
        // 50. A long face thus runs to u = 1 and v = 2, and an end to u = 20/100 = 0.2. The rows
        // differ in the corner at which the first triangle starts.
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QList<QVector2D>>("primo");
        QTest::newRow("front") << QStringLiteral(WALL_FRONT)
                               << QList<QVector2D>({QVector2D(0, 0), QVector2D(1, 0), QVector2D(1, 2)});
        QTest::newRow("back") << QStringLiteral(WALL_BACK)
                              << QList<QVector2D>({QVector2D(1, 0), QVector2D(1, 2), QVector2D(0, 2)});
        QTest::newRow("left end") << QStringLiteral(WALL_LEFT)
                                  << QList<QVector2D>({QVector2D(0.2f, 0), QVector2D(0.2f, 2), QVector2D(0, 2)});
    }
    void textureDelleFacce()
    {
        QFETCH(QString, nome);
        QFETCH(QList<QVector2D>, primo);
        FinestraMesh win;
        CTipoMurRec* muro = creaMuro(win, 100, 10);
        muro->setAltezze(100, 100);
        CTipoMateriale* materiale = win.materialeConTexture(100, 50);
        // The same material goes in every slot, so the test does not depend on which slot a face
        // reads.
        for (int i = 0; i < CTipoMurRec::kNumMateriali; ++i)
            muro->setMuroMat(i, materiale);
        CSpliFace f(kSpliTriangoli, true);
        const QList<tipoParteSpli> faccia = conNome(f.splitWall(muro, false), nome);
        QCOMPARE(faccia.size(), 2);
        // Compares the first triangle alone; its three corners already fix the origin, the
        // direction and the scale of the texture on the face.
        for (int j = 0; j < 3; ++j) {
            const QVector2D uv = faccia.first().coordTexture.at(j);
            QVERIFY2((uv - primo.at(j)).length() < kTolleranzaUV,
                     qPrintable(QStringLiteral("vertex %1: (%2, %3)").arg(j).arg(uv.x()).arg(uv.y())));
        }
        // without the texture switch the coordinates stay zero
        CSpliFace senza(kSpliTriangoli, false);
        for (const tipoParteSpli& p : conNome(senza.splitWall(muro, false), nome))
            QCOMPARE(p.coordTexture, QList<QVector2D>(3));
    }

    // The pieces around openings continue the texture of the face they belong to.
    void textureContinuaIntornoAiVani()
    {
        FinestraMesh win;
        CTipoMurRec* muro = creaMuro(win);
        CTipoMateriale* materiale = win.materialeConTexture(100, 50);
        muro->setMuroMat(CTipoMurRec::kMatInterno, materiale);
        muro->setMuroMat(CTipoMurRec::kMatEsterno, materiale);
        Vano arco;
        arco.forma = kPFarcoSemicircolare;
        aggiungi(muro, arco);
        Vano finestra;
        finestra.tipo = kPFMazzRette;
        // One opening is reversed and the other is not, to show that the texture follows the face
        // of the wall and not the side an opening is turned to.
        finestra.invertita = true;
        finestra.distanza = 300;
        aggiungi(muro, finestra);
        CSpliFace f(kSpliTriangoli, true);
        const QList<tipoParteSpli> parti = f.splitWall(muro, false);
        const QPointF asse(1, 0);
        int controllati = 0;
        for (const tipoParteSpli& p : parti) {
            const bool front = p.nome == QStringLiteral(WALL_FRONT);
            if (!front && p.nome != QStringLiteral(WALL_BACK))
                continue;
            // u is measured from the second point of the face's line, along +x on the front and
            // along -x on the back. With one origin for the whole face, pieces that share a corner
            // get the same coordinates there.
            const QPointF origine = front ? muro->getFrontScene().p2() : muro->getBackScene().p2();
            const QPointF verso = front ? asse : -asse;
            QCOMPARE(p.punti.size(), 3);
            for (int j = 0; j < 3; ++j) {
                const QPointF d = p.punti.at(j) - origine;
                const QVector2D atteso(float((d.x() * verso.x() + d.y() * verso.y()) / 100), float(p.quote.at(j) / 50));
                QVERIFY2((p.coordTexture.at(j) - atteso).length() < kTolleranzaUV,
                         qPrintable(QStringLiteral("%1 at (%2, %3, %4)")
                                        .arg(p.nome).arg(p.punti.at(j).x()).arg(p.punti.at(j).y()).arg(p.quote.at(j))));
                // Counted so that the test cannot pass by finding no face triangles at all.
                ++controllati;
            }
        }
        QVERIFY(controllati > 0);
    }

    void finestraRettangolare()
    {
        FinestraMesh win;
        CTipoMurRec* muro = creaMuro(win);
        aggiungi(muro, Vano());
        CSpliFace f(kSpliTriangoli, false);
        const QList<tipoParteSpli> parti = f.splitWall(muro, false);
        const QHash<QString, int> nomi = contaNomi(parti);
        // two strips, the piece above and the piece below on each face
        QCOMPARE(nomi.value(QStringLiteral(WALL_FRONT)), 2 * 2 + 2 + 2);
        QCOMPARE(nomi.value(QStringLiteral(WALL_BACK)), 2 * 2 + 2 + 2);
        const QList<tipoParteSpli> svelini = conNome(parti, QStringLiteral(WALL_NO_TEXTURE));
        QCOMPARE(svelini.size(), 4); // soffit, sill, two jambs
        int soffitti = 0;
        int davanzali = 0;
        for (const tipoParteSpli& p : svelini) {
            // The pieces lining the hole stay quadrilaterals even in triangle mode; only the
            // wall's faces come out as triangles here.
            QCOMPARE(p.punti.size(), 4);
            const QSet<double> z = quote({p});
            // A single height marks a level piece: 210 is the soffit and 90 the sill. The jambs
            // have both heights and count as neither.
            soffitti += z == QSet<double>({kImposta});
            davanzali += z == QSet<double>({kDavanzale});
        }
        QCOMPARE(soffitti, 1);
        QCOMPARE(davanzali, 1);
        const QList<tipoParteSpli> pannello = conNome(parti, QStringLiteral(OPENING_BACK));
        QCOMPARE(pannello.size(), 1);
        // The panel fills the hole from sill to head, 90 to 210.
        QCOMPARE(quote(pannello), QSet<double>({kDavanzale, kImposta}));
        // the panel stands in the middle of the wall's depth
        for (const QPointF& p : pannello.first().punti)
            QCOMPARE(p.y(), kInizio.y());
        // a shown through opening is a face group of its own, before the wall's
        QCOMPARE(pannello.first().gruppo, 1);
        // The wall's own faces move up to group 2, since the opening has taken group 1.
        QCOMPARE(conNome(parti, QStringLiteral(WALL_LEFT)).first().gruppo, 2);
    }

    void vaniParticolari_data()
    {
        QTest::addColumn<Vano>("vano");
        QTest::addColumn<int>("svelini");
        QTest::addColumn<int>("pannelli");
        QTest::addColumn<int>("gruppoMuro");
        QTest::addColumn<double>("minimo"); // lowest height of a piece of the faces inside the span
        Vano porta;
        porta.porta = true;
        porta.davanzale = 0;
        porta.altezza = kAltezzaPorta;
        // Three lining pieces, the soffit and two jambs. Nothing lies under the hole, so the
        // lowest face piece within its span starts at the door's head, 210.
        QTest::newRow("door: no pieces below, no sill") << porta << 3 << 1 << 2 << kAltezzaPorta;
        Vano invisibile;
        invisibile.tipo = kPFInvisibile;
        // The hole in the faces is still there, but it gets neither lining nor panel, and the wall
        // remains group 1. The piece below the sill brings the lowest height to 0.
        QTest::newRow("invisible: pieces above and below only") << invisibile << 0 << 0 << 1 << 0.0;
        Vano nascosta;
        nascosta.mostrata = false;
        // The lining is the same four pieces as for a shown window; what goes is the panel, and
        // with it the separate group.
        QTest::newRow("not shown: no panel, no group of its own") << nascosta << 4 << 0 << 1 << 0.0;
    }
    void vaniParticolari()
    {
        QFETCH(Vano, vano);
        QFETCH(int, svelini);
        QFETCH(int, pannelli);
        QFETCH(int, gruppoMuro);
        QFETCH(double, minimo);
        FinestraMesh win;
        CTipoMurRec* muro = creaMuro(win);
        aggiungi(muro, vano);
        CSpliFace f(kSpliTriangoli, false);
        const QList<tipoParteSpli> parti = f.splitWall(muro, false);
        QCOMPARE(conNome(parti, QStringLiteral(WALL_NO_TEXTURE)).size(), svelini);
        QCOMPARE(conNome(parti, QStringLiteral(OPENING_BACK)).size(), pannelli);
        QCOMPARE(conNome(parti, QStringLiteral(WALL_RIGHT)).first().gruppo, gruppoMuro);
        // Starts at infinity, so that finding no piece in the span fails the final comparison
        // instead of passing as a height.
        double piuBasso = qInf();
        const double da = kInizio.x() + vano.distanza;
        for (const tipoParteSpli& p : parti) {
            if (p.nome != QStringLiteral(WALL_FRONT) && p.nome != QStringLiteral(WALL_BACK))
                continue;
            // A piece belongs to the opening when all its corners lie within the span, x from 300
            // to 400. The strips beside it touch the span's sides too, but their other corners are
            // outside.
            const bool nelVano = std::all_of(p.punti.cbegin(), p.punti.cend(), [&](const QPointF& q) {
                return q.x() >= da - kZeroExt6 && q.x() <= da + vano.larghezza + kZeroExt6;
            });
            if (nelVano)
                piuBasso = qMin(piuBasso, *std::min_element(p.quote.cbegin(), p.quote.cend()));
        }
        QCOMPARE(piuBasso, minimo);
    }

    void finestraTonda()
    {
        FinestraMesh win;
        CTipoMurRec* muro = creaMuro(win);
        // The width of 100 sets the size of the circle: it runs from 90 to 190 around a centre at
        // 140, and the height of 120 given by default has no part in it.
        Vano tondo;
        tondo.forma = kPFcircolare;
        aggiungi(muro, tondo);
        CSpliFace f(kSpliTriangoli, false);
        const QList<tipoParteSpli> parti = f.splitWall(muro, false);
        // springing line half the width above the sill; the sill raised to just below it,
        // and the jambs a sliver between the two
        const double imposta = kDavanzale + kLarghezzaVano / 2;
        const double raggio = kLarghezzaVano / 2;
        // The jambs thus go from just under 140 up to 140.
        const double sogliaRialzata = imposta - kZeroExt1;
        int stipiti = 0;
        for (const tipoParteSpli& p : conNome(parti, QStringLiteral(WALL_NO_TEXTURE))) {
            // The raised sill's height is compared with a tolerance, because it comes from a
            // subtraction; the springing line has to match exactly.
            const QSet<double> z = quote({p});
            const bool sliver = z.size() == 2 && z.contains(imposta)
                                && std::any_of(z.cbegin(), z.cend(),
                                               [&](double h) { return std::abs(h - sogliaRialzata) < 1e-9; });
            stipiti += sliver;
        }
        QCOMPARE(stipiti, 2);
        // the underside runs round the whole circle, the lower half mirrored
        const QSet<double> z = quote(conNome(parti, QStringLiteral(WALL_NO_TEXTURE)));
        const double cima = *std::max_element(z.cbegin(), z.cend());
        const double fondo = *std::min_element(z.cbegin(), z.cend());
        // The facets need not touch the top of the circle, so the highest point may fall a little
        // short of 190 but must not go beyond it.
        QVERIFY2(cima > imposta + raggio - kZeroExt1 && cima <= imposta + raggio, qPrintable(QString::number(cima)));
        QVERIFY2(std::abs((cima - imposta) - (imposta - fondo)) < 1e-9, qPrintable(QString::number(fondo)));
        // no sill, no piece below the sill: the face below is the mirrored profile
        const QList<tipoParteSpli> pannelli = conNome(parti, QStringLiteral(OPENING_BACK));
        // One panel for the upper half of the circle and one for the lower, each with the points
        // of its arc and so with more than four.
        QCOMPARE(pannelli.size(), 2);
        for (const tipoParteSpli& p : pannelli)
            QVERIFY(p.punti.size() > 4);
    }

    // Out of triangle mode an arch's face above the hole stays one polygon.
    void arcoComePoligono()
    {
        FinestraMesh win;
        CTipoMurRec* muro = creaMuro(win);
        Vano arco;
        arco.forma = kPFarcoSemicircolare;
        aggiungi(muro, arco);
        CSpliFace f(kSpliPoligoni, false);
        int spalle = 0;
        for (const tipoParteSpli& p : f.splitWall(muro, false)) {
            // Strips and the piece below the sill have four vertices. What is left is the face
            // over the arch, which carries the arch's points along its lower edge.
            if ((p.nome != QStringLiteral(WALL_FRONT) && p.nome != QStringLiteral(WALL_BACK)) || p.punti.size() <= 4)
                continue;
            ++spalle;
            QCOMPARE(p.gruppo, -1);
            QCOMPARE(*std::max_element(p.quote.cbegin(), p.quote.cend()), kAltezza);
            // The polygon reaches down to the springing line at 210 and up to the top of the wall.
            QCOMPARE(*std::min_element(p.quote.cbegin(), p.quote.cend()), kImposta);
        }
        // One on the front and one on the back.
        QCOMPARE(spalle, 2);
    }

    void nicchia()
    {
        FinestraMesh win;
        CTipoMurRec* muro = creaMuro(win);
        Vano v;
        v.tipo = kPFNicchiaRetta;
        CTipoAperturaRec* apertura = aggiungi(muro, v);
        QList<QLineF> front, back;
        QList<QPolygonF> poligoni;
        // Gives one plan outline for each opening, in item coordinates; it is mapped to the scene
        // because splitWall is asked for scene coordinates. The indices used below refer to the
        // points of this outline.
        muro->getLineeFacce(front, back, poligoni);
        const QPolygonF P = muro->mapToScene(poligoni.first());
        CSpliFace f(kSpliPoligoni, false);
        const QList<tipoParteSpli> parti = f.splitWall(muro, false);
        // Finds the name of the upright piece that stands on the given plan points between two
        // heights. An empty name means there is none and makes the comparison fail.
        auto trova = [&](const QList<QPointF>& punti, double z0, double z1) {
            for (const tipoParteSpli& p : parti) {
                auto dentro = [](const QList<QPointF>& a, const QList<QPointF>& b) {
                    return std::all_of(a.cbegin(), a.cend(), [&b](QPointF q) { return b.contains(q); });
                };
                // Checked both ways round, as sets: an upright quadrilateral has each plan point
                // twice, once at the bottom and once at the top, so the lists have different
                // lengths.
                const bool stessi = dentro(p.punti, punti) && dentro(punti, p.punti);
                if (stessi && quote({p}) == QSet<double>({z0, z1}))
                    return p.nome;
            }
            return QString();
        };
        // the hole is closed on the back face, and its back faces the front
        QCOMPARE(trova({P[3], P[4]}, kDavanzale, kImposta), QStringLiteral(WALL_BACK));
        QCOMPARE(trova({P[2], P[5]}, kDavanzale, kImposta), QStringLiteral(WALL_FRONT));
        // the sill stops at the niche's back
        const QList<tipoParteSpli> svelini = conNome(parti, QStringLiteral(WALL_NO_TEXTURE));
        // The sill is the one lining piece with eight vertices, which is how it is told from the
        // soffit and the jambs.
        const auto ottagono = std::find_if(svelini.cbegin(), svelini.cend(),
                                           [](const tipoParteSpli& p) { return p.punti.size() == 8; });
        QVERIFY(ottagono != svelini.cend());
        const tipoParteSpli soglia = *ottagono;
        // Points 3 and 4 are on the wall's back face, behind the niche; a sill that held them
        // would cut through the 12 of wall left there.
        QVERIFY(!soglia.punti.contains(P[3]) && !soglia.punti.contains(P[4]));
        QCOMPARE(soglia.gruppo, -1);
        QCOMPARE(quote({soglia}), QSet<double>({kDavanzale}));
        // a niche is never reversed by a sheet, only by its own flag
        QVERIFY(!apertura->getBiPF());
    }

    // Reversing an opening swaps its faces and, in triangles, the turn of every piece;
    // the quadrilaterals of the faces in the other modes keep theirs.
    void vanoInvertito()
    {
        FinestraMesh win;
        // Each call makes a new wall in the same window and hands back, through `P`, the opening's
        // outline in the scene, with which the corners of the parts can be named by index.
        auto parti = [&](bool invertita, modoSpli modo, QPolygonF& P) {
            CTipoMurRec* muro = creaMuro(win);
            Vano v;
            v.invertita = invertita;
            aggiungi(muro, v);
            QList<QLineF> front, back;
            QList<QPolygonF> poligoni;
            muro->getLineeFacce(front, back, poligoni);
            P = muro->mapToScene(poligoni.first());
            CSpliFace f(modo, false);
            return f.splitWall(muro, false);
        };
        QPolygonF dritto, rovescio;
        const QList<tipoParteSpli> quadDritto = parti(false, kSpliPoligoni, dritto);
        const QList<tipoParteSpli> quadRovescio = parti(true, kSpliPoligoni, rovescio);
        // face A is the front when not reversed, the back when reversed
        QCOMPARE(dritto.at(0).y(), kInizio.y() + kMezzoSpessore);
        // Point 0 of the outline is on face A: y = 115 for the facing opening and 85 for the
        // reversed one.
        QCOMPARE(rovescio.at(0).y(), kInizio.y() - kMezzoSpessore);
        auto sopra = [](const QList<tipoParteSpli>& pp, const QString& nome) {
            for (const tipoParteSpli& p : pp) {
                // The piece over the hole lists its two lower corners first, at 210, and then the
                // two upper ones, at 300; vertices 0 and 2 are enough to recognise it.
                if (p.nome == nome && p.quote.first() == kImposta && p.quote.at(2) == kAltezza)
                    return p.punti;
            }
            return QList<QPointF>();
        };
        QCOMPARE(sopra(quadDritto, QStringLiteral(WALL_FRONT)),
                 QList<QPointF>({dritto[7], dritto[0], dritto[0], dritto[7]}));
        // The same indices in the same order as for the front, although the face is now the back.
        QCOMPARE(sopra(quadRovescio, QStringLiteral(WALL_BACK)),
                 QList<QPointF>({rovescio[7], rovescio[0], rovescio[0], rovescio[7]}));
    }

    void foglio_data()
    {
        QTest::addColumn<double>("spessore");
        QTest::newRow("no thickness") << 0.0;
        QTest::newRow("negative thickness") << -5.0;
    }
    void foglio()
    {
        QFETCH(double, spessore);
        FinestraMesh win;
        CTipoMurRec* muro = creaMuro(win);
        Vano v;
        // Set so that the end of the test can show what a sheet does to the flag.
        v.invertita = true;
        CTipoAperturaRec* apertura = aggiungi(muro, v);
        // The thickness is taken away after the opening has been added, while the opening stays in
        // the wall. The selection outline is refreshed again, as it is in creaMuro after a change
        // of thickness.
        muro->setSpessP(spessore, spessore);
        muro->refreshSelectionPolygon(-1);
        // One flag is turned off and three are left on, so that the check at the end can tell kept
        // flags from flags that were all set alike.
        muro->setVis_up(false);
        CSpliFace f(kSpliTriangoli, false);
        const QList<tipoParteSpli> parti = f.splitWall(muro, false);
        const QHash<QString, int> nomi = contaNomi(parti);
        // the front strips, and the pieces the opening puts on both sides of the sheet
        QCOMPARE(nomi.value(QStringLiteral(WALL_FRONT)), 2 * 2 + 2 + 2);
        QCOMPARE(nomi.value(QStringLiteral(WALL_BACK)), 2 + 2);
        // A sheet has no depth, so it gets neither ends nor top and bottom.
        for (const char* nome : {WALL_LEFT, WALL_RIGHT, WALL_UP, WALL_DOWN})
            QCOMPARE(nomi.value(QString::fromLatin1(nome)), 0);
        // Both halves read 0 afterwards, for the negative thickness as well.
        QCOMPARE(muro->spessP(0), 0.0);
        QCOMPARE(muro->spessP(1), 0.0);
        // The missing faces leave no trace in the wall's visibility flags: they read as they did
        // before the split.
        QVERIFY(muro->getVis_Left() && muro->getVis_Right() && muro->getVis_down() && !muro->getVis_up());
        // The opening itself has changed: its flag reads false now, although it was added as
        // reversed.
        QVERIFY(!apertura->getBiPF());
    }

    void muroTroppoCorto_data()
    {
        QTest::addColumn<double>("lunghezza");
        QTest::addColumn<bool>("facce");
        // The limit itself is excluded: a wall of exactly 0.1 gets no faces, one just longer does.
        QTest::newRow("0.1 cm") << 0.1 << false;
        QTest::newRow("0.1001 cm") << 0.1001 << true;
        QTest::newRow("zero") << 0.0 << false;
    }
    void muroTroppoCorto()
    {
        QFETCH(double, lunghezza);
        QFETCH(bool, facce);
        FinestraMesh win;
        CTipoMurRec* muro = creaMuro(win, lunghezza);
        // Has to be announced before splitWall runs. Qt also fails the test if the announced
        // message does not come, so this checks that the warning is given.
        if (!facce)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("CSpliFace: muro troppo corto.*")));
        CSpliFace f(kSpliTriangoli, false);
        QCOMPARE(!f.splitWall(muro, false).isEmpty(), facce);
    }

    void datiNonValidiNessunaFaccia()
    {
        FinestraMesh win;
        CTipoMurRec* muro = creaMuro(win);
        // One NaN height is enough for the whole wall to be left out, with a warning and an empty
        // list.
        muro->setAltezze(qQNaN(), kAltezza);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("CSpliFace: muro con coordinate.*")));
        CSpliFace f(kSpliTriangoli, false);
        QVERIFY(f.splitWall(muro, false).isEmpty());

        // an opening without width adds nothing; the wall keeps its faces
        CTipoMurRec* altro = creaMuro(win);
        Vano v;
        // Unlike bad data of the wall, a hole of no width is left out by itself.
        v.larghezza = 0;
        aggiungi(altro, v);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("CSpliFace: apertura senza larghezza.*")));
        CSpliFace g(kSpliTriangoli, false);
        const QList<tipoParteSpli> parti = g.splitWall(altro, false);
        QCOMPARE(conNome(parti, QStringLiteral(WALL_NO_TEXTURE)).size(), 0);
        QVERIFY(!conNome(parti, QStringLiteral(WALL_LEFT)).isEmpty());
    }

    void facceSopraESottoAScelta()
    {
        FinestraMesh win;
        CTipoMurRec* muro = creaMuro(win);
        for (const bool opzione : {false, true}) {
            // Set before the CSpliFace is made and the items are split. The option governs top and
            // bottom; the ends are there with either value.
            win.gPOX.SFancheInfSupMuri = opzione;
            CSpliFace f(kSpliPoligoni, false);
            const QHash<QString, int> nomi = contaNomi(f.splitItems({muro}, true));
            QCOMPARE(nomi.value(QStringLiteral(WALL_UP)), opzione ? 1 : 0);
            QCOMPARE(nomi.value(QStringLiteral(WALL_DOWN)), opzione ? 1 : 0);
            QCOMPARE(nomi.value(QStringLiteral(WALL_LEFT)), 1);
        }
    }

    void coordinateLocali()
    {
        FinestraMesh win;
        CTipoMurRec* muro = creaMuro(win);
        aggiungi(muro, Vano());
        CSpliFace scena(kSpliPoligoni, false);
        CSpliFace locale(kSpliPoligoni, false);
        const QList<tipoParteSpli> inScena = scena.splitWall(muro, false);
        // Item coordinates this time, the one difference between the two calls.
        const QList<tipoParteSpli> inLocale = locale.splitWall(muro, true);
        QCOMPARE(inLocale.size(), inScena.size());
        for (int i = 0; i < inScena.size(); ++i) {
            QCOMPARE(inLocale.at(i).quote, inScena.at(i).quote);
            // The wall is not rotated, so item and scene coordinates differ by its position, (200,
            // 100), and the heights are the same.
            for (int j = 0; j < inScena.at(i).punti.size(); ++j)
                QCOMPARE(inLocale.at(i).punti.at(j) + kInizio, inScena.at(i).punti.at(j));
        }
    }

    void vaniSovrapposti()
    {
        FinestraMesh win;
        CTipoMurRec* muro = creaMuro(win);
        // A wall with a single opening gives the number of lining pieces to compare with, so the
        // test does not fix that number itself.
        CTipoMurRec* unico = creaMuro(win);
        aggiungi(unico, Vano());
        Vano v;
        aggiungi(muro, v);
        // The openings span 100 to 200 and 150 to 250. They are neither merged nor trimmed against
        // each other: each brings its full set of lining pieces.
        v.distanza = 150;
        aggiungi(muro, v);
        CSpliFace f(kSpliTriangoli, false);
        CSpliFace g(kSpliTriangoli, false);
        const int perVano = conNome(f.splitWall(unico, false), QStringLiteral(WALL_NO_TEXTURE)).size();
        QCOMPARE(conNome(g.splitWall(muro, false), QStringLiteral(WALL_NO_TEXTURE)).size(), 2 * perVano);
    }

    // An opening that reaches above the wall is not clipped: the piece over it turns
    // upside down, an arch's face crosses itself and still comes out in triangles.
    void vanoPiuAltoDelMuro()
    {
        FinestraMesh win;
        CTipoMurRec* muro = creaMuro(win);
        Vano alto;
        // With the sill at 90 the head comes to 390, that is 90 above the top of the wall.
        alto.altezza = kAltezza;
        aggiungi(muro, alto);
        Vano arco = alto;
        arco.forma = kPFarcoSemicircolare;
        // 300 - 90 - 25 = 185, so the arch springs at 275, inside the wall, and its crown reaches
        // 325. The top edge of the wall therefore cuts across the arch.
        arco.altezza = kAltezza - kDavanzale - kLarghezzaVano / 4; // the crown a quarter width above the wall
        arco.distanza = 300;
        aggiungi(muro, arco);
        CSpliFace f(kSpliTriangoli, false);
        const QList<tipoParteSpli> parti = f.splitWall(muro, false);
        int sopra = 0;
        for (const tipoParteSpli& p : parti) {
            // Whatever the shape, no vertex may come out infinite or NaN.
            for (int i = 0; i < p.punti.size(); ++i) {
                const QVector3D v = controllisolido::posizione(p, i);
                QVERIFY(std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z()));
            }
            // The two triangles of the upside-down piece on the front, between the head at 390 and
            // the wall's top at 300.
            sopra += p.nome == QStringLiteral(WALL_FRONT)
                     && quote({p}) == QSet<double>({kDavanzale + kAltezza, kAltezza});
        }
        QCOMPARE(sopra, 2);
    }

    // The wall faces' own triangulation: every triangle turns as the polygon, they cover
    // it exactly, and what is not simple is left to the tessellator.
    void triangolazione_data()
    {
        QTest::addColumn<QPolygonF>("punti");
        QTest::addColumn<QList<double>>("quote");
        QTest::addColumn<bool>("riesce");
        // The last column says whether triangola is expected to succeed; the rows with false are
        // outlines it has to refuse.
        QTest::newRow("square") << QPolygonF({{0, 0}, {10, 0}, {10, 10}, {0, 10}}) << QList<double>(4, 5.0) << true;
        QTest::newRow("L, clockwise") << QPolygonF({{0, 0}, {0, 20}, {10, 20}, {10, 10}, {20, 10}, {20, 0}})
                                      << QList<double>(6, 0.0) << true;
        QTest::newRow("corner in a straight edge")
            << QPolygonF({{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}) << QList<double>(5, 0.0) << true;
        // a spandrel standing upright: its points share one plan line
        QTest::newRow("upright arch face")
            << QPolygonF({{0, 0}, {2, 0}, {5, 0}, {8, 0}, {10, 0}, {10, 0}, {0, 0}})
            << QList<double>({100, 104, 105, 104, 100, 120, 120}) << true;
        // The outlines refused are one that crosses itself, one that repeats a corner and one that
        // encloses no area.
        QTest::newRow("bow tie") << QPolygonF({{0, 0}, {10, 10}, {10, 0}, {0, 10}}) << QList<double>(4, 0.0) << false;
        QTest::newRow("repeated corner")
            << QPolygonF({{0, 0}, {10, 0}, {10, 0}, {10, 10}}) << QList<double>(4, 0.0) << false;
        QTest::newRow("line") << QPolygonF({{0, 0}, {5, 0}, {10, 0}}) << QList<double>(3, 0.0) << false;
    }
    void triangolazione()
    {
        QFETCH(QPolygonF, punti);
        QFETCH(QList<double>, quote);
        QFETCH(bool, riesce);
        QList<std::array<int, 3>> triangoli;
        QCOMPARE(triangolapoligono::triangola(punti, quote, triangoli), riesce);
        if (!riesce) {
            // A refusal leaves the output empty, with no triangles from a part of the outline.
            QVERIFY(triangoli.isEmpty());
            return;
        }
        tipoParteSpli poligono;
        poligono.punti = punti;
        poligono.quote = quote;
        const CSpliFace::Piano piano = CSpliFace::pianoPoligono(punti, quote);
        QList<tipoParteSpli> parti;
        for (const auto& t : std::as_const(triangoli)) {
            tipoParteSpli parte;
            for (int j : t) {
                parte.punti.append(punti.at(j));
                parte.quote.append(quote.at(j));
            }
            // Compares the triangle's normal with the polygon's: their product is 1 when they face
            // the same way and -1 when the triangle turns the other way. A triangle without area
            // has no normal to pass with.
            const CSpliFace::Piano n = CSpliFace::pianoPoligono(parte.punti, parte.quote);
            QVERIFY(n.a * piano.a + n.b * piano.b + n.c * piano.c > 1 - 1e-9);
            parti.append(parte);
        }
        // A simple polygon of n corners gives n - 2 triangles, also when a corner lies on a
        // straight edge: 5 corners give 3. The upright arch face has 7 and gives 5.
        QCOMPARE(int(triangoli.size()), int(punti.size()) - 2);
        // Together with the equal turn of the triangles, equal area means no gap and no overlap.
        // For the upright arch face the sum is 10 · 20 less the 35 under the arch, 165.
        QVERIFY(std::abs(controllisolido::area(parti) - controllisolido::area({poligono})) < 1e-9);
    }

    // A wall with a door and an arched window, for a person to look at; read back by
    // assimp when it is installed.
    void fileObj()
    {
        FinestraMesh win;
        CTipoMurRec* muro = creaMuro(win);
        // Here a door with straight jambs is joined by an arched window with oblique ones, the
        // shape whose volume is not checked by formula above.
        Vano porta;
        porta.porta = true;
        porta.davanzale = 0;
        porta.altezza = kAltezzaPorta;
        porta.tipo = kPFMazzRette;
        porta.distanza = 50;
        aggiungi(muro, porta);
        Vano arco;
        arco.forma = kPFarcoSemicircolare;
        arco.tipo = kPFMazzObliq;
        arco.distanza = 300;
        aggiungi(muro, arco);
        CSpliFace f(kSpliTriangoli, false);
        const QList<tipoParteSpli> parti = f.splitWall(muro, false);
        // Written to the current directory and left there after the test.
        const QString percorso = QDir::current().filePath(QStringLiteral("muro_con_vani.obj"));
        QString errore;
        QVERIFY2(objdump::scriviObj(parti, percorso, &errore), qPrintable(errore));
        const objdump::InfoAssimp info = objdump::leggiConAssimp(percorso);
        // Comes after the writing, so the file exists even where the reading back is skipped.
        if (!info.disponibile)
            QSKIP("assimp is not installed");
        QVERIFY2(info.letto, qPrintable(info.uscita));
        // At least one face for each part; there may be more, since parts with more than three
        // corners can be read back as several faces.
        QVERIFY(info.facce >= int(parti.size()));
    }
};

TAVEM_TEST(TestFacceMuro)

} // namespace
} // namespace tst_facce_muro

#include "tst_facce_muro.moc"
