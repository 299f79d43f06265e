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
#include "tests/removehidden/spigolivr.h"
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

        const QList<Segmento2> visibili = spigoliVisibiliCubo(kLato);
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
