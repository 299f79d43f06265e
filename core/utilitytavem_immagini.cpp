// The toolbox's image helpers.
#include "core/utilitytavem.h"

#include "core/globaliunit.h"

#include <QBitmap>
#include <QImage>
#include <QPixmap>

namespace {
// Side of the cell of a bitmap fill pattern.
constexpr int kLatoMotivo = 8;
// What the unset points of a coloured pattern hold: fully transparent white.
constexpr QRgb kPuntoVuoto = 0x00FFFFFF;
}

QPixmap utility::bitMap2pixMap(const QBitmap& bitmap, QColor color)
{
    const QImage sorgente = bitmap.toImage();
    QImage risultato(kLatoMotivo, kLatoMotivo, QImage::Format_ARGB32);
    risultato.fill(kPuntoVuoto);
    const QRgb pieno = color.rgba();
    const int larghezza = qMin(kLatoMotivo, sorgente.width());
    const int altezza = qMin(kLatoMotivo, sorgente.height());
    for (int y = 0; y < altezza; ++y) {
        for (int x = 0; x < larghezza; ++x) {
            if (qRed(sorgente.pixel(x, y)) == 0)
                risultato.setPixel(x, y, pieno);
        }
    }
    return QPixmap::fromImage(risultato);
}

bool utility::creaTrasparenzaImmegine(QImage& immagine, QColor coloreTrasparente, int tolleranza)
{
    if (immagine.isNull())
        return false;
    const int rosso = coloreTrasparente.red();
    const int verde = coloreTrasparente.green();
    const int blu = coloreTrasparente.blue();
    const auto vicino = [tolleranza](int a, int b) { return qAbs(a - b) <= tolleranza; };
    // Worked on a 32-bit copy, so that every source format reads and writes the same way;
    // the picture is replaced only when a pixel matched.
    QImage argb = immagine.convertToFormat(QImage::Format_ARGB32);
    bool cambiata = false;
    for (int y = 0; y < argb.height(); ++y) {
        auto* riga = reinterpret_cast<QRgb*>(argb.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = riga[x];
            if (vicino(qRed(p), rosso) && vicino(qGreen(p), verde) && vicino(qBlue(p), blu)) {
                riga[x] = qRgba(qRed(p), qGreen(p), qBlue(p), 0);
                cambiata = true;
            }
        }
    }
    if (cambiata)
        immagine = argb;
    return cambiata;
}
