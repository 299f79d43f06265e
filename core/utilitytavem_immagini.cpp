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
