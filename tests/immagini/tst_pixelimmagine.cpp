// The toolbox's pixel operations behind the picture dialogs: contrast, brightness,
// transparent colours and the print size of a picture.
#include "core/utilitytavem.h"
#include "tests/testrunner.h"

#include <QColor>
#include <QImage>
#include <QTest>

namespace tst_pixelimmagine {
namespace {

// A one-row picture of the given colours, in the given layout.
QImage striscia(const QList<QColor>& colori, QImage::Format formato = QImage::Format_ARGB32)
{
    // The colours are set in ARGB32, which stores each channel and the alpha exactly, and
    // converted only at the end, so that what a layout loses is lost in one step: RGB888 drops the
    // alpha, and the premultiplied layout drops the colour of a fully transparent pixel.
    QImage figura(colori.size(), 1, QImage::Format_ARGB32);
    for (int x = 0; x < colori.size(); ++x)
        figura.setPixelColor(x, 0, colori.at(x));
    return figura.convertToFormat(formato);
}

// Both ends of the range, a fully transparent colour and a partly transparent one. Four pixels
// also make a useful width: a row takes 12 bytes in RGB888, so code reading 4 bytes a pixel would
// need 16 and run past it.
const QList<QColor> kColoriMisti = {QColor(0, 0, 0), QColor(255, 255, 255), QColor(200, 30, 90, 0),
                                    QColor(12, 240, 128, 100)};

class PixelImmagine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each channel goes to (c - 128) x factor + 128, truncated toward zero and bounded;
    // alpha always becomes 255.
    void contrastChannels_data()
    {
        QTest::addColumn<qreal>("fattore");
        QTest::addColumn<QColor>("prima");
        QTest::addColumn<QColor>("dopo");
        QTest::newRow("0 makes grey") << 0.0 << QColor(200, 30, 90, 0) << QColor(128, 128, 128);
        QTest::newRow("0 on black") << 0.0 << QColor(0, 0, 0) << QColor(128, 128, 128);
        QTest::newRow("1 keeps colour, opaque") << 1.0 << QColor(12, 240, 128, 100) << QColor(12, 240, 128);
        // Red is (200 - 128) x 2 + 128 = 272, bounded to 255; green is (10 - 128) x 2 + 128 =
        // -108, bounded to 0; blue stays inside at 132.
        QTest::newRow("2 bounds both ends") << 2.0 << QColor(200, 10, 130) << QColor(255, 0, 132);
        // 129 goes to 129.5 and 127 to 126.5; both lose the fraction, where rounding would give
        // 130 and 127.
        QTest::newRow("1.5 truncates") << 1.5 << QColor(129, 127, 128) << QColor(129, 126, 128);
        // The inversion turns about 128 and not 127.5: 0 gives 256, bounded to 255, while 255
        // gives 1 and not 0.
        QTest::newRow("negative inverts") << -1.0 << QColor(0, 255, 100) << QColor(255, 1, 156);
    }

    void contrastChannels()
    {
        QFETCH(qreal, fattore);
        QFETCH(QColor, prima);
        QFETCH(QColor, dopo);
        QImage figura = striscia({prima});
        utility::adjustContrast(figura, fattore);
        // The expected colours are built without an alpha, which means 255, so this comparison
        // also checks that the pixel came out opaque.
        QCOMPARE(figura.pixelColor(0, 0), dopo);
    }

    // Contrast 0 turns every pixel of any layout into opaque middle grey, and 1 keeps
    // every colour; a picture that is not 32 bits a pixel is read whole, not past its
    // rows, and keeps its size.
    void contrastOnEveryLayout_data()
    {
        QTest::addColumn<QImage::Format>("formato");
        QTest::newRow("ARGB32") << QImage::Format_ARGB32;
        QTest::newRow("RGB32") << QImage::Format_RGB32;
        QTest::newRow("RGB888") << QImage::Format_RGB888;
        QTest::newRow("premultiplied") << QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("grayscale") << QImage::Format_Grayscale8;
    }

    void contrastOnEveryLayout()
    {
        QFETCH(QImage::Format, formato);
        QImage grigia = striscia(kColoriMisti, formato);
        utility::adjustContrast(grigia, 0);
        QCOMPARE(grigia.size(), QSize(kColoriMisti.size(), 1));
        for (int x = 0; x < grigia.width(); ++x)
            QCOMPARE(grigia.pixelColor(x, 0), QColor(128, 128, 128));

        // The reference is the picture after its conversion, not kColoriMisti: greyscale has
        // already lost the hues by then, and the transparent pixel reads as black in the
        // premultiplied layout.
        const QImage originale = striscia(kColoriMisti, formato);
        QImage uguale = originale;
        utility::adjustContrast(uguale, 1);
        for (int x = 0; x < uguale.width(); ++x) {
            const QColor attesa = originale.pixelColor(x, 0);
            // rgb() leaves the alpha out, which is needed because the source may be partly
            // transparent while the result has to be opaque; the alpha gets its own check.
            QCOMPARE(uguale.pixelColor(x, 0).rgb(), attesa.rgb());
            QCOMPARE(uguale.pixelColor(x, 0).alpha(), 255);
        }
    }

    // Three of the operations change the picture in place, so the same null picture is checked
    // after each of them; changeBrightness returns a new picture, and there the result is checked.
    void nullPicturesStayNull()
    {
        QImage vuota;
        utility::adjustContrast(vuota, 2);
        QVERIFY(vuota.isNull());
        QVERIFY(utility::changeBrightness(QImage(), 50).isNull());
        utility::coloraTrasparenzaImmegine(vuota, Qt::red);
        QVERIFY(vuota.isNull());
        utility::setTransparentColor(vuota, Qt::white);
        QVERIFY(vuota.isNull());
    }

    // The lightness moves by the offset and stops at the ends; hue and saturation stay,
    // every pixel comes out opaque, and the source is not touched.
    void brightnessMovesLightness_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QColor>("prima");
        QTest::addColumn<int>("luce");
        // An offset of 300 exceeds the whole 0 to 255 range, so it reaches the end from any
        // starting lightness.
        QTest::newRow("+300 on dark red") << 300 << QColor(100, 20, 20) << 255;
        QTest::newRow("+300 on transparent") << 300 << QColor(10, 200, 90, 0) << 255;
        QTest::newRow("-300 on white") << -300 << QColor(255, 255, 255) << 0;
        // Lightness is the mean of the largest and smallest channel: (100 + 20) / 2 = 60 here, so
        // 110 is expected. The teal below starts from 90 and goes to 50.
        QTest::newRow("+50 on dark red") << 50 << QColor(100, 20, 20) << QColor(100, 20, 20).lightness() + 50;
        QTest::newRow("-40 on teal") << -40 << QColor(20, 160, 150) << QColor(20, 160, 150).lightness() - 40;
        QTest::newRow("0 on half-transparent") << 0 << QColor(90, 60, 200, 120) << QColor(90, 60, 200).lightness();
    }

    void brightnessMovesLightness()
    {
        QFETCH(int, offset);
        QFETCH(QColor, prima);
        QFETCH(int, luce);
        const QImage sorgente = striscia({prima});
        const QImage risultato = utility::changeBrightness(sorgente, offset);
        QCOMPARE(sorgente.pixelColor(0, 0), prima);
        const QColor dopo = risultato.pixelColor(0, 0).toHsl();
        QCOMPARE(dopo.alpha(), 255);
        // The result has gone from HSL to 8-bit RGB and back, and the rounding on the way can
        // shift the lightness by one step; the margins on hue and saturation below serve the same
        // purpose.
        QVERIFY2(qAbs(dopo.lightness() - luce) <= 1, qPrintable(QString::number(dopo.lightness())));
        // Black, white and greys have no hue to compare, so hue and saturation are checked only
        // when the source has a colour and the result is not at either end.
        if (luce > 0 && luce < 255 && prima.toHsl().hslSaturation() > 0) {
            QVERIFY(qAbs(dopo.hslHue() - prima.toHsl().hslHue()) <= 2);
            QVERIFY(qAbs(dopo.hslSaturation() - prima.toHsl().hslSaturation()) <= 3);
        }
    }

    void brightnessOnAnyLayoutKeepsSize()
    {
        const QImage sorgente = striscia(kColoriMisti, QImage::Format_RGB888);
        const QImage risultato = utility::changeBrightness(sorgente, 300);
        QCOMPARE(risultato.size(), sorgente.size());
        for (int x = 0; x < risultato.width(); ++x)
            QCOMPARE(risultato.pixelColor(x, 0), QColor(255, 255, 255));
    }

    // Only fully transparent pixels take the colour, with the colour's own alpha; a
    // picture without alpha channel is left as it was.
    void transparentPixelsTakeTheColour()
    {
        QImage figura = striscia({QColor(1, 2, 3, 0), QColor(10, 20, 30, 1), QColor(40, 50, 60),
                                  QColor(7, 8, 9, 0)},
                                 QImage::Format_ARGB32_Premultiplied);
        // The fill is half transparent to show that its alpha is stored rather than forced to 255.
        // Its channels are 255 or 0, which come back unchanged from the premultiplied layout.
        const QColor riempimento(255, 0, 0, 128);
        utility::coloraTrasparenzaImmegine(figura, riempimento);
        QCOMPARE(figura.pixelColor(0, 0), riempimento);
        // With alpha 1 the premultiplied layout cannot hold 10, 20, 30, so only the alpha of this
        // pixel can be checked.
        QCOMPARE(figura.pixelColor(1, 0).alpha(), 1);
        QCOMPARE(figura.pixelColor(2, 0), QColor(40, 50, 60));
        QCOMPARE(figura.pixelColor(3, 0), riempimento);

        QImage opaca = striscia({QColor(1, 2, 3), QColor(4, 5, 6)}, QImage::Format_RGB32);
        // QImage shares its data until one of the copies is written, so this copy keeps the
        // earlier pixels even if the call were to change the other.
        const QImage prima = opaca;
        utility::coloraTrasparenzaImmegine(opaca, Qt::white);
        QCOMPARE(opaca, prima);
        QCOMPARE(opaca.format(), QImage::Format_RGB32);
    }

    // Only an opaque pixel of exactly the colour becomes transparent; the others keep
    // the alpha they had, and the picture gets an alpha channel.
    void transparentColourIsExact_data()
    {
        QTest::addColumn<QColor>("pixel");
        QTest::addColumn<int>("alfa");
        QTest::newRow("the colour, opaque") << QColor(255, 255, 255) << 0;
        QTest::newRow("the colour, half transparent") << QColor(255, 255, 255, 128) << 128;
        QTest::newRow("one step off") << QColor(255, 254, 255) << 255;
        // Alpha 0 is expected here because the pixel had it already, not because its colour
        // matched.
        QTest::newRow("another colour, transparent") << QColor(3, 4, 5, 0) << 0;
        QTest::newRow("another colour, partial") << QColor(3, 4, 5, 77) << 77;
    }

    void transparentColourIsExact()
    {
        QFETCH(QColor, pixel);
        QFETCH(int, alfa);
        QImage figura = striscia({pixel});
        utility::setTransparentColor(figura, QColor(255, 255, 255));
        QCOMPARE(figura.pixelColor(0, 0).alpha(), alfa);
    }

    void transparentColourGivesAnAlphaChannel()
    {
        // RGB888 has nowhere to store transparency, so the call has to change the layout of the
        // picture it is given; the black pixel must come through that as opaque black.
        QImage figura = striscia({QColor(255, 255, 255), QColor(0, 0, 0)}, QImage::Format_RGB888);
        utility::setTransparentColor(figura, Qt::white);
        QVERIFY(figura.hasAlphaChannel());
        QCOMPARE(figura.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(figura.pixelColor(1, 0), QColor(0, 0, 0));
    }

    // Centimetres of the model to pixels of a print: / scale x dpi / 2.54, unrounded.
    void printSizeInPixels_data()
    {
        QTest::addColumn<qreal>("risoluzione");
        QTest::addColumn<qreal>("scala");
        QTest::addColumn<qreal>("larghezza");
        QTest::addColumn<qreal>("altezza");
        QTest::addColumn<qreal>("pixelL");
        QTest::addColumn<qreal>("pixelA");
        // 1000 cm at 1:100 is 10 cm on paper, and 254 dpi is 100 pixels a centimetre, which gives
        // 1000 pixels.
        QTest::newRow("1:100 at 254 dpi") << 254.0 << 100.0 << 1000.0 << 500.0 << 1000.0 << 500.0;
        QTest::newRow("1:1 at 72 dpi") << 72.0 << 1.0 << 2.54 << 1.27 << 72.0 << 36.0;
        // 10 / 3 x 100 / 2.54 is 1000 / 7.62, about 131.23: the fraction has to be kept.
        QTest::newRow("unrounded") << 100.0 << 3.0 << 10.0 << 1.0 << 1000.0 / 7.62 << 100.0 / 7.62;
        QTest::newRow("scale 0 gives no size") << 300.0 << 0.0 << 10.0 << 10.0 << 0.0 << 0.0;
    }

    void printSizeInPixels()
    {
        QFETCH(qreal, risoluzione);
        QFETCH(qreal, scala);
        QFETCH(qreal, larghezza);
        QFETCH(qreal, altezza);
        QFETCH(qreal, pixelL);
        QFETCH(qreal, pixelA);
        qreal w = larghezza;
        qreal h = altezza;
        // The height goes before the width, and both are replaced by the result. They have the
        // same type, so swapping them would still compile; the rows with different sides would
        // catch it.
        utility::calculateDimImage(risoluzione, scala, h, w);
        // qFuzzyCompare works with a relative margin, which is useless against 0; adding 1 to both
        // sides makes the scale 0 row comparable.
        QVERIFY(qFuzzyCompare(1 + w, 1 + pixelL));
        QVERIFY(qFuzzyCompare(1 + h, 1 + pixelA));
    }
};

TAVEM_TEST(PixelImmagine)

} // namespace
} // namespace tst_pixelimmagine

#include "tst_pixelimmagine.moc"
