// Long blended lines are drawn inside a clip the size of the device: what is drawn must be
// pixel for pixel what the plain line gives, and the clip must be set only where it helps.
#include "elements/ctiposegrec.h"
#include "scene/ritagliodispositivo.h"
#include "tests/scene/disegnoprova.h"
#include "tests/testrunner.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QStyleOptionGraphicsItem>
#include <QTest>

#include <cmath>

namespace tst_ritagliodispositivo {
namespace {

// Paints the same lines with and without the device clip and compares the images exactly, then
// checks when the clip is chosen at all. lineaLenta decides from the painter's state, the pen and
// the line; ritagliaAlDispositivo then sets the clip, between a save and a restore. That order
// matters, because a painter that already has a clip gets the answer no. The last tests cover a
// painter that records instead of painting, and a real segment that draws itself.
constexpr int kLato = 400;
constexpr int kLinee = 60;

// A new QImage has undefined contents, so the fill is needed for two images to be comparable pixel
// by pixel.
QImage bianca()
{
    QImage immagine(kLato, kLato, QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Qt::white);
    return immagine;
}

// A fan of lines of every slope and length, some leaving the image.
QLineF lineaDelVentaglio(int i, qreal scala)
{
    // Steps of 0.41 radians take the 60 lines almost four times round the circle, so the slopes
    // hardly repeat.
    const qreal angolo = i * 0.41;
    // Lengths cycle through 30, 120, 210, 300 and 390 device pixels. Dividing by the scale below
    // cancels the painter's own: at 0.37, 120 pixels become about 324 drawing units.
    const qreal lunghezza = 30 + (i % 5) * 90;
    // Starts run from 20 pixels before the image to 19 past its far edge, so the clip border is
    // really crossed. The 0.3 and 0.7 keep them off whole pixels at scale 1.
    const QPointF inizio(((i * 37) % (kLato + 40) - 20) / scala + 0.3, ((i * 53) % (kLato + 40) - 20) / scala + 0.7);
    return QLineF(inizio, inizio + QPointF(std::cos(angolo), std::sin(angolo)) * lunghezza / scala);
}

class TestRitaglioDispositivo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stessiPixel_data()
    {
        QTest::addColumn<qreal>("opacita");
        QTest::addColumn<int>("alfa");
        QTest::addColumn<bool>("antialias");
        QTest::addColumn<qreal>("spessore");
        QTest::addColumn<bool>("tratteggio");
        QTest::addColumn<qreal>("scala");
        QTest::addColumn<bool>("cosmetica");
        QTest::newRow("faded floor") << 0.2 << 255 << false << 1.0 << false << 1.0 << true;
        QTest::newRow("faded, zero width, zoomed out") << 0.2 << 255 << false << 0.0 << false << 0.37 << true;
        QTest::newRow("translucent colour, dashed") << 1.0 << 120 << false << 1.0 << true << 1.0 << true;
        QTest::newRow("antialiased, opaque") << 1.0 << 255 << true << 1.0 << false << 2.5 << true;
        QTest::newRow("antialiased, faded, dashed") << 0.2 << 255 << true << 0.0 << true << 0.37 << true;
        // A plan's pens have a width in drawing units: zoomed out, below a pixel.
        QTest::newRow("faded, drawing-unit pen, zoomed out") << 0.2 << 255 << false << 2.0 << false << 0.37 << false;
        // At scale 0.5 this pen is half a pixel wide, since a pen that is not cosmetic scales with
        // the drawing.
        QTest::newRow("faded, drawing-unit pen, dashed") << 0.2 << 255 << false << 1.0 << true << 0.5 << false;
    }
    void stessiPixel()
    {
        QFETCH(qreal, opacita);
        QFETCH(int, alfa);
        QFETCH(bool, antialias);
        QFETCH(qreal, spessore);
        QFETCH(bool, tratteggio);
        QFETCH(qreal, scala);
        QFETCH(bool, cosmetica);
        QPen penna(QColor(10, 20, 200, alfa));
        penna.setWidthF(spessore);
        penna.setCosmetic(cosmetica);
        if (tratteggio)
            penna.setDashPattern({4, 3});
        QImage semplice = bianca();
        QImage ritagliata = bianca();
        int ritagliate = 0;
        // Both passes set up the painter identically; only the second may take the clipped branch.
        for (QImage* immagine : {&semplice, &ritagliata}) {
            // Lives for one pass, so it has finished with its image before the two are compared.
            QPainter painter(immagine);
            painter.setRenderHint(QPainter::Antialiasing, antialias);
            painter.scale(scala, scala);
            painter.setOpacity(opacita);
            painter.setPen(penna);
            for (int i = 0; i < kLinee; ++i) {
                const QLineF linea = lineaDelVentaglio(i, scala);
                if (immagine == &ritagliata && ritaglioDispositivo::lineaLenta(painter, penna, linea)) {
                    ++ritagliate;
                    // The restore takes the clip off again. Without it the next line would find
                    // the painter already clipped, lineaLenta would answer no, and only the first
                    // slow line would be tested.
                    painter.save();
                    ritaglioDispositivo::ritagliaAlDispositivo(painter);
                    QVERIFY(painter.hasClipping());
                    painter.drawLine(linea);
                    painter.restore();
                } else {
                    painter.drawLine(linea);
                }
            }
        }
        // Guards against an empty success: if lineaLenta always answered no, the images would
        // match without any clip being tried. More than 30 of the 60 lines must have gone through
        // it.
        QVERIFY(ritagliate > kLinee / 2);
        QCOMPARE(ritagliata, semplice);
    }

    // Rows mostly change one condition at a time from a long faded line, so a failing row points
    // at the rule that broke. The line drawn is about 1.05 times lunghezza, as it also drops by a
    // third of it.
    void soloDoveServe_data()
    {
        QTest::addColumn<qreal>("opacita");
        QTest::addColumn<bool>("antialias");
        QTest::addColumn<qreal>("spessore");
        QTest::addColumn<qreal>("lunghezza");
        QTest::addColumn<bool>("giaRitagliato");
        QTest::addColumn<bool>("lenta");
        QTest::addColumn<bool>("cosmetica");
        QTest::addColumn<qreal>("scala");
        QTest::newRow("long faded line") << 0.2 << false << 1.0 << 300.0 << false << true << true << 1.0;
        QTest::newRow("long antialiased line") << 1.0 << true << 0.0 << 300.0 << false << true << true << 1.0;
        QTest::newRow("short faded line") << 0.2 << false << 1.0 << 40.0 << false << false << true << 1.0;
        // The same length that is too short when aliased is enough when antialiased, so the two
        // cases have different limits; the next row, at 20, falls below the antialiased one as
        // well.
        QTest::newRow("antialiased line as short") << 0.2 << true << 1.0 << 40.0 << false << true << true << 1.0;
        QTest::newRow("short antialiased line") << 0.2 << true << 1.0 << 20.0 << false << false << true << 1.0;
        // Neither faded nor antialiased, so nothing is blended and length alone does not call for
        // the clip.
        QTest::newRow("opaque aliased line") << 1.0 << false << 1.0 << 300.0 << false << false << true << 1.0;
        QTest::newRow("wide pen") << 0.2 << false << 3.0 << 300.0 << false << false << true << 1.0;
        QTest::newRow("already clipped") << 0.2 << false << 1.0 << 300.0 << true << false << true << 1.0;
        // Width counts in device pixels: 4 × 0.25 is 1 pixel and still qualifies, while 4 × 0.5 in
        // the next row is 2 and does not.
        QTest::newRow("drawing-unit pen below a pixel") << 0.2 << false << 4.0 << 1000.0 << false << true << false << 0.25;
        QTest::newRow("drawing-unit pen above a pixel") << 0.2 << false << 4.0 << 1000.0 << false << false << false << 0.5;
        // Antialiased, it would not keep its pixels under a clip.
        QTest::newRow("antialiased drawing-unit pen") << 1.0 << true << 4.0 << 1000.0 << false << false << false << 0.25;
    }
    void soloDoveServe()
    {
        QFETCH(qreal, opacita);
        QFETCH(bool, antialias);
        QFETCH(qreal, spessore);
        QFETCH(qreal, lunghezza);
        QFETCH(bool, giaRitagliato);
        QFETCH(bool, lenta);
        QFETCH(bool, cosmetica);
        QFETCH(qreal, scala);
        QImage immagine = bianca();
        QPainter painter(&immagine);
        painter.setRenderHint(QPainter::Antialiasing, antialias);
        painter.setOpacity(opacita);
        // Set before the scale, so the rectangle is in device pixels.
        if (giaRitagliato)
            painter.setClipRect(QRect(10, 10, 200, 200));
        painter.scale(scala, scala);
        QPen penna(Qt::black);
        penna.setWidthF(spessore);
        penna.setCosmetic(cosmetica);
        // The pen is never set on the painter here, so its width and cosmetic flag can only reach
        // the decision through the argument.
        QCOMPARE(ritaglioDispositivo::lineaLenta(painter, penna, QLineF(5, 5, 5 + lunghezza, 5 + lunghezza / 3)), lenta);
    }

    // A recording would store a clip with every line: it never gets one.
    void registrazioneSenzaRitaglio()
    {
        QPicture registrazione;
        QPainter painter(&registrazione);
        painter.setOpacity(0.2);
        const QPen penna(Qt::black, 0);
        QVERIFY(!ritaglioDispositivo::lineaLenta(painter, penna, QLineF(0, 0, 500, 0)));
        // Called in spite of the answer above: the function must itself decline to clip a
        // recording, not rely on its caller having asked first.
        ritaglioDispositivo::ritagliaAlDispositivo(painter);
        QVERIFY(!painter.hasClipping());
    }

    // A segment of a faded floor paints the plain line's pixels and leaves the painter
    // as it found it, clip included.
    void segmentoAttenuato()
    {
        FinestraDisegno win;
        auto* segmento = new CTipoSegRec(QLineF(10, 20, 380, 300), win.piano, &win);
        QImage attesa = bianca();
        {
            // The inner block ends this painter, and so completes the expected image, before the
            // comparison.
            QPainter painter(&attesa);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setOpacity(0.2);
            painter.setPen(segmento->pen());
            painter.drawLine(segmento->line());
        }
        QImage dipinta = bianca();
        QPainter painter(&dipinta);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(0.2);
        // A pen put there only to be found again: if paint left its own pen on the painter, the
        // comparison below would show it.
        const QPen prima(Qt::green);
        painter.setPen(prima);
        QStyleOptionGraphicsItem opzione;
        segmento->paint(&painter, &opzione, nullptr);
        // Clip and pen are checked while the painter is still active, as ending it discards its
        // state.
        QVERIFY(!painter.hasClipping());
        QCOMPARE(painter.pen(), prima);
        // This painter would otherwise stay open on the image until the function returns, so it is
        // ended before the pixels are read.
        painter.end();
        QCOMPARE(dipinta, attesa);
    }
};

} // namespace

TAVEM_TEST(TestRitaglioDispositivo)

} // namespace tst_ritagliodispositivo

#include "tst_ritagliodispositivo.moc"
