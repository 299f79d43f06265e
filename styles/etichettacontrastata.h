// A label drawn centred on a swatch, on a translucent box that keeps it readable on any
// colour: white on dark swatches, black on light ones.
#ifndef ETICHETTACONTRASTATA_H
#define ETICHETTACONTRASTATA_H

#include <QColor>
#include <QRectF>
#include <QString>

#include "core/globaliunit.h"

class QPainter;

namespace etichettacontrastata {

// The perceived brightness of `colore`, 0 (black) to 1 (white).
qreal luminanza(const QColor& colore);
// Draws `testo` centred in `campione`, whose colour is `sfondo`; nothing for an empty text.
void disegna(QPainter& painter, const QRectF& campione, const QString& testo, const QColor& sfondo);

} // namespace etichettacontrastata

#endif // ETICHETTACONTRASTATA_H
