// The whole engine on documents, as the vector view's refresh runs it: collection and
// projection, the first visibility phase with the section polygons, the second phase.
// A cube seen from a corner above shows exactly its nine visible edges as outlines,
// each once; a box cut by the near plane leaves one square section; two floors differ
// by their elevations.
#include "RemoveHidden/primafasevr.h"
#include "RemoveHidden/raccoltavr.h"
#include "RemoveHidden/secondafasevr.h"
#include "RemoveHidden/statovr.h"
#include "tests/removehidden/facceprova.h"
#include "tests/removehidden/finestravr.h"
#include "tests/testrunner.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>

namespace tst_motorevr {
namespace {

using namespace removehidden;

constexpr double kLato = 100;
constexpr double kScarto = 1e-6;

struct Segmento2 {
    QPointF a, b;
    double lunghezza() const { return std::hypot(b.x() - a.x(), b.y() - a.y()); }
};

// The engine's whole run, both phases asked.
bool eseguiMotore(MainWindow& w)
{
    richiestaFaseA = true;
    richiestaFaseB = true;
    if (!collectFacesVR(&w))
        return false;
    if (removeHiddenVR(&w) != kEsitoNo)
        return false;
    return mergeCoplanarVR(&w);
}

// The edges of a face list marked as outlines, in drawing coordinates.
QList<Segmento2> contorniDisegnati(const PoligonoVR* lista, int numero)
{
    QList<Segmento2> segmenti;
    for (int i = 0; i < numero; ++i) {
        const PoligonoVR& f = lista[i];
        if (f.cancellato)
            continue;
        for (int c = 0; c < f.numContorni; ++c) {
            const ClipContour& contorno = f.contorni[c];
            for (int k = 0; k < contorno.numVertici; ++k) {
                const ClipVertex& p = contorno.vertici[k];
                const ClipVertex& q = contorno.vertici[(k + 1) % contorno.numVertici];
                if (p.mark == 1)
                    segmenti << Segmento2{{p.x, p.y}, {q.x, q.y}};
            }
        }
    }
    return segmenti;
}

// Where p falls along s (0 … length), and whether it lies on s's line within kScarto.
bool sullaRetta(const Segmento2& s, QPointF p, double& t)
{
    const double l = s.lunghezza();
    const double dx = (s.b.x() - s.a.x()) / l, dy = (s.b.y() - s.a.y()) / l;
    const double rx = p.x() - s.a.x(), ry = p.y() - s.a.y();
    t = rx * dx + ry * dy;
    return std::fabs(rx * dy - ry * dx) < kScarto;
}

// The pieces, collinear ones joined, make up exactly the expected segments, each piece
// once: every piece lies on an expected segment, and the pieces on each expected one
// cover it end to end without overlapping.
QString confrontaSegmenti(const QList<Segmento2>& pezzi, const QList<Segmento2>& attesi)
{
    QList<QList<std::pair<double, double>>> coperture(attesi.size());
    for (const Segmento2& pezzo : pezzi) {
        bool trovato = false;
        for (int e = 0; e < attesi.size() && !trovato; ++e) {
            double t1 = 0, t2 = 0;
            if (sullaRetta(attesi[e], pezzo.a, t1) && sullaRetta(attesi[e], pezzo.b, t2)
                && std::min(t1, t2) > -kScarto && std::max(t1, t2) < attesi[e].lunghezza() + kScarto) {
                coperture[e] << std::make_pair(std::min(t1, t2), std::max(t1, t2));
                trovato = true;
            }
        }
        if (!trovato)
            return QStringLiteral("an outline (%1, %2)–(%3, %4) is no visible edge")
                .arg(pezzo.a.x())
                .arg(pezzo.a.y())
                .arg(pezzo.b.x())
                .arg(pezzo.b.y());
    }
    for (int e = 0; e < attesi.size(); ++e) {
        auto& c = coperture[e];
        std::sort(c.begin(), c.end());
        double fine = 0;
        for (const auto& [da, a] : c) {
            if (std::fabs(da - fine) > kScarto)
                return QStringLiteral("edge %1: %2 at %3").arg(e).arg(da < fine ? "drawn twice" : "a gap").arg(fine);
            fine = a;
        }
        if (std::fabs(fine - attesi[e].lunghezza()) > kScarto)
            return QStringLiteral("edge %1 drawn up to %2 of %3").arg(e).arg(fine).arg(attesi[e].lunghezza());
    }
    return {};
}

// A world point (x, height, plan y) as the engine draws it.
QPointF proiettato(const std::array<double, 3>& p)
{
    double v[4], r[4];
    for (int i = 0; i < 4; ++i)
        v[i] = matriceVista[i][0] * p[0] + matriceVista[i][1] * p[1] + matriceVista[i][2] * p[2] + matriceVista[i][3];
    for (int i = 0; i < 4; ++i)
        r[i] = matriceProiezione[i][0] * v[0] + matriceProiezione[i][1] * v[1] + matriceProiezione[i][2] * v[2]
               + matriceProiezione[i][3] * v[3];
    return prospetticaVR ? QPointF(r[0] / r[3], r[1] / r[3]) : QPointF(v[0], v[1]);
}

class TestMotoreVR : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The 100 cm cube from a corner above: after each phase exactly the nine edges not
    // at the hidden corner are outlines, each once.
    void cuboDaUnAngolo_data()
    {
        QTest::addColumn<int>("proiezione");
        QTest::newRow("perspective") << int(cameraItem::kProspettiva);
        QTest::newRow("axonometric") << int(cameraItem::kAssonometria);
    }
    void cuboDaUnAngolo()
    {
        QFETCH(int, proiezione);
        FinestraVR w;
        w.scatola(w.piano(0), QRectF(0, 0, kLato, kLato), 0, kLato);
        w.guarda({-150, -120, 260}, {50, 50, 50}, proiezione);
        QVERIFY(eseguiMotore(w));

        // Corners (x, height, plan y); the hidden one is below, behind.
        const std::array<double, 3> nascosto = {kLato, 0, kLato};
        QList<Segmento2> visibili;
        for (int i = 0; i < 8; ++i) {
            const std::array<double, 3> p = {i & 1 ? kLato : 0, i & 2 ? kLato : 0, i & 4 ? kLato : 0};
            for (int asse = 0; asse < 3; ++asse) {
                if (p[asse] != 0)
                    continue;
                std::array<double, 3> q = p;
                q[asse] = kLato;
                if (p != nascosto && q != nascosto)
                    visibili << Segmento2{proiettato(p), proiettato(q)};
            }
        }
        QCOMPARE(visibili.size(), 9);
        const QString prima = confrontaSegmenti(contorniDisegnati(poligoniDisegnoVR, numPoligoniDisegnoVR), visibili);
        QVERIFY2(prima.isEmpty(), qPrintable(QStringLiteral("first phase: ") + prima));
        const QString seconda = confrontaSegmenti(contorniDisegnati(poligoniUnitiVR, numPoligoniUnitiVR), visibili);
        QVERIFY2(seconda.isEmpty(), qPrintable(QStringLiteral("second phase: ") + seconda));
    }

    // The near plane through the middle of a box: one section polygon, the square of
    // the cut.
    void sezioneQuadrata()
    {
        FinestraVR w;
        w.scatola(w.piano(0), QRectF(0, 0, kLato, kLato), 0, kLato);
        w.guarda({-60, 50, 50}, {100, 50, 50}, cameraItem::kAssonometria, 110);
        QVERIFY(eseguiMotore(w));
        QCOMPARE(numSezioniVR, 1);
        const PoligonoVR& s = sezioniVR[0];
        QCOMPARE(s.numContorni, 1);
        QList<Punto3> angoli;
        for (const Punto3& p : puntiDi(s, 0))
            angoli << Punto3{std::round(p[0] * 1e6) / 1e6 + 0.0, std::round(p[1] * 1e6) / 1e6 + 0.0, 0};
        std::sort(angoli.begin(), angoli.end());
        QCOMPARE(angoli, (QList<Punto3>{{-50, -50, 0}, {-50, 50, 0}, {50, -50, 0}, {50, 50, 0}}));
    }

    // The same box on two floors, seen level in axonometry: the second floor's drawing
    // is the first one's raised by the difference of elevations.
    void duePiani()
    {
        FinestraVR w;
        w.scatola(w.piano(0), QRectF(0, 0, kLato, kLato), 0, kLato);
        w.scatola(w.piano(300), QRectF(0, 0, kLato, kLato), 0, kLato);
        w.guarda({-500, 50, 150}, {50, 50, 150}, cameraItem::kAssonometria);
        QVERIFY(eseguiMotore(w));
        double minimo[2] = {1e20, 1e20}, massimo[2] = {-1e20, -1e20};
        for (int i = 0; i < numPoligoniUnitiVR; ++i) {
            const PoligonoVR& f = poligoniUnitiVR[i];
            if (f.cancellato)
                continue;
            QVERIFY(f.numPiano == 0 || f.numPiano == 1);
            minimo[f.numPiano] = std::min(minimo[f.numPiano], f.minY);
            massimo[f.numPiano] = std::max(massimo[f.numPiano], f.maxY);
        }
        QVERIFY(std::fabs(minimo[1] - minimo[0] - 300) < kScarto);
        QVERIFY(std::fabs(massimo[1] - massimo[0] - 300) < kScarto);
    }
};

TAVEM_TEST(TestMotoreVR)

} // namespace
} // namespace tst_motorevr

#include "tst_motorevr.moc"
