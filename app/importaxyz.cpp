/*
 * Turns text lines into survey points. leggi hands each line to leggiRiga and keeps what it
 * yields, so a header or a malformed line is skipped without ending the reading.
 */
#include "app/importaxyz.h"

#include "app/formatoxyz.h"
#include "core/formatter.h"

#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace importaXYZ {

namespace {
constexpr int kCampiMinimi = 2;
}

std::optional<PuntoXYZ> leggiRiga(const QString& riga, const tFormatoXYZ& formato, qreal fattore)
{
    // Empty parts are kept so that fields hold their column: with a semicolon as separator, 10;;5
    // gives three fields and the 5 stays at index 2.
    const QStringList campi = riga.split(formato.separatore, Qt::KeepEmptyParts);
    if (campi.size() < kCampiMinimi)
        return std::nullopt;
    // The file's numbers are in the unit the format names, not in the drawing's: they are
    // read as plain numbers (or arithmetic) and scaled by `fattore` alone.
    static const MyFormatter numeri;
    qreal coordinate[kCampoIgnorato] = {0, 0, 0};
    const int usati = std::min<int>(int(campi.size()), kCampiXYZ);
    for (int i = 0; i < usati; ++i) {
        const int significato = formato.indexCampi[i];
        // The meaning is used as an index into coordinate, so others are skipped before parsing,
        // and text in an ignored field cannot reject the line.
        if (significato < kCampoX || significato > kCampoZ)
            continue;
        qreal valore = 0;
        if (!numeri.stringToReal(campi.at(i).trimmed(), valore, false))
            return std::nullopt;
        valore *= fattore;
        // A finite number can overflow when multiplied, so the test comes after the scaling.
        if (!std::isfinite(valore))
            return std::nullopt;
        coordinate[significato] = valore;
    }
    return PuntoXYZ{QPointF(coordinate[kCampoX], coordinate[kCampoY]), coordinate[kCampoZ]};
}

QList<PuntoXYZ> leggi(QTextStream& testo, const tFormatoXYZ& formato, qreal fattore)
{
    QList<PuntoXYZ> punti;
    QString riga;
    while (testo.readLineInto(&riga)) {
        if (const auto punto = leggiRiga(riga, formato, fattore))
            punti.append(*punto);
    }
    return punti;
}

} // namespace importaXYZ
