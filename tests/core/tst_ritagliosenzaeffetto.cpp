// A clip left out because it would cut nothing: it must truly cut nothing (the pixels
// painted with and without it are the same), and it must be left out where a turned text
// covers a whole tile, the case it is for.
#include "core/ritagliosenzaeffetto.h"
#include "tests/testrunner.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTransform>

#include <functional>

using Impostazione = std::function<void(QPainter&)>;
// Lets a std::function travel through a test column and QFETCH. The macro must stand at global
// scope, hence its place ahead of the namespaces.
Q_DECLARE_METATYPE(Impostazione)

namespace tst_ritagliosenzaeffetto {
namespace {

// Side in logical units; at a pixel ratio of 2 the image has 128 pixels a side but is still
// painted as 64 units.
constexpr int kLato = 64;

QImage dipinto(qreal rapportoPixel, const Impostazione& imposta, const QRectF& area, bool ritaglia)
{
    QImage immagine(QSize(kLato, kLato) * rapportoPixel, QImage::Format_ARGB32_Premultiplied);
    immagine.setDevicePixelRatio(rapportoPixel);
    // A new QImage holds undefined pixels, so without the fill two equal paintings could compare
    // as different.
    immagine.fill(Qt::white);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    // Runs before the clip because the area is given in the coordinates this setup leaves behind.
    // The intersecting clip then narrows one the setup may have made and does not replace it.
    imposta(p);
    if (ritaglia)
        p.setClipRect(area, Qt::IntersectClip);
    // Far more than the area, so that any cut shows.
    p.fillRect(area.adjusted(-1000, -1000, 1000, 1000), Qt::darkBlue);
    return immagine;
}

class TestRitaglioSenzaEffetto : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aClipLeftOutCutsNothing_data()
    {
        QTest::addColumn<qreal>("rapportoPixel");
        QTest::addColumn<Impostazione>("imposta");
        QTest::addColumn<QRectF>("area");
        QTest::addColumn<bool>("senzaEffetto");
        const Impostazione nulla = [](QPainter&) {};
        const Impostazione girato = [](QPainter& p) {
            p.translate(kLato / 2.0, kLato / 2.0);
            p.rotate(30);
        };
        const Impostazione ingrandito = [](QPainter& p) { p.scale(4, 4); };
        const Impostazione ritagliato = [](QPainter& p) { p.setClipRect(QRectF(0, 0, kLato / 2.0, kLato)); };
        const Impostazione finestra = [](QPainter& p) { p.setWindow(0, 0, kLato * 2, kLato * 2); };
        // Reaches from -64 to 128 on both axes. Turned about the image's centre it still covers
        // the corners, which lie about 45 units away.
        const QRectF tutto(-kLato, -kLato, 3 * kLato, 3 * kLato);
        QTest::newRow("the whole image, untouched") << 1.0 << nulla << QRectF(0, 0, kLato, kLato) << true;
        QTest::newRow("more than the image") << 1.0 << nulla << tutto << true;
        QTest::newRow("half the image") << 1.0 << nulla << QRectF(0, 0, kLato / 2.0, kLato) << false;
        QTest::newRow("turned, over the image") << 1.0 << girato << tutto << true;
        // Half a side is 32 units, short of the corners at 45, so the turned square cuts them off.
        QTest::newRow("turned, the image's size") << 1.0 << girato << QRectF(-kLato / 2.0, -kLato / 2.0, kLato, kLato) << false;
        QTest::newRow("turned, at two pixels a unit")
            << 2.0 << girato << QRectF(-4 * kLato, -4 * kLato, 8 * kLato, 8 * kLato) << true;
        QTest::newRow("turned, a corner") << 2.0 << girato << QRectF(0, 0, kLato, kLato) << false;
        QTest::newRow("grown") << 1.0 << ingrandito << QRectF(0, 0, kLato / 4.0, kLato / 4.0) << true;
        // 15 units × 4 = 60 pixels, leaving a strip of 4 uncovered; the row above reaches exactly
        // 64.
        QTest::newRow("grown, short of the edge") << 1.0 << ingrandito << QRectF(0, 0, kLato / 4.0 - 1, kLato / 4.0) << false;
        // This row and the next expect false although the area is ample: with a clip or a window
        // already in place the clip is simply kept.
        QTest::newRow("a clip already set") << 1.0 << ritagliato << tutto << false;
        QTest::newRow("a window of its own") << 1.0 << finestra << tutto << false;
        QTest::newRow("no area") << 1.0 << nulla << QRectF() << false;
    }
    void aClipLeftOutCutsNothing()
    {
        QFETCH(qreal, rapportoPixel);
        QFETCH(Impostazione, imposta);
        QFETCH(QRectF, area);
        QFETCH(bool, senzaEffetto);
        QImage immagine(QSize(kLato, kLato) * rapportoPixel, QImage::Format_ARGB32_Premultiplied);
        immagine.setDevicePixelRatio(rapportoPixel);
        {
            // The block ends the painter before the image it paints on goes away. Nothing is drawn
            // here, the painter is only questioned.
            QPainter p(&immagine);
            imposta(p);
            QCOMPARE(ritaglioSenzaEffetto(p, area), senzaEffetto);
        }
        // Only a true answer promises equal pixels. A false one means the clip is set, which is
        // correct even when it cuts nothing.
        if (senzaEffetto)
            QVERIFY(dipinto(rapportoPixel, imposta, area, true) == dipinto(rapportoPixel, imposta, area, false));
    }
};

TAVEM_TEST(TestRitaglioSenzaEffetto)

} // namespace
} // namespace tst_ritagliosenzaeffetto

#include "tst_ritagliosenzaeffetto.moc"
