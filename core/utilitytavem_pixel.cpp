// The toolbox's pixel operations: contrast, brightness and transparent colours.
#include "core/utilitytavem.h"

#include "core/globaliunit.h"

#include <QColor>
#include <QImage>

namespace {
// Middle grey, the pivot of the contrast.
constexpr int kGrigioMedio = 128;
constexpr int kCanaleMassimo = 255;

// The pixel operations walk 32-bit words: any other layout is turned into ARGB32 first.
void portaA32Bit(QImage& immagine)
{
    const QImage::Format formato = immagine.format();
    if (formato != QImage::Format_RGB32 && formato != QImage::Format_ARGB32)
        immagine = immagine.convertToFormat(QImage::Format_ARGB32);
}

int canaleContrastato(int canale, qreal fattore)
{
    // Truncated toward zero, as an integer conversion does, then bounded.
    const qreal valore = (canale - kGrigioMedio) * fattore + kGrigioMedio;
    if (!(valore > 0))  // NaN included
        return 0;
    if (valore >= kCanaleMassimo)
        return kCanaleMassimo;
    return static_cast<int>(valore);
}
}

void utility::adjustContrast(QImage& image, qreal contrastFactor)
{
    if (image.isNull())
        return;
    portaA32Bit(image);
    for (int y = 0; y < image.height(); ++y) {
        auto* riga = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = riga[x];
            riga[x] = qRgba(canaleContrastato(qRed(p), contrastFactor),
                            canaleContrastato(qGreen(p), contrastFactor),
                            canaleContrastato(qBlue(p), contrastFactor), kCanaleMassimo);
        }
    }
}

QImage utility::changeBrightness(const QImage& image, int brightnessOffset)
{
    if (image.isNull())
        return QImage();
    QImage risultato = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < risultato.height(); ++y) {
        auto* riga = reinterpret_cast<QRgb*>(risultato.scanLine(y));
        for (int x = 0; x < risultato.width(); ++x) {
            const QColor hsl = QColor(riga[x]).toHsl();
            const int luce = qBound(0, hsl.lightness() + brightnessOffset, kCanaleMassimo);
            riga[x] = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), luce).rgb();
        }
    }
    return risultato;
}

void utility::coloraTrasparenzaImmegine(QImage& immagine, QColor coloreTrasparente)
{
    if (immagine.isNull() || !immagine.hasAlphaChannel())
        return;
    // Worked on a straight-alpha copy: a premultiplied word would take the colour
    // darkened by its own alpha.
    QImage argb = immagine.convertToFormat(QImage::Format_ARGB32);
    const QRgb colore = coloreTrasparente.rgba();
    bool cambiata = false;
    for (int y = 0; y < argb.height(); ++y) {
        auto* riga = reinterpret_cast<QRgb*>(argb.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(riga[x]) == 0) {
                riga[x] = colore;
                cambiata = true;
            }
        }
    }
    if (cambiata)
        immagine = argb;
}

void utility::setTransparentColor(QImage& image, QColor color)
{
    if (image.isNull())
        return;
    // Only an opaque pixel of the colour matches, as a mask made from the colour would
    // find it; the mask's transparent points then take the alpha to 0.
    image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb cercato = qRgb(color.red(), color.green(), color.blue());
    for (int y = 0; y < image.height(); ++y) {
        auto* riga = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (riga[x] == cercato)
                riga[x] = cercato & RGB_MASK;
        }
    }
}

void utility::calculateDimImage(qreal res, qreal scale, qreal& h, qreal& w)
{
    if (scale == 0) {
        h = 0;
        w = 0;
        return;
    }
    w = w / scale * res / kCmPerPollice;
    h = h / scale * res / kCmPerPollice;
}
