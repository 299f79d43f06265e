/*
 * Picks black or white text from the swatch's brightness, then paints a translucent box of the
 * opposite shade and the text over it, both centred on the swatch.
 */
#include "styles/etichettacontrastata.h"

#include "core/globaliunit.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {
// The three weights add up to 1, which keeps the brightness within 0 to 1.
constexpr qreal kPesoRosso = 0.299;
constexpr qreal kPesoVerde = 0.587;
constexpr qreal kPesoBlu = 0.114;
constexpr qreal kSogliaScuro = 0.5;
constexpr int kAlfaBox = 180;
constexpr qreal kBordoOrizzontale = 4;
constexpr qreal kBordoVerticale = 2;
} // namespace

namespace etichettacontrastata {

qreal luminanza(const QColor& colore)
{
    return kPesoRosso * colore.redF() + kPesoVerde * colore.greenF() + kPesoBlu * colore.blueF();
}

void disegna(QPainter& painter, const QRectF& campione, const QString& testo, const QColor& sfondo)
{
    if (testo.isEmpty())
        return;
    // Pure red gives 0.299 and gets white text; pure green gives 0.587 and gets black.
    const bool scuro = luminanza(sfondo) < kSogliaScuro;
    const QColor colTesto = scuro ? QColor(Qt::white) : QColor(Qt::black);
    const QColor colBox = scuro ? QColor(0, 0, 0, kAlfaBox) : QColor(255, 255, 255, kAlfaBox);
    // The metrics place this rectangle relative to the text's baseline, so only its size is of use
    // until it is moved to the centre.
    QRectF box = QFontMetricsF(painter.font()).boundingRect(testo);
    box.moveCenter(campione.center());
    box.adjust(-kBordoOrizzontale, -kBordoVerticale, kBordoOrizzontale, kBordoVerticale);
    painter.fillRect(box, colBox);
    painter.setPen(colTesto);
    painter.drawText(campione, Qt::AlignCenter, testo);
}

} // namespace etichettacontrastata
