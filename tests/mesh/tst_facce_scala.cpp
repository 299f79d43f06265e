// Faces of straight stairs: treads, landings, winders and the blocks under them as
// closed, outward-facing solids of the right volume at the right heights; the flight's
// soffit, stringers and risers with their names, materials and heights; the risers'
// texture code; and stairs that give nothing or only part of their structure.
#include "core/prompter.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposcalarec.h"
#include "tests/mesh/controllisolido.h"
#include "tests/mesh/finestramesh.h"
#include "tests/mesh/objdump.h"
#include "tests/testrunner.h"
#include "view3d/cspliface.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace tst_facce_scala {
namespace {

// Tessellated vertices are floats: weld them to the others.
constexpr double kSaldatura = 1e-3;
// Absolute limit, for heights and plan positions. Areas and volumes grow with the piece, so they
// use the relative limit below instead.
constexpr double kTolleranza = 1e-4;
constexpr double kTolleranzaVolume = 1e-5; // relative
// The sliver a winder keeps at its pointed end.
constexpr double kScheggia = 0.01;

// Measures of one test stair; a test changes just the fields it cares about. A landing of length 0
// is no landing. The winder fields count only with a landing: 0 leaves it plain, 1 and 2 split it
// along one diagonal or the other. The block volumes in blocchiSottoPianerottoliEVentagli_data
// repeat the defaults for width, rise, going, tread thickness and slab, so change both together.
struct Misure {
    int numPedate = 3;
    double pedata = 28;
    double alzata = 18;
    double larghezza = 100;
    double pianIniziale = 0;
    double pianFinale = 0;
    int ventIniziale = 0;
    int ventFinale = 0;
    double spessore = 3;
    double aggetto = 3;
    double soletta = 12;
    bool struttura = false;
    double quota = 0;
};

// The flight's run plus its landings is the rectangle's width; the total rise follows
// from the risers.
CTipoScalaRec* creaScala(FinestraMesh& win, const Misure& m, QPointF posizione = QPointF(),
                         QGraphicsItem* padre = nullptr)
{
    // Without a group the stair hangs directly from the window's floor; with one, the group's own
    // elevation adds to the stair's.
    auto* s = new CTipoScalaRec(padre ? padre : win.piano, &win);
    // Along x come the top landing, the flight and then the bottom landing, so the stair climbs
    // towards smaller x. With landings of 90 and 100 and four treads of 28 the rectangle is 90 +
    // 112 + 100 = 302 wide.
    s->setRect(QRectF(0, 0, m.pianFinale + m.numPedate * m.pedata + m.pianIniziale, m.larghezza));
    s->setPosNoSignal(posizione);
    s->numPedate = m.numPedate;
    s->pedata = m.pedata;
    s->alzata = m.alzata;
    s->largScal = m.larghezza;
    s->pianerottoloIniziale = m.pianIniziale;
    s->pianerottolo = m.pianFinale;
    s->ventaglioIniziale = m.ventIniziale;
    s->ventaglio = m.ventFinale;
    s->spessorePedata = m.spessore;
    s->aggettoPedata = m.aggetto;
    s->soletta = m.soletta;
    s->mostraStruttura = m.struttura;
    s->scalaQuota = m.quota;
    // Must come after the fields above, because the total rise is worked out from them. Tests that
    // spoil a field later do so on a stair whose rise is already set.
    s->calcolaDislivello();
    return s;
}

// Gathers the faces of each piece. QMap iterates by ascending group number, and several tests rely
// on that as the building order when they match pieces with expected values by position; a hash
// would break them.
QMap<int, QList<tipoParteSpli>> perGruppo(const QList<tipoParteSpli>& parti)
{
    QMap<int, QList<tipoParteSpli>> gruppi;
    for (const tipoParteSpli& p : parti)
        gruppi[p.gruppo].append(p);
    return gruppi;
}

// As a set, it tells which face names occur, not how many faces bear each, so it holds for
// polygons and triangles alike.
QSet<QString> nomi(const QList<tipoParteSpli>& parti)
{
    QSet<QString> s;
    for (const tipoParteSpli& p : parti)
        s.insert(p.nome);
    return s;
}

// Lowest and highest elevation over all vertices. Each entry of `quote` is relative to its face's
// `quota`, so the two are added. An empty list gives (inf, -inf), which no height check accepts.
QPair<double, double> quoteEstreme(const QList<tipoParteSpli>& parti)
{
    double minimo = qInf(), massimo = -qInf();
    for (const tipoParteSpli& p : parti) {
        for (double h : p.quote) {
            minimo = qMin(minimo, p.quota + h);
            massimo = qMax(massimo, p.quota + h);
        }
    }
    return {minimo, massimo};
}

// Mean x of the vertices, with shared vertices counted once per face. It is no true centroid, but
// it falls within the piece's extent, which is enough to tell flight from landing. An empty list
// gives NaN, which fails every range comparison.
double xMedio(const QList<tipoParteSpli>& parti)
{
    double somma = 0;
    int n = 0;
    for (const tipoParteSpli& p : parti) {
        for (const QPointF& q : p.punti) {
            somma += q.x();
            ++n;
        }
    }
    return n ? somma / n : qQNaN();
}

// The limit itself is accepted. A NaN on either side gives false, so an invalid height cannot
// pass.
bool vicino(double a, double b, double tolleranza = kTolleranza)
{
    return std::abs(a - b) <= tolleranza;
}

// The margin scales with the expected value: a tread of 28 x 100 x 3 = 8400 may be off by 0.084.
// An expected volume of 0 would demand exactly 0.
bool volumeGiusto(double volume, double atteso)
{
    return std::abs(volume - atteso) <= kTolleranzaVolume * std::abs(atteso);
}

// A piece must be a closed solid that faces outwards and holds the expected volume (or,
// with `almeno`, more than it).
void controllaSolido(const QList<tipoParteSpli>& parti, double volumeAtteso, const QString& cosa,
                     bool almeno = false)
{
    // Closure and orientation come before the volume, since the volume of an open or inside-out
    // surface says nothing. A failed QVERIFY2 returns from this helper alone: the failure is
    // recorded, but the calling test goes on to its next piece.
    const controllisolido::Esito esito = controllisolido::controlla(parti, kSaldatura);
    QVERIFY2(esito.finito && esito.chiuso && esito.orientato, qPrintable(cosa + QLatin1String(": ") + esito.errore));
    const bool giusto = almeno ? esito.volume > volumeAtteso : volumeGiusto(esito.volume, volumeAtteso);
    const QString messaggio = QStringLiteral("%1: volume %2, atteso %3").arg(cosa).arg(esito.volume).arg(volumeAtteso);
    QVERIFY2(giusto, qPrintable(messaggio));
}

// Winder plan area without nosing: half the landing plus the sliver at its point.
double areaVentaglio(double lunghezza, double larghezza)
{
    // This equals the whole rectangle less a right triangle with legs shortened by the sliver: L*W
    // - (L - k)*(W - k)/2. For 100 by 100 it gives 5000.99995 instead of 5000. That extra 1 is
    // about twenty times the volume tolerance, so the sliver cannot be left out.
    return (lunghezza * larghezza + kScheggia * (lunghezza + larghezza) - kScheggia * kScheggia) / 2;
}

// Takes alerts so that a geometry service's message box cannot stop the test.
class PrompterMuto : public Prompter
{
public:
    // Installed for the object's lifetime and removed by the destructor. Declare it before the
    // objects that may raise alerts, so that it is destroyed after them. The alerts are kept so
    // that a test can also require that there were none.
    PrompterMuto() { Prompter::install(this); }
    ~PrompterMuto() override { Prompter::install(nullptr); }
    void alert(const QString& message) override { messaggi << message; }
    QStringList messaggi;
};

// Each slot builds its own window and stair, so no state passes between tests. A slot whose name
// ends in _data supplies the rows for the slot of the same name, and QFETCH finds the columns by
// name and type.
class TestFacceScala : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The rows vary landings, winders, nosing and nesting. The last column counts risers up to the
    // first tread: a plain bottom landing takes one riser and the tread is the second, while
    // winders take two and the tread is the third.
    void pedateEPianerottoliSolidiChiusi_data()
    {
        QTest::addColumn<double>("pianIniziale");
        QTest::addColumn<int>("ventIniziale");
        QTest::addColumn<double>("pianFinale");
        QTest::addColumn<int>("ventFinale");
        QTest::addColumn<double>("aggetto");
        QTest::addColumn<bool>("inGruppo");
        QTest::addColumn<int>("primaPedata"); // risers from the foot to the first tread's top
        QTest::newRow("no landings") << 0.0 << 0 << 0.0 << 0 << 3.0 << false << 1;
        QTest::newRow("no landings, inside a group") << 0.0 << 0 << 0.0 << 0 << 3.0 << true << 1;
        QTest::newRow("bottom landing") << 100.0 << 0 << 0.0 << 0 << 3.0 << false << 2;
        QTest::newRow("top landing") << 0.0 << 0 << 90.0 << 0 << 3.0 << false << 1;
        QTest::newRow("both landings, no nosing") << 80.0 << 0 << 90.0 << 0 << 0.0 << false << 2;
        QTest::newRow("bottom winders") << 100.0 << 1 << 0.0 << 0 << 0.0 << false << 3;
        QTest::newRow("bottom winders, other diagonal") << 100.0 << 2 << 0.0 << 0 << 0.0 << false << 3;
        QTest::newRow("top winders") << 0.0 << 0 << 90.0 << 1 << 0.0 << false << 1;
        QTest::newRow("top winders, other diagonal") << 0.0 << 0 << 90.0 << 2 << 0.0 << false << 1;
        QTest::newRow("winders with nosing") << 100.0 << 1 << 90.0 << 2 << 3.0 << false << 3;
    }
    // Without the structure, each landing, winder and tread must be a group of its own. The test
    // checks the number of pieces, then name, material, thickness and volume of each, and finally
    // that the tops climb by one riser at a time.
    void pedateEPianerottoliSolidiChiusi()
    {
        QFETCH(double, pianIniziale);
        QFETCH(int, ventIniziale);
        QFETCH(double, pianFinale);
        QFETCH(int, ventFinale);
        QFETCH(double, aggetto);
        QFETCH(bool, inGruppo);
        QFETCH(int, primaPedata);
        FinestraMesh win;
        CTipoObjRec* gruppo = nullptr;
        if (inGruppo) {
            gruppo = new CTipoObjRec(win.piano, &win);
            // A non-zero group elevation shows whether the heights are absolute: the foot is then
            // at 40 + 25 = 65 rather than 40.
            gruppo->setQuotaELemento(25);
        }
        Misure m;
        m.numPedate = 4;
        m.pianIniziale = pianIniziale;
        m.ventIniziale = ventIniziale;
        m.pianFinale = pianFinale;
        m.ventFinale = ventFinale;
        m.aggetto = aggetto;
        m.quota = 40;
        CTipoScalaRec* scala = creaScala(win, m, QPointF(500, 200), gruppo);
        auto* pedate = new CTipoMateriale(&win);
        scala->setScalMat(pedate);
        const double piede = m.quota + (inGruppo ? 25 : 0);
        const double a = m.alzata, g = aggetto, W = m.larghezza, s = m.spessore;

        // triangles for the top and bottom, the sides as the rectangles each piece owns
        CSpliFace f(kSpliTriangoli, false);
        const QMap<int, QList<tipoParteSpli>> gruppi = perGruppo(f.splitStair(scala));
        // A plain landing is one piece and a winder landing two. With winders at both ends and
        // four treads there are 2 + 4 + 2 = 8 groups.
        const int pezziIniziali = pianIniziale > 0 ? (ventIniziale > 0 ? 2 : 1) : 0;
        const int pezziFinali = pianFinale > 0 ? (ventFinale > 0 ? 2 : 1) : 0;
        QCOMPARE(int(gruppi.size()), pezziIniziali + m.numPedate + pezziFinali);

        // one riser apart, from the first riser above the foot to the top of the stair
        QList<double> cime;
        const double xBassoRampa = 500 + pianFinale + m.numPedate * m.pedata; // scene x of the flight's foot
        // Starts at infinity so that the final check fails if no piece is recognised as the first
        // tread.
        double cimaPrimaPedata = qInf();
        for (auto it = gruppi.cbegin(); it != gruppi.cend(); ++it) {
            const QList<tipoParteSpli>& pezzo = it.value();
            QCOMPARE(nomi(pezzo), QSet<QString>({QStringLiteral(SCAL_MAT)}));
            for (const tipoParteSpli& p : pezzo)
                QCOMPARE(p.materiale, pedate);
            const QPair<double, double> estremi = quoteEstreme(pezzo);
            // Holds for every piece, landings and winders included: top and bottom are one tread
            // thickness apart.
            QVERIFY(vicino(estremi.second - estremi.first, s));
            cime.append(estremi.second);

            const double x = xMedio(pezzo);
            const QString cosa = QStringLiteral("gruppo %1").arg(it.key());
            // Position decides what a piece is, not its group number. The mean is used because the
            // nosing pushes the edges of landings and treads past the bounds of the flight.
            if (x > 500 + pianFinale && x < xBassoRampa) {
                // The nosing counts once along the run and on both sides across it: (28 + 3) *
                // (100 + 6) * 3 = 9858. A landing has it at both ends of its length as well.
                controllaSolido(pezzo, (m.pedata + g) * (W + 2 * g) * s, cosa);
                // The tread nearest the foot has the largest x in the flight, so its mean lies
                // within one going of the foot.
                if (x > xBassoRampa - m.pedata)
                    cimaPrimaPedata = estremi.second;
            } else {
                const bool iniziale = x >= xBassoRampa;
                const double lunghezza = iniziale ? pianIniziale : pianFinale;
                const bool ventagli = (iniziale ? ventIniziale : ventFinale) > 0;
                if (!ventagli)
                    controllaSolido(pezzo, (lunghezza + 2 * g) * (W + 2 * g) * s, cosa);
                else // the nosing only makes a winder bigger
                    controllaSolido(pezzo, areaVentaglio(lunghezza, W) * s, cosa, g > 0);
            }
        }
        // Groups need not be numbered from the bottom up, so the tops are sorted before their
        // spacing is checked.
        std::sort(cime.begin(), cime.end());
        // With bottom winders, four treads and the foot at 40 the tops are 58, 76, 94, 112, 130
        // and 148. A missing or doubled riser puts every later one off.
        for (int k = 0; k < cime.size(); ++k)
            QVERIFY2(vicino(cime.at(k), piede + (k + 1) * a), qPrintable(QString::number(cime.at(k))));
        // Only a top landing is required to reach the stair's total rise; without one this check
        // is waived.
        QVERIFY(vicino(cime.last(), piede + scala->dislivello) || pianFinale == 0);
        QVERIFY(vicino(cimaPrimaPedata, piede + primaPedata * a));
    }

    // Compares the groups with a list written by hand in building order, then checks soffit,
    // stringers and risers vertex by vertex. A change in the order of groups or of vertices breaks
    // this test even if the shape stays the same.
    void strutturaDellaRampa()
    {
        // eight treads of 28 by 18 and a top landing of 100: the soffit runs from under
        // the first tread up to where it meets the landing block's underside
        FinestraMesh win;
        Misure m;
        m.numPedate = 8;
        m.pianFinale = 100;
        m.struttura = true;
        CTipoScalaRec* scala = creaScala(win, m, QPointF(1000, 500));
        CTipoMateriale* mat[4];
        for (CTipoMateriale*& materiale : mat)
            materiale = new CTipoMateriale(&win);
        // Four different materials, so that a face with the right name and the wrong material, or
        // the reverse, is noticed.
        scala->setScalMat(mat[0]);
        scala->setScalAlzateMat(mat[1]);
        scala->setScalFianchiMat(mat[2]);
        scala->setScalInfMat(mat[3]);

        // Polygons, because the checks below expect the soffit and each stringer to be a single
        // face with its vertices in a known order.
        CSpliFace f(kSpliPoligoni, false);
        const QMap<int, QList<tipoParteSpli>> gruppi = perGruppo(f.splitStair(scala));
        using Faccia = QPair<QString, CTipoMateriale*>;
        const Faccia pedata(QStringLiteral(SCAL_MAT), mat[0]);
        const Faccia alzata(QStringLiteral(SCAL_ALZATE_MAT), mat[1]);
        const Faccia fianco(QStringLiteral(SCAL_FIANCHI_MAT), mat[2]);
        const Faccia sotto(QStringLiteral(SCAL_INF_MAT), mat[3]);
        QList<QSet<Faccia>> attese;
        for (int i = 0; i < 1 + 8; ++i) // landing and treads
            attese.append({pedata});
        // The block's end face bears the risers' name but the treads' material, so this name
        // occurs with two materials in one group.
        attese.append({Faccia(QStringLiteral(SCAL_ALZATE_MAT), mat[0]), alzata, sotto}); // landing block
        attese.append({pedata, fianco, sotto});                                         // block under tread 1
        attese.append({sotto});                                                         // soffit
        attese.append({fianco});
        attese.append({fianco});
        for (int i = 0; i < 8; ++i)
            attese.append({alzata});
        // 9 treads and landing, 2 blocks, 1 soffit, 2 stringers and 8 risers make 22. The sizes
        // must agree before the loop, which indexes `attese` in step with the groups.
        QCOMPARE(int(gruppi.size()), int(attese.size()));
        int k = 0;
        for (auto it = gruppi.cbegin(); it != gruppi.cend(); ++it, ++k) {
            QSet<Faccia> facce;
            for (const tipoParteSpli& p : it.value())
                facce.insert(Faccia(p.nome, p.materiale));
            QVERIFY2(facce == attese.at(k), qPrintable(QStringLiteral("gruppo %1").arg(it.key())));
        }

        // Index in this list is building order: 0 to 8 landing and treads, 9 and 10 blocks, 11
        // soffit, 12 and 13 stringers, 14 to 21 risers.
        const QList<QList<tipoParteSpli>> pezzi = gruppi.values();
        // The slab is 12 thick square to the slope; measured upright that becomes 12 * 33.287 /
        // 28, about 14.27.
        const double e = 12 * std::hypot(28.0, 18.0) / 28; // vertical thickness of the waist slab
        // Where the sloping underside reaches the landing block's underside at 147. It climbs 18
        // every 28, and the result is about 68.48, so the soffit runs on some 31.5 beneath the
        // landing, which begins at 100.
        const double xAlto = 100 - (e + 18 - 12) * 28 / 18;
        // The first tread's underside, 15, less the upright slab thickness: about 0.73 above the
        // foot.
        const double hBasso = 18 - 3 - e;
        // From the stair's own coordinates to the scene, given the position passed to creaScala.
        auto scena = [](double x, double y) { return QPointF(1000 + x, 500 + y); };

        // soffit: only its face below, 1 cm under the line from (296, hBasso) to the
        // landing block's underside at 162 - 3 - 12
        const QList<tipoParteSpli>& intradosso = pezzi.at(11);
        QCOMPARE(intradosso.size(), 1);
        // Plan points and heights are matched index by index, so both lists must go round the face
        // from the same corner: high end, low end twice, high end.
        const QList<QPointF> pianta{scena(xAlto, 0), scena(296, 0), scena(296, 100), scena(xAlto, 100)};
        const QList<double> altezze{147 - 1, hBasso - 1, hBasso - 1, 147 - 1};
        for (int i = 0; i < 4; ++i) {
            QVERIFY(QLineF(intradosso.first().punti.at(i), pianta.at(i)).length() < kTolleranza);
            QVERIFY(vicino(intradosso.first().quota + intradosso.first().quote.at(i), altezze.at(i)));
        }

        // stringers: the soffit line, then up and along under every tread bottom
        QList<QPointF> profilo{{xAlto, 147}, {296, hBasso}};
        // Each turn adds an upright edge from one tread's underside to the next one's. The first
        // gives (296, 15) and (296, 33), the last (128, 123) and (128, 141); the level edges lie
        // between one turn and the next.
        for (int i = 1; i < 8; ++i)
            profilo << QPointF(324 - 28 * i, 15 + 18 * (i - 1)) << QPointF(324 - 28 * i, 15 + 18 * i);
        // Closes the outline at the landing: along the last tread's underside at 141, then up to
        // the landing block's underside at 147. The profile has 18 points in all.
        profilo << QPointF(100, 141) << QPointF(100, 147);
        // Both stringers share one profile and one vertex order; only y differs, 0 for one and 100
        // for the other.
        for (int lato = 0; lato < 2; ++lato) {
            const QList<tipoParteSpli>& fiancata = pezzi.at(12 + lato);
            QCOMPARE(fiancata.size(), 1);
            const tipoParteSpli& p = fiancata.first();
            QCOMPARE(p.punti.size(), profilo.size());
            for (int i = 0; i < profilo.size(); ++i) {
                QVERIFY(QLineF(p.punti.at(i), scena(profilo.at(i).x(), 100 * lato)).length() < kTolleranza);
                QVERIFY2(vicino(p.quota + p.quote.at(i), profilo.at(i).y()), qPrintable(QString::number(i)));
            }
        }

        // risers: vertical faces under the front of every tread above the first, the last
        // one under the landing, each from a tread's top to the next tread's underside
        for (int i = 0; i < 8; ++i) {
            const tipoParteSpli& r = pezzi.at(14 + i).first();
            // An upright face has no area in plan: its last two vertices repeat the first two in
            // reverse, and only the heights, 0 and then 15, set them apart. The fronts go from x =
            // 296 down to 100, the edge of the landing.
            QCOMPARE(r.punti, QList<QPointF>({scena(296 - 28 * i, 100), scena(296 - 28 * i, 0),
                                              scena(296 - 28 * i, 0), scena(296 - 28 * i, 100)}));
            QCOMPARE(r.quota, 18.0 * (i + 1));
            QCOMPARE(r.quote, QList<double>({0, 0, 15, 15}));
        }
    }

    // Uses the polygon output as the reference for the triangle output, name by name, then has the
    // triangles written to a file and read back by an independent reader.
    void strutturaInTriangoliLettaDaAssimp()
    {
        FinestraMesh win;
        Misure m;
        m.numPedate = 8;
        m.pianIniziale = 60;
        m.ventIniziale = 1;
        m.pianFinale = 100;
        m.struttura = true;
        CTipoScalaRec* scala = creaScala(win, m, QPointF(-300, 40));
        CSpliFace poligoni(kSpliPoligoni, false);
        const QList<tipoParteSpli> facce = poligoni.splitStair(scala);
        CSpliFace triangoli(kSpliTriangoli, false);
        const QList<tipoParteSpli> parti = triangoli.splitItem(scala, true);

        // every polygon face comes out as triangles of the same area, the vertical ones too
        QMap<QString, double> areaFacce, areaTriangoli;
        // Areas are summed by name, so the two outputs need not split or order their faces alike.
        for (const tipoParteSpli& p : facce)
            areaFacce[p.nome] += controllisolido::area({p});
        for (const tipoParteSpli& t : parti) {
            QCOMPARE(t.punti.size(), 3);
            areaTriangoli[t.nome] += controllisolido::area({t});
        }
        // Equal key sets first: the loop below visits the polygon names only and would miss a name
        // found just among the triangles.
        QCOMPARE(areaTriangoli.keys(), areaFacce.keys());
        for (auto it = areaFacce.cbegin(); it != areaFacce.cend(); ++it)
            QVERIFY2(vicino(areaTriangoli.value(it.key()), it.value(), kTolleranzaVolume * it.value()),
                     qPrintable(it.key()));

        // The directory is deleted with this object, so the file must be read before the test
        // returns.
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("scala.obj"));
        QString errore;
        QVERIFY2(objdump::scriviObj(parti, percorso, &errore), qPrintable(errore));
        const objdump::InfoAssimp info = objdump::leggiConAssimp(percorso);
        // Stands after every check that can do without assimp, because QSKIP leaves the test at
        // once.
        if (!info.disponibile)
            QSKIP("assimp is not installed");
        QVERIFY2(info.letto, qPrintable(info.uscita));
        // Equal counts show that the reader neither dropped nor merged a triangle.
        QCOMPARE(info.facce, int(parti.size()));
    }

    // Winder blocks are worked out as half the landing, 80 * 100 / 2 = 4000, without the sliver
    // that areaVentaglio adds for the treads above them.
    void blocchiSottoPianerottoliEVentagli_data()
    {
        QTest::addColumn<double>("pianIniziale");
        QTest::addColumn<int>("ventIniziale");
        QTest::addColumn<double>("pianFinale");
        QTest::addColumn<int>("ventFinale");
        QTest::addColumn<QList<double>>("volumi"); // of the blocks, in building order
        // Same values as the defaults of Misure, in order: width, rise, tread thickness, slab and
        // going.
        const double W = 100, a = 18, s = 3, t = 12, p = 28;
        const double L = 80; // every landing's length
        // Block under the first tread, from the foot to the tread's underside: 28 * 100 * 15 =
        // 42000. It is expected only in the rows without a bottom landing.
        const double primaPedata = p * W * (a - s);
        // The bottom landing's block is one slab thickness deep: 80 * 100 * 12 = 96000.
        QTest::newRow("bottom landing") << L << 0 << 0.0 << 0 << QList<double>{L * W * t};
        // Both blocks rise from the foot to the underside of their winder, 15 and 33 high: 60000
        // and 132000.
        QTest::newRow("bottom winders") << L << 1 << 0.0 << 0
                                        << QList<double>{L * W / 2 * (a - s), L * W / 2 * (2 * a - s)};
        QTest::newRow("bottom winders, other diagonal")
            << L << 2 << 0.0 << 0 << QList<double>{L * W / 2 * (a - s), L * W / 2 * (2 * a - s)};
        QTest::newRow("top landing") << 0.0 << 0 << L << 0 << QList<double>{L * W * t, primaPedata};
        // The lower winder's block is one rise deeper than the upper one's, 30 against 12: 120000
        // and 48000.
        QTest::newRow("top winders")
            << 0.0 << 0 << L << 1 << QList<double>{L * W / 2 * (a + t), L * W / 2 * t, primaPedata};
        QTest::newRow("top winders, other diagonal")
            << 0.0 << 0 << L << 2 << QList<double>{L * W / 2 * (a + t), L * W / 2 * t, primaPedata};
    }
    void blocchiSottoPianerottoliEVentagli()
    {
        QFETCH(double, pianIniziale);
        QFETCH(int, ventIniziale);
        QFETCH(double, pianFinale);
        QFETCH(int, ventFinale);
        QFETCH(QList<double>, volumi);
        FinestraMesh win;
        Misure m;
        m.pianIniziale = pianIniziale;
        m.ventIniziale = ventIniziale;
        m.pianFinale = pianFinale;
        m.ventFinale = ventFinale;
        m.struttura = true;
        m.quota = 30;
        CTipoScalaRec* scala = creaScala(win, m, QPointF(20, 20));
        CSpliFace f(kSpliTriangoli, false);
        // blocks are the pieces with an underside and something else
        QList<QList<tipoParteSpli>> blocchi;
        for (const QList<tipoParteSpli>& pezzo : perGruppo(f.splitStair(scala))) {
            const QSet<QString> n = nomi(pezzo);
            // The soffit also has an underside but nothing else, and the stringers have no
            // underside, so the two conditions together leave just the blocks.
            if (n.contains(QStringLiteral(SCAL_INF_MAT)) && n.size() > 1)
                blocchi.append(pezzo);
        }
        // Checked before the loop, which indexes `volumi` by block.
        QCOMPARE(blocchi.size(), volumi.size());
        for (int i = 0; i < blocchi.size(); ++i)
            controllaSolido(blocchi.at(i), volumi.at(i), QStringLiteral("blocco %1").arg(i));
        // the bottom winders' blocks both stand on the foot
        if (ventIniziale > 0) {
            // The second block does not rest on the first. Its volume alone would not show a block
            // of the right height placed one riser too high.
            QVERIFY(vicino(quoteEstreme(blocchi.at(0)).first, m.quota));
            QVERIFY(vicino(quoteEstreme(blocchi.at(1)).first, m.quota));
        }
    }

    // Rows list the upright faces in building order, from the foot up. The last entry of the rows
    // without a top landing is the slab's end face at x = 0, which is never coded "d".
    void alzateECodiceDellaTexture_data()
    {
        QTest::addColumn<double>("pianIniziale");
        QTest::addColumn<double>("pianFinale");
        QTest::addColumn<QList<QVector3D>>("attese"); // x, base elevation, 1 when coded "d"
        // three treads of 28 by 18, tread 3 thick, slab 12 (13 cm of edge under the slope)
        const float e = float(12 * std::hypot(28.0, 18.0) / 28);
        // The end face starts at 72 - 3 - 14.27 - 18, about 36.73: the third tread's underside at
        // 51 less the upright slab thickness.
        QTest::newRow("no landings") << 0.0 << 0.0
                                     << QList<QVector3D>{{56, 18, 1}, {28, 36, 1}, {0, 72 - 3 - e - 18, 0}};
        QTest::newRow("top landing") << 0.0 << 100.0 << QList<QVector3D>{{156, 18, 1}, {128, 36, 1}, {100, 54, 1}};
        // The riser between the bottom landing and the first tread, at x = 84, is expected without
        // the code; those above it have it.
        QTest::newRow("bottom landing")
            << 100.0 << 0.0 << QList<QVector3D>{{84, 18, 0}, {56, 36, 1}, {28, 54, 1}, {0, 90 - 3 - e - 18, 0}};
    }
    // Finds the risers by name and shape, then reads the code back from the sign of their texture
    // coordinates.
    void alzateECodiceDellaTexture()
    {
        QFETCH(double, pianIniziale);
        QFETCH(double, pianFinale);
        QFETCH(QList<QVector3D>, attese);
        FinestraMesh win;
        Misure m;
        m.pianIniziale = pianIniziale;
        m.pianFinale = pianFinale;
        m.struttura = true;
        CTipoScalaRec* scala = creaScala(win, m);
        // the end face of the slab shows the treads' material
        scala->setScalMat(win.materialeConTexture(100, 100));
        scala->setScalAlzateMat(win.materialeConTexture(100, 100));
        // Texture coordinates are read below, hence the second argument is true here.
        CSpliFace f(kSpliTriangoli, true);
        QList<QVector3D> trovate;
        for (const QList<tipoParteSpli>& pezzo : perGruppo(f.splitStair(scala))) {
            // the vertical faces across the flight: one x for every vertex
            const double x = pezzo.first().punti.first().x();
            // A landing block has an end face with the same name, but its group holds other names
            // too, so comparing the whole set leaves it out.
            bool verticale = nomi(pezzo) == QSet<QString>({QStringLiteral(SCAL_ALZATE_MAT)});
            for (const tipoParteSpli& p : pezzo) {
                for (const QPointF& q : p.punti)
                    verticale = verticale && q.x() == x;
            }
            if (!verticale)
                continue;
            // "d" turns the vertical texture coordinate negative on these upright faces
            bool negativo = true, positivo = true;
            // Both flags start true and can only be cleared. With no coordinates both stay true;
            // with mixed signs or a zero both end false. Either way the inequality below fails, so
            // a face passes only with one clear sign.
            for (const tipoParteSpli& p : pezzo) {
                for (const QVector2D& uv : p.coordTexture) {
                    negativo = negativo && uv.y() < 0;
                    positivo = positivo && uv.y() > 0;
                }
            }
            QVERIFY(negativo != positivo);
            trovate.append(QVector3D(float(x), float(quoteEstreme(pezzo).first), negativo ? 1 : 0));
        }
        QCOMPARE(trovate.size(), attese.size());
        for (int i = 0; i < attese.size(); ++i) {
            // One distance covers x, height and code together: a wrong code alone puts the points
            // 1 apart, far above the limit. The limit allows for the rounding to float.
            const QVector3D& t = trovate.at(i);
            QVERIFY2((t - attese.at(i)).length() < 1e-3f,
                     qPrintable(QStringLiteral("%1 %2 %3").arg(t.x()).arg(t.y()).arg(t.z())));
        }
    }

    // `caso` selects the branch of the switch in the test, so the numbers must stay in step with
    // it. The warnings are compared as whole texts.
    void scalaDegenereNessunaFaccia_data()
    {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("avviso");
        QTest::newRow("no treads") << 0 << QStringLiteral("CSpliFace: scala senza pedate, nessuna faccia");
        QTest::newRow("negative treads") << 1 << QStringLiteral("CSpliFace: scala senza pedate, nessuna faccia");
        QTest::newRow("zero width") << 2 << QStringLiteral("CSpliFace: scala di larghezza nulla, nessuna faccia");
        QTest::newRow("negative width") << 3 << QStringLiteral("CSpliFace: scala di larghezza nulla, nessuna faccia");
        const QString nonValide = QStringLiteral("CSpliFace: scala con misure non valide, nessuna faccia");
        QTest::newRow("going not a number") << 4 << nonValide;
        QTest::newRow("infinite elevation") << 5 << nonValide;
        // Expects a refusal up front; building this many treads would exhaust time or memory.
        QTest::newRow("absurd tread count")
            << 6 << QStringLiteral("CSpliFace: scala con 2000000000 pedate, nessuna faccia");
        QTest::newRow("no floor") << 7 << QStringLiteral("CSpliFace: scala fuori da un piano, nessuna faccia");
        QTest::newRow("no document") << 8 << QStringLiteral("CSpliFace: scala senza documento, nessuna faccia");
    }
    void scalaDegenereNessunaFaccia()
    {
        QFETCH(int, caso);
        QFETCH(QString, avviso);
        FinestraMesh win;
        Misure m;
        m.struttura = true;
        // The stair is built with valid measures and spoiled afterwards, so that the bad value is
        // met by CSpliFace and not by the setup.
        CTipoScalaRec* scala = creaScala(win, m);
        switch (caso) {
        case 0: scala->numPedate = 0; break;
        case 1: scala->numPedate = -3; break;
        case 2: scala->largScal = 0; break;
        case 3: scala->largScal = -100; break;
        case 4: scala->pedata = qQNaN(); break;
        case 5: scala->scalaQuota = qInf(); break;
        case 6: scala->numPedate = 2000000000; break;
        case 7:
            // Detached from the floor, the stair stays in the scene as a top-level item, so
            // scene() still works on the next line. removeItem then hands ownership to the caller,
            // hence the delete at the end of the test.
            scala->setParentItem(nullptr);
            scala->scene()->removeItem(scala);
            break;
        default: scala->setMyDocument(nullptr); break;
        }
        // Besides silencing the warning, this makes the test fail if it never comes. It must be
        // set before the call that emits it.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(avviso));
        CSpliFace f(kSpliTriangoli, true);
        QVERIFY(f.splitItems({scala}, true).isEmpty());
        if (caso == 7)
            delete scala;
    }

    // Unlike the degenerate stairs, a null pointer gives an empty list in silence: any warning at
    // all fails this test.
    void scalaNullaNessunaFacciaNessunAvviso()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        CSpliFace f(kSpliPoligoni, false);
        QVERIFY(f.splitStair(nullptr).isEmpty());
    }

    // Three treads between two landings have four risers above the first. With a rise of 3 and
    // treads 3 thick each would be 0 high, which is the count in the last row's warning.
    void strutturaParzialeSenzaNumeriNonFiniti_data()
    {
        QTest::addColumn<double>("pedata");
        QTest::addColumn<double>("alzata");
        QTest::addColumn<QString>("avviso");
        const QString senzaPendenza =
            QStringLiteral("CSpliFace: rampa senza pendenza, struttura della rampa non costruita");
        QTest::newRow("no going") << 0.0 << 18.0 << senzaPendenza;
        QTest::newRow("no rise") << 28.0 << 0.0 << senzaPendenza;
        // a tread as thick as the riser is high leaves no riser to show
        QTest::newRow("tread as thick as the rise")
            << 28.0 << 3.0 << QStringLiteral("CSpliFace: scala con 4 alzate senza altezza, non costruite");
    }
    // A flight that cannot be built must not take the rest of the structure with it, nor leave
    // invalid numbers in it.
    void strutturaParzialeSenzaNumeriNonFiniti()
    {
        QFETCH(double, pedata);
        QFETCH(double, alzata);
        QFETCH(QString, avviso);
        FinestraMesh win;
        Misure m;
        m.pianIniziale = 80;
        m.pianFinale = 80;
        m.struttura = true;
        CTipoScalaRec* scala = creaScala(win, m);
        // Set after creaScala, so the rectangle and the total rise still come from the regular
        // measures.
        scala->pedata = pedata;
        scala->alzata = alzata;
        QTest::ignoreMessage(QtWarningMsg, qPrintable(avviso));
        CSpliFace f(kSpliTriangoli, false);
        const QList<tipoParteSpli> parti = f.splitItem(scala, true);
        // the landings and the blocks under them are still there
        QCOMPARE(nomi(parti), QSet<QString>({QStringLiteral(SCAL_MAT), QStringLiteral(SCAL_ALZATE_MAT),
                                             QStringLiteral(SCAL_FIANCHI_MAT), QStringLiteral(SCAL_INF_MAT)}));
        // Only finite numbers are required. The faces of the whole stair are passed together, and
        // closure is checked piece by piece in other tests.
        QVERIFY(controllisolido::controlla(parti, kSaldatura).finito);
    }

    void ventaglioTroppoStrettoSenzaFaccia()
    {
        // a landing as short as the winder's sliver leaves edges in line: the winders are
        // left out, quietly for the user
        PrompterMuto prompter;
        FinestraMesh win;
        Misure m;
        // The landing is exactly as long as the sliver, so the shortened leg in areaVentaglio's
        // terms is 0 and the diagonal has no slope left.
        m.pianIniziale = kScheggia;
        m.ventIniziale = 2;
        CTipoScalaRec* scala = creaScala(win, m);
        const QRegularExpression avviso(QStringLiteral("CSpliFace: pedata a ventaglio degenere, non costruita.*"));
        // Each call accounts for one message, and both winders warn, hence two calls.
        QTest::ignoreMessage(QtWarningMsg, avviso);
        QTest::ignoreMessage(QtWarningMsg, avviso);
        CSpliFace f(kSpliPoligoni, false);
        // Both winders are gone and the treads are all still there.
        QCOMPARE(perGruppo(f.splitStair(scala)).size(), m.numPedate);
        QCOMPARE(prompter.messaggi, QStringList());
    }
};

TAVEM_TEST(TestFacceScala)

} // namespace
} // namespace tst_facce_scala

#include "tst_facce_scala.moc"
