// Cylinders, cones, boxes and pyramids: closed, outward-facing solids of the right
// volume in the 3D view's triangles (with and without textures, and through splitItem),
// their part names and groups, the Parts' own cases, frames, degenerate footprints and
// a look at the result through an OBJ file read back by assimp.
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "tests/mesh/controllisolido.h"
#include "tests/mesh/finestramesh.h"
#include "tests/mesh/objdump.h"
#include "tests/testrunner.h"
#include "view3d/cspliface.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace tst_solidi {
namespace {

// The order matters: nomeSolido and the volumi table index by these values, and the loops run from
// kScatola to kPiramide. A new solid has to be added to all of them and to creaSolido.
enum Solido { kScatola, kCilindro, kCono, kPiramide };
enum Modo { kTriangoli, kTriangoliTexture, kSoloTriangoli };

constexpr int kLati = kNLatiPol;
// Vertices that went through the tessellator are floats: weld them to the others.
constexpr double kSaldatura = 1e-3;
// The cone's and pyramid's base hangs 0.001 below their sides: weld across that gap,
// which also takes a thin band off the enclosed volume.
constexpr double kSaldaturaBase = 2e-3;
constexpr double kTolleranzaVolume = 1e-6;
// Both tolerances are relative to the expected volume. The cone's base area is about 8447, so a
// band 0.001 high takes some 8.4 off 253,424, or 3.3e-5: too much for 1e-6, well within 1e-3.
constexpr double kTolleranzaVolumeBase = 1e-3;

// Area of the 40-sided polygon the builders use for an ellipse.
double areaPoligonoEllisse(double rx, double ry)
{
    // One triangle from the centre per side, each with area rx * ry * sin(2 pi / n) / 2. Radii 80
    // and 50 with 40 sides give about 12,515 where the true ellipse has 12,566, so the ellipse
    // formula would miss the volume tolerance.
    return 0.5 * kLati * rx * ry * std::sin(2 * M_PI / kLati);
}

QSet<QString> nomi(const QList<tipoParteSpli>& parti)
{
    QSet<QString> s;
    for (const tipoParteSpli& p : parti)
        s.insert(p.nome);
    return s;
}

QSet<int> gruppi(const QList<tipoParteSpli>& parti)
{
    QSet<int> s;
    for (const tipoParteSpli& p : parti)
        s.insert(p.gruppo);
    return s;
}

// Lowest and highest absolute vertex height.
QPair<double, double> quoteEstreme(const QList<tipoParteSpli>& parti)
{
    // Heights in quote are relative to the part's quota, hence the sums below. An empty list
    // leaves +infinity and -infinity, so a caller has to know that there are parts before relying
    // on the result.
    double minimo = qInf(), massimo = -qInf();
    for (const tipoParteSpli& p : parti) {
        for (double h : p.quote) {
            minimo = qMin(minimo, p.quota + h);
            massimo = qMax(massimo, p.quota + h);
        }
    }
    return {minimo, massimo};
}

// The sizes used here are repeated in the volumi table and in height checks such as 15 + 120 for
// the box, so they have to change together. A null material is allowed, and padre nests the solid
// in another item, as the window frame test does.
CTipiElementi* creaSolido(FinestraMesh& win, int solido, CTipoMateriale* materiale, QGraphicsItem* padre = nullptr)
{
    switch (solido) {
    case kScatola: {
        CTipoRetRec* r = win.rettangolo(QRectF(10, 20, 300, 200), prisma, 15, 120, padre, materiale);
        r->setPosNoSignal(QPointF(40, 30));
        return r;
    }
    case kCilindro:
        return win.ellisse(QPointF(200, 150), 80, 50, cilindro, 10, 150, padre, materiale);
    case kCono:
        return win.ellisse(QPointF(150, 120), 60, 45, cono, 0, 90, padre, materiale);
    default: {
        CTipoRetRec* r = win.rettangolo(QRectF(0, 0, 100, 80), piramide, 5, 60, padre, materiale);
        r->setPosNoSignal(QPointF(-30, 20));
        return r;
    }
    }
}

QString nomeSolido(int solido)
{
    static const char* nomi[] = {"box", "cylinder", "cone", "pyramid"};
    return QString::fromLatin1(nomi[solido]);
}

class TestSolidi : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void solidiChiusiVersoLEsterno_data()
    {
        QTest::addColumn<int>("solido");
        QTest::addColumn<int>("modo");
        QTest::addColumn<double>("volume");
        QTest::addColumn<double>("saldatura");
        QTest::addColumn<double>("tolleranza");
        QTest::addColumn<int>("numeroGruppi");
        const QStringList modi({QStringLiteral("triangles"), QStringLiteral("textured triangles"),
                                QStringLiteral("splitItem")});
        // Entries follow the order of Solido. Cone and pyramid hold a third of base area times
        // height, for example 100 * 80 * 60 / 3 = 160,000 for the pyramid.
        const double volumi[] = {300.0 * 200 * 120, areaPoligonoEllisse(80, 50) * 150,
                                 areaPoligonoEllisse(60, 45) * 90 / 3, 100.0 * 80 * 60 / 3};
        for (int solido = kScatola; solido <= kPiramide; ++solido) {
            // These two solids have a base that hangs below the sides, so they take the wider
            // weld, the looser volume tolerance and two groups instead of one.
            const bool conBase = solido == kCono || solido == kPiramide;
            for (int modo = kTriangoli; modo <= kSoloTriangoli; ++modo) {
                QTest::addRow("%s, %s", qPrintable(nomeSolido(solido)), qPrintable(modi.at(modo)))
                    << solido << modo << volumi[solido] << (conBase ? kSaldaturaBase : kSaldatura)
                    << (conBase ? kTolleranzaVolumeBase : kTolleranzaVolume) << (conBase ? 2 : 1);
            }
        }
    }
    void solidiChiusiVersoLEsterno()
    {
        QFETCH(int, solido);
        QFETCH(int, modo);
        QFETCH(double, volume);
        QFETCH(double, saldatura);
        QFETCH(double, tolleranza);
        QFETCH(int, numeroGruppi);
        FinestraMesh win;
        CTipoMateriale* materiale = modo == kTriangoliTexture ? win.materialeConTexture(100, 50, 30, 5, 7) : nullptr;
        CTipiElementi* elemento = creaSolido(win, solido, materiale);
        CSpliFace f(kSpliTriangoli, modo == kTriangoliTexture);
        const QList<tipoParteSpli> parti =
            modo == kSoloTriangoli ? f.splitItem(elemento, true) : f.splitItems({elemento}, true);

        // The checks go from basic to derived, since QVERIFY2 leaves the function on failure: a
        // volume means little unless the coordinates are finite and the surface is closed and
        // consistently turned.
        const controllisolido::Esito esito = controllisolido::controlla(parti, saldatura);
        QVERIFY2(esito.finito, qPrintable(esito.errore));
        QVERIFY2(esito.chiuso, qPrintable(esito.errore));
        QVERIFY2(esito.orientato, qPrintable(esito.errore));
        const QString volumi =
            QStringLiteral("volume %1, expected %2").arg(esito.volume, 0, 'f', 6).arg(volume, 0, 'f', 6);
        QVERIFY2(std::abs(esito.volume - volume) <= tolleranza * volume, qPrintable(volumi));

        // All four solids have a bottom. Box and cylinder add a top and an edge, while the sides
        // of cone and pyramid carry an empty name.
        QSet<QString> attesi({QStringLiteral(SLAB_BOTTOM)});
        if (solido == kScatola || solido == kCilindro)
            attesi << QStringLiteral(SLAB_TOP) << QStringLiteral(SLAB_EDGE);
        else
            attesi << QString();
        QCOMPARE(nomi(parti), attesi);
        if (modo != kSoloTriangoli)
            QCOMPARE(gruppi(parti).size(), numeroGruppi);
        for (const tipoParteSpli& p : parti) {
            QCOMPARE(p.materiale, materiale);
            if (modo == kTriangoliTexture && p.nome != QString()) {
                QCOMPARE(p.coordTexture.size(), p.punti.size());
                for (const QVector2D& uv : p.coordTexture)
                    QVERIFY(std::isfinite(uv.x()) && std::isfinite(uv.y()));
            }
        }
    }

    // The counts are faces, not triangles: four sides and two caps for the box, one side per
    // outline edge and two discs for the cylinder, four sides and a base for the pyramid.
    void solidiComePoligoniChiusi_data()
    {
        QTest::addColumn<int>("solido");
        QTest::addColumn<int>("parti");
        QTest::addColumn<int>("vertici"); // of the largest part
        QTest::newRow("box") << int(kScatola) << 6 << 4;
        QTest::newRow("cylinder") << int(kCilindro) << kLati + 2 << kLati;
        QTest::newRow("pyramid") << int(kPiramide) << 5 << 4;
    }
    void solidiComePoligoniChiusi()
    {
        // the exporters' polygon faces: one polygon per face, still a closed surface
        QFETCH(int, solido);
        QFETCH(int, parti);
        QFETCH(int, vertici);
        FinestraMesh win;
        CSpliFace f(kSpliPoligoni, false);
        const QList<tipoParteSpli> facce = f.splitItems({creaSolido(win, solido, nullptr)}, true);
        QCOMPARE(facce.size(), parti);
        // The largest part is a whole cap or base, so its vertex count shows that it stayed one
        // polygon; cut into triangles, the maximum would be 3.
        int massimo = 0;
        for (const tipoParteSpli& p : facce)
            massimo = qMax(massimo, int(p.punti.size()));
        QCOMPARE(massimo, vertici);
        const controllisolido::Esito esito =
            controllisolido::controlla(facce, solido == kPiramide ? kSaldaturaBase : kSaldatura);
        QVERIFY2(esito.chiuso, qPrintable(esito.errore));
    }

    void splitItemDaiTriangoliConNomeEQuotaDellaFaccia()
    {
        FinestraMesh win;
        CTipiElementi* scatola = creaSolido(win, kScatola, nullptr);
        CSpliFace f(kSpliTriangoli, false);
        const QList<tipoParteSpli> triangoli = f.splitItem(scatola, false);
        // Six faces of two triangles each; the four sides supply the 8 edge triangles counted
        // below.
        QCOMPARE(triangoli.size(), 12);
        int fianchi = 0;
        for (const tipoParteSpli& t : triangoli) {
            QCOMPARE(t.punti.size(), 3);
            if (t.nome == QStringLiteral(SLAB_EDGE))
                ++fianchi;
            // the box's slab hangs from its top at 15 + 120
            QCOMPARE(t.quota, t.nome == QStringLiteral(SLAB_BOTTOM) ? 15.0 : 135.0);
        }
        QCOMPARE(fianchi, 8);
    }

    // Without height there is nothing to enclose, so sides and bottom must drop out and leave the
    // flat top at the element's own height of 25.
    void cilindroAltoZeroSoloDiscoSuperiore()
    {
        FinestraMesh win;
        CTipoEllisseRec* e = win.ellisse(QPointF(0, 0), 50, 50, cilindro, 25, 0);
        CSpliFace f(kSpliTriangoli, false);
        const QList<tipoParteSpli> parti = f.splitItems({e}, true);
        QVERIFY(!parti.isEmpty());
        QCOMPARE(nomi(parti), QSet<QString>({QStringLiteral(SLAB_TOP)}));
        QCOMPARE(quoteEstreme(parti), qMakePair(25.0, 25.0));
        // With radius 50 the 40-sided outline covers about 7821.7 and the true circle 7854.0, so
        // this absolute tolerance also proves that the polygon was used.
        QVERIFY(std::abs(controllisolido::area(parti) - areaPoligonoEllisse(50, 50)) < 1e-3);
    }

    void conoBaseSottoIlFiancoEApiceSullaPosizione()
    {
        FinestraMesh win;
        CTipoEllisseRec* e = win.ellisse(QPointF(150, 120), 60, 45, cono, 30, 90);
        CSpliFace f(kSpliTriangoli, false);
        const QList<tipoParteSpli> parti = f.splitItems({e}, true);
        QList<tipoParteSpli> base, fianco;
        for (const tipoParteSpli& p : parti)
            (p.nome == QStringLiteral(SLAB_BOTTOM) ? base : fianco).append(p);
        QCOMPARE(fianco.size(), kLati);
        // Elevation 30 and height 90 put the base at 29.999 and let the sides run from 30 to 120.
        QCOMPARE(quoteEstreme(base), qMakePair(30 - 0.001, 30 - 0.001));
        QCOMPARE(quoteEstreme(fianco), qMakePair(30.0, 120.0));
        for (const tipoParteSpli& t : fianco) {
            // The third vertex of a side triangle is the apex, stored as 90 above the part's quota
            // of 30 and placed over the ellipse's centre.
            QCOMPARE(t.quote.at(2), 90.0);
            QCOMPARE(t.punti.at(2), QPointF(150, 120));
            QCOMPARE(t.quota, 30.0);
        }
        QCOMPARE(gruppi(base).size(), 1);
        QCOMPARE(gruppi(fianco).size(), 1);
        // Reading begin() relies on the two size checks before it, which prove one member in each
        // set. The sides take the number right after the base.
        QCOMPARE(*gruppi(fianco).begin(), *gruppi(base).begin() + 1);
    }

    void gruppiCresconoTraElementi()
    {
        FinestraMesh win;
        CSpliFace f(kSpliTriangoli, false);
        // The returned list is not needed here, because the builder keeps these parts and the next
        // call hands them back with the cylinder's. The cone takes groups 1 and 2, the box 3 and
        // the cylinder 4.
        f.splitItems({creaSolido(win, kCono, nullptr), creaSolido(win, kScatola, nullptr)}, true);
        const QList<tipoParteSpli>& parti = f.splitItems({creaSolido(win, kCilindro, nullptr)}, true);
        QCOMPARE(gruppi(parti), QSet<int>({1, 2, 3, 4}));
    }

    void soloLaScatolaSaleConLInfisso_data()
    {
        QTest::addColumn<int>("solido");
        QTest::addColumn<double>("salita");
        QTest::newRow("box") << int(kScatola) << 320.0;
        QTest::newRow("cylinder") << int(kCilindro) << 0.0;
        QTest::newRow("cone") << int(kCono) << 0.0;
        QTest::newRow("pyramid") << int(kPiramide) << 0.0;
    }
    void soloLaScatolaSaleConLInfisso()
    {
        QFETCH(int, solido);
        QFETCH(double, salita);
        FinestraMesh win;
        win.piano->setQuotaLuc(300);
        // Wall, opening, frame, object and solid are nested in that order. The floor's 300 and the
        // wall's 20 make up the 320 by which the box is expected to rise.
        auto* muro = new CTipoMurRec(win.piano, &win);
        muro->setQuotaP1(20);
        auto* apertura = new CTipoAperturaRec(muro, &win);
        auto* infisso = new CTipoInfissoRec(apertura, &win);
        auto* oggetto = new CTipoObjRec(infisso, &win);
        infisso->setIdOggetto(oggetto);
        creaSolido(win, solido, nullptr, oggetto);

        // Each split gets its own builder, because a builder returns its earlier parts again and
        // the extremes would then mix both sets of heights. Passing true gives the solid's own
        // heights; false lets the box rise with floor and wall.
        CSpliFace locale(kSpliTriangoli, false);
        const QPair<double, double> proprie = quoteEstreme(locale.splitItems({infisso}, true));
        CSpliFace sulMuro(kSpliTriangoli, false);
        const QList<tipoParteSpli> parti = sulMuro.splitItems({infisso}, false);
        // Needed before the comparison: for two empty results quoteEstreme would give infinities,
        // which adding salita leaves unchanged.
        QVERIFY(!parti.isEmpty());
        const QPair<double, double> alzate = quoteEstreme(parti);
        QCOMPARE(alzate.first, proprie.first + salita);
        QCOMPARE(alzate.second, proprie.second + salita);
        // a frame without its built object gives nothing
        infisso->setIdOggetto(nullptr);
        CSpliFace vuoto(kSpliTriangoli, false);
        QVERIFY(vuoto.splitItems({infisso}, false).isEmpty());
    }

    void improntaNullaNessunaFaccia_data()
    {
        QTest::addColumn<int>("solido");
        QTest::addColumn<QString>("avviso");
        QTest::newRow("box") << int(kScatola) << QStringLiteral("prisma");
        QTest::newRow("pyramid") << int(kPiramide) << QStringLiteral("piramide");
        QTest::newRow("cylinder") << int(kCilindro) << QStringLiteral("cilindro");
        QTest::newRow("cone") << int(kCono) << QStringLiteral("cono");
    }
    void improntaNullaNessunaFaccia()
    {
        QFETCH(int, solido);
        QFETCH(QString, avviso);
        FinestraMesh win;
        CTipiElementi* elemento = nullptr;
        // The rectangle has width 0 and the ellipse a radius of 0: one zero dimension is enough,
        // even though the other dimension and the height are valid.
        if (solido == kScatola || solido == kPiramide)
            elemento = win.rettangolo(QRectF(0, 0, 0, 80), solido == kScatola ? prisma : piramide, 0, 50);
        else
            elemento = win.ellisse(QPointF(10, 10), 0, 30, solido == kCilindro ? cilindro : cono, 0, 50);
        const QString messaggio = QStringLiteral("CSpliFace: %1 con impronta nulla.*").arg(avviso);
        // This has to be registered before the split that warns. It is a check as well, since Qt
        // Test fails the function if the message never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(messaggio));
        CSpliFace f(kSpliTriangoli, true);
        QVERIFY(f.splitItems({elemento}, true).isEmpty());
    }

    void raggiNulliConRettangoloValido()
    {
        // an ellipse whose radii were never set has no outline to build on
        FinestraMesh win;
        CTipoEllisseRec* e = win.ellisse(QPointF(10, 10), 30, 30, cilindro, 0, 50);
        // One radius at zero is enough to refuse the cylinder. The expected warning speaks of
        // radii, not of the footprint, so this refusal is told apart from the one in the test
        // above.
        e->setRadius1(0);
        QTest::ignoreMessage(QtWarningMsg, "CSpliFace: cilindro con raggi nulli, nessuna faccia");
        CSpliFace f(kSpliTriangoli, false);
        QVERIFY(f.splitItems({e}, true).isEmpty());
    }

    void fileObjLettoDaAssimp()
    {
        FinestraMesh win;
        CTipoMateriale* materiale = win.materialeConTexture(100, 100);
        QList<tipoParteSpli> parti;
        for (int solido = kScatola; solido <= kPiramide; ++solido) {
            // A new builder per solid makes each result hold that solid alone, so no part enters
            // the joined list twice.
            CSpliFace f(kSpliTriangoli, true);
            parti += f.splitItem(creaSolido(win, solido, materiale), true);
        }
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("solidi.obj"));
        QString errore;
        // Writing comes before the look at assimp, so the export is tested even where assimp is
        // not installed and the rest is skipped.
        QVERIFY2(objdump::scriviObj(parti, percorso, &errore), qPrintable(errore));
        const objdump::InfoAssimp info = objdump::leggiConAssimp(percorso);
        if (!info.disponibile)
            QSKIP("assimp is not installed");
        QVERIFY2(info.letto, qPrintable(info.uscita));
        // In triangle mode a part is one triangle and so one OBJ face; another count would mean
        // faces lost, merged or split on the way.
        QCOMPARE(info.facce, int(parti.size()));
    }
};

TAVEM_TEST(TestSolidi)

} // namespace
} // namespace tst_solidi

#include "tst_solidi.moc"
