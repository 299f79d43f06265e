// The camera's matrices and the projection of the collected faces: view space as the
// engine defines it, the perspective that keeps lengths at the target's distance, the
// near plane cutting the model into section lines, the view pyramid's sides, a camera
// looking straight down or up, and cameras that define no view.
#include "RemoveHidden/raccoltavr.h"
#include "RemoveHidden/statovr.h"
#include "tests/removehidden/facceprova.h"
#include "tests/removehidden/finestravr.h"
#include "tests/testrunner.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace tst_raccolta_proiezione {
namespace {

using namespace removehidden;

constexpr double kLato = 100;
constexpr double kScarto = 1e-6;

// M·(x, y, z, 1) divided by its fourth component.
Punto3 applica(const double m[4][4], Punto3 p)
{
    double r[4];
    for (int i = 0; i < 4; ++i)
        r[i] = m[i][0] * p[0] + m[i][1] * p[1] + m[i][2] * p[2] + m[i][3];
    return {r[0] / r[3], r[1] / r[3], r[2] / r[3]};
}

bool vicini(Punto3 a, Punto3 b)
{
    return std::fabs(a[0] - b[0]) < kScarto && std::fabs(a[1] - b[1]) < kScarto && std::fabs(a[2] - b[2]) < kScarto;
}

using Punto2 = QPointF;
using Lato = QPair<Punto2, Punto2>;

Punto2 arrotondato(double x, double y) { return {std::round(x * 1e6) / 1e6, std::round(y * 1e6) / 1e6}; }

bool primaDi(const Lato& a, const Lato& b)
{
    return std::make_tuple(a.first.x(), a.first.y(), a.second.x(), a.second.y())
           < std::make_tuple(b.first.x(), b.first.y(), b.second.x(), b.second.y());
}

// A segment with its ends in a fixed order, so that direction does not matter.
Lato lato(Punto2 a, Punto2 b)
{
    const bool primaA = a.x() < b.x() || (a.x() == b.x() && a.y() <= b.y());
    return primaA ? Lato{a, b} : Lato{b, a};
}

QList<Lato> sezioni()
{
    QList<Lato> lati;
    for (int i = 0; i < numSegmentiVR; ++i) {
        const SegmentoVR& s = segmentiVR[i];
        lati << lato(arrotondato(s.x1, s.y1), arrotondato(s.x2, s.y2));
    }
    std::sort(lati.begin(), lati.end(), primaDi);
    return lati;
}

// The square of half-side h centred on the origin, as sorted sides.
QList<Lato> quadratoCentrato(double h)
{
    const Punto2 a = arrotondato(-h, -h), b = arrotondato(h, -h), c = arrotondato(h, h), d = arrotondato(-h, h);
    QList<Lato> lati = {lato(a, b), lato(b, c), lato(c, d), lato(d, a)};
    std::sort(lati.begin(), lati.end(), primaDi);
    return lati;
}

int facceVive()
{
    int vive = 0;
    for (int i = 0; i < numPoligoniVR; ++i)
        vive += poligoniVR[i].cancellato ? 0 : 1;
    return vive;
}

void impostaCamera(double vicino, double lontano, double angolo)
{
    distanzaMinimaVR = vicino;
    distanzaMassimaVR = lontano;
    angoloCampoVR = angolo;
}

class TestProiezioneVR : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { resetStatoVR(); }
    void cleanup() { resetStatoVR(); }

    void normalizza()
    {
        const double v[3] = {3, 0, -4};
        double u[3] = {9, 9, 9};
        QCOMPARE(normalizeDirection(v, u), 5.0);
        QCOMPARE(QList<double>(u, u + 3), QList<double>({0.6, 0, -0.8}));
        const double zero[3] = {0, 0, 0};
        QCOMPARE(normalizeDirection(zero, u), 0.0);
        QCOMPARE(QList<double>(u, u + 3), QList<double>({0.6, 0, -0.8}));
    }

    // View space: the eye at the origin looking down −z, +y up, x growing to the
    // viewer's left. The projection keeps view-space lengths times k at the target's
    // distance, and the depth runs from +1 on the near plane to −1 on the far one.
    void matrici()
    {
        impostaCamera(10, 1000, 90);
        QVERIFY(buildMatricesVR(5, 0, 7, 5, 0, -193, 0, 1, 0));
        QVERIFY(vicini(applica(matriceVista, {6, 2, -193}), {-1, 2, -200}));
        QVERIFY(vicini(applica(matriceVista, {5, 0, 7}), {0, 0, 0}));
        QVERIFY(vicini(applica(matriceProiezione, {-1, 2, -200}), {-1, 2, applica(matriceProiezione, {0, 0, -200})[2]}));
        QVERIFY(vicini(applica(matriceProiezione, {-1, 2, -100}), {-2, 4, applica(matriceProiezione, {0, 0, -100})[2]}));
        QCOMPARE(applica(matriceProiezione, {3, 3, -10})[2], 1.0);
        QCOMPARE(applica(matriceProiezione, {3, 3, -1000})[2], -1.0);

        // k = 1 / tan(30°) for a field of 60°.
        impostaCamera(10, 1000, 60);
        QVERIFY(buildMatricesVR(0, 0, 0, 0, 0, -200, 0, 1, 0));
        QVERIFY(std::fabs(applica(matriceProiezione, {1, 0, -200})[0] - std::sqrt(3.0)) < kScarto);
    }

    // Looking along the up vector: the plan's −y stands for up, so a view from above has
    // the plan's own orientation once the drawing negates x and y.
    void matriciVerticali()
    {
        impostaCamera(10, 1000, 60);
        QVERIFY(buildMatricesVR(0, 0, 0, 0, -10, 0, 0, 1, 0));
        // World (x, height, plan y): from above, plan (3, 4) lies at drawing (3, 4).
        QVERIFY(vicini(applica(matriceVista, {3, -10, 4}), {-3, -4, -10}));
        QVERIFY(buildMatricesVR(0, 0, 0, 0, 10, 0, 0, 1, 0));
        // From below the plan is seen mirrored: x flips, y stays.
        QVERIFY(vicini(applica(matriceVista, {3, 10, 4}), {3, -4, -10}));
        // An up vector along the plan's −y itself, looking along it: the height is up.
        QVERIFY(buildMatricesVR(0, 0, 0, 0, 0, -10, 0, 0, -1));
        QVERIFY(vicini(applica(matriceVista, {0, 5, -10}), {0, 5, -10}));
    }

    // A target on the eye, or a value that is not a number, defines no view: the
    // matrices stay as they were.
    void matriciSenzaVista_data()
    {
        QTest::addColumn<QList<double>>("valori");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("target on the eye") << QList<double>{1, 2, 3, 1, 2, 3, 0, 1, 0};
        QTest::newRow("not a number") << QList<double>{nan, 2, 3, 1, 2, 3, 0, 1, 0};
        QTest::newRow("infinite target") << QList<double>{1, 2, 3, 1, qInf(), 3, 0, 1, 0};
    }
    void matriciSenzaVista()
    {
        QFETCH(QList<double>, valori);
        impostaCamera(10, 1000, 60);
        matriceVista[0][0] = matriceProiezione[0][0] = 42;
        QVERIFY(!buildMatricesVR(valori[0], valori[1], valori[2], valori[3], valori[4], valori[5], valori[6],
                                 valori[7], valori[8]));
        QCOMPARE(matriceVista[0][0], 42.0);
        QCOMPARE(matriceProiezione[0][0], 42.0);
    }

    // A box seen level along plan x, the near plane through its middle: the face before
    // it goes, the four crossing it keep their far halves and leave the square of the
    // cut as section lines; the far face is projected at k times its view size. With
    // the near plane on the first face, that face goes and nothing is cut.
    void pianoVicino_data()
    {
        QTest::addColumn<int>("proiezione");
        QTest::addColumn<double>("vicino");
        QTest::addColumn<int>("vive");
        QTest::addColumn<double>("mezzoLatoSezione");
        QTest::addColumn<double>("mezzoLatoFondo");
        const double k = std::sqrt(3.0);
        QTest::newRow("axonometric, cut") << int(cameraItem::kAssonometria) << 110.0 << 5 << 50.0 << 50.0;
        QTest::newRow("perspective, cut") << int(cameraItem::kProspettiva) << 110.0 << 5 << 50 * 160 * k / 110
                                          << 50 * k;
        QTest::newRow("axonometric, face on the near plane") << int(cameraItem::kAssonometria) << 60.0 << 5 << 0.0
                                                             << 50.0;
        QTest::newRow("perspective, face on the near plane") << int(cameraItem::kProspettiva) << 60.0 << 5 << 0.0
                                                             << 50 * k;
    }
    void pianoVicino()
    {
        QFETCH(int, proiezione);
        QFETCH(double, vicino);
        QFETCH(int, vive);
        QFETCH(double, mezzoLatoSezione);
        QFETCH(double, mezzoLatoFondo);
        FinestraVR w;
        w.scatola(w.piano(0), QRectF(0, 0, kLato, kLato), 0, kLato);
        w.guarda({-60, 50, 50}, {100, 50, 50}, proiezione, vicino, 20000, 60);
        QVERIFY(collectFacesVR(&w));
        QCOMPARE(numPoligoniVR, 6);
        QCOMPARE(facceVive(), vive);
        QCOMPARE(sezioni(), mezzoLatoSezione > 0 ? quadratoCentrato(mezzoLatoSezione) : QList<Lato>{});

        // The far face (plan x = 100): the one live face of constant depth; its corners.
        // Every live face lies beyond the near plane.
        const double limite = proiezione == cameraItem::kAssonometria ? -vicino : 1.0;
        int fondi = 0;
        for (int i = 0; i < numPoligoniVR; ++i) {
            const PoligonoVR& f = poligoniVR[i];
            if (f.cancellato)
                continue;
            QVERIFY(f.maxZ <= limite + kScarto);
            if (f.maxZ - f.minZ > kScarto)
                continue;
            ++fondi;
            for (const Punto3& v : puntiDi(f, 0)) {
                QVERIFY2(std::fabs(std::fabs(v[0]) - mezzoLatoFondo) < kScarto, qPrintable(QString::number(v[0])));
                QVERIFY(std::fabs(std::fabs(v[1]) - mezzoLatoFondo) < kScarto);
            }
        }
        QCOMPARE(fondi, 1);
    }

    // A box far to the side of a perspective view lies beyond the pyramid's sides and is
    // discarded; in axonometry only the near plane cuts.
    void latiDellaPiramide_data()
    {
        QTest::addColumn<int>("proiezione");
        QTest::addColumn<int>("vive");
        QTest::newRow("perspective") << int(cameraItem::kProspettiva) << 6;
        QTest::newRow("axonometric") << int(cameraItem::kAssonometria) << 12;
    }
    void latiDellaPiramide()
    {
        QFETCH(int, proiezione);
        QFETCH(int, vive);
        FinestraVR w;
        CTipoLucRec* p = w.piano(0);
        w.scatola(p, QRectF(0, 0, kLato, kLato), 0, kLato);
        w.scatola(p, QRectF(0, 1000, kLato, kLato), 0, kLato);
        w.guarda({-200, 50, 50}, {100, 50, 50}, proiezione, 5, 20000, 60);
        QVERIFY(collectFacesVR(&w));
        QCOMPARE(numPoligoniVR, 12);
        QCOMPARE(facceVive(), vive);
        QCOMPARE(numSegmentiVR, 0);
    }

    // A camera right above the model looking straight down draws the plan as it is
    // (the drawing negates x and y); from right below, mirrored in x.
    void vistaVerticale_data()
    {
        QTest::addColumn<int>("proiezione");
        QTest::addColumn<double>("altezzaOcchio");
        QTest::addColumn<double>("scala");
        QTest::addColumn<double>("segnoX");
        const double k = std::sqrt(3.0);
        QTest::newRow("from above, axonometric") << int(cameraItem::kAssonometria) << 500.0 << 1.0 << 1.0;
        QTest::newRow("from above, perspective") << int(cameraItem::kProspettiva) << 500.0 << 500 * k / 400 << 1.0;
        QTest::newRow("from below, axonometric") << int(cameraItem::kAssonometria) << -500.0 << 1.0 << -1.0;
    }
    void vistaVerticale()
    {
        QFETCH(int, proiezione);
        QFETCH(double, altezzaOcchio);
        QFETCH(double, scala);
        QFETCH(double, segnoX);
        FinestraVR w;
        // Not symmetric: a mirrored drawing cannot pass for the right one.
        w.scatola(w.piano(0), QRectF(0, 0, kLato, 40), 0, kLato);
        w.guarda({0, 0, float(altezzaOcchio)}, {0, 0, 0}, proiezione, 5, 20000, 60);
        QVERIFY(collectFacesVR(&w));
        QVERIFY(erroreVR.empty());
        // The face nearest to the eye: the top from above, the bottom from below.
        const PoligonoVR* vicina = nullptr;
        for (int i = 0; i < numPoligoniVR; ++i) {
            const PoligonoVR& f = poligoniVR[i];
            if (!f.cancellato && f.maxZ - f.minZ < kScarto && (!vicina || f.maxZ > vicina->maxZ))
                vicina = &f;
        }
        QVERIFY(vicina);
        QList<Punto3> disegno;
        for (const Punto3& v : puntiDi(*vicina, 0))
            disegno << Punto3{std::round(-v[0] / scala * 1e6) / 1e6 + 0.0, std::round(-v[1] / scala * 1e6) / 1e6 + 0.0,
                              0};
        std::sort(disegno.begin(), disegno.end());
        QList<Punto3> atteso = {{0, 0, 0}, {segnoX * kLato, 0, 0}, {segnoX * kLato, 40, 0}, {0, 40, 0}};
        std::sort(atteso.begin(), atteso.end());
        QCOMPARE(disegno, atteso);
    }

    // A camera that defines no view stops the collection with a message of its own: the
    // engine holds no faces and asks for a new collection; the face switches are back.
    void cameraSenzaVista_data()
    {
        QTest::addColumn<int>("proiezione");
        QTest::addColumn<QList<double>>("camera"); // eye x, y, height, target height, near, far, angle
        QTest::addColumn<bool>("valida");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const int p = cameraItem::kProspettiva, a = cameraItem::kAssonometria;
        QTest::newRow("target on the eye") << p << QList<double>{50, 50, 120, 120, 5, 20000, 60} << false;
        QTest::newRow("target on the eye, axonometric") << a << QList<double>{50, 50, 120, 120, 5, 20000, 60} << false;
        QTest::newRow("near 0") << p << QList<double>{-300, 50, 120, 50, 0, 20000, 60} << false;
        QTest::newRow("far before near") << p << QList<double>{-300, 50, 120, 50, 500, 400, 60} << false;
        QTest::newRow("angle 0") << p << QList<double>{-300, 50, 120, 50, 5, 20000, 0} << false;
        QTest::newRow("angle 180") << p << QList<double>{-300, 50, 120, 50, 5, 20000, 180} << false;
        QTest::newRow("near not a number") << p << QList<double>{-300, 50, 120, 50, nan, 20000, 60} << false;
        QTest::newRow("near not a number, axonometric") << a << QList<double>{-300, 50, 120, 50, nan, 20000, 60}
                                                        << false;
        QTest::newRow("target height not a number") << p << QList<double>{-300, 50, 120, nan, 5, 20000, 60} << false;
        QTest::newRow("axonometric takes no angle") << a << QList<double>{-300, 50, 120, 50, 5, 20000, 0} << true;
    }
    void cameraSenzaVista()
    {
        QFETCH(int, proiezione);
        QFETCH(QList<double>, camera);
        QFETCH(bool, valida);
        FinestraVR w;
        w.scatola(w.piano(0), QRectF(0, 0, kLato, kLato), 0, kLato);
        w.guarda({-300, 50, 120}, {50, 50, 50});
        QVERIFY(collectFacesVR(&w));
        QCOMPARE(numPoligoniVR, 6);

        w.guarda({float(camera[0]), float(camera[1]), float(camera[2])}, {50, 50, float(camera[3])}, proiezione,
                 camera[4], camera[5], camera[6]);
        w.gPOX.SFancheSol = false;
        QCOMPARE(collectFacesVR(&w), valida);
        QVERIFY(!w.gPOX.SFancheSol);
        if (valida) {
            QVERIFY(erroreVR.empty());
            return;
        }
        QVERIFY(!erroreVR.empty());
        QCOMPARE(numPoligoniVR, 0);
        QVERIFY(!poligoniVR);
        QVERIFY(!ordineMaxZ);
        QVERIFY(raccoltaRichiesta);
        // The next run with a good camera starts afresh.
        w.guarda({-300, 50, 120}, {50, 50, 50});
        QVERIFY(collectFacesVR(&w));
        QVERIFY(erroreVR.empty());
        QCOMPARE(numPoligoniVR, 6);
    }
};

TAVEM_TEST(TestProiezioneVR)

} // namespace
} // namespace tst_raccolta_proiezione

#include "tst_raccolta_proiezione.moc"
