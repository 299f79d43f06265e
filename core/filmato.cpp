/*
 * Works out folders, frame names, frame sizes, camera positions and encoder arguments for a walk
 * video, with no state of its own. The frame count and the path fraction go together: frame i
 * stands at i steps, and the fraction holds at 1 once that passes the end. The frame names and the
 * encoder's input pattern must agree.
 */
#include "core/filmato.h"

#include <QDir>
#include <QStandardPaths>
#include <QtMath>

#include <array>
#include <cmath>

namespace {

// The position in this table is the format index, so reordering it changes what an index means.
const std::array<QSize, 6> kFormati = {QSize(954, 480),   QSize(1280, 720),  QSize(1920, 1080),
                                       QSize(2560, 1440), QSize(3840, 2160), QSize(7680, 4320)};
const QSize kFormatoRiserva(1920, 1080);
// A walked distance this close to the end (relative) counts as the end: the frames must
// not depend on how the steps add up.
constexpr qreal kTolleranzaFine = 1e-9;

} // namespace

QString filmato::cartellaFilmati()
{
    const QStringList cartelle = QStandardPaths::standardLocations(QStandardPaths::MoviesLocation);
    return cartelle.isEmpty() ? QDir::homePath() : cartelle.first();
}

QString filmato::cartellaFotogrammi()
{
    return cartellaFilmati() + QStringLiteral("/movieTavem");
}

QString filmato::nomeFotogramma(const QString& cartella, int numero)
{
    return cartella + QStringLiteral("/frame_") + QString::number(numero) + QStringLiteral(".png");
}

QSize filmato::dimensioneFotogramma(int formato, bool verticale)
{
    const QSize dimensione = formato >= 0 && formato < int(kFormati.size()) ? kFormati[size_t(formato)] : kFormatoRiserva;
    return verticale ? dimensione.transposed() : dimensione;
}

// A length of 100 at step 25 gives 4 steps and 5 frames, 0 to 100. A length of 110 gives 4.4 steps
// and 6 frames, the last at 125.
int filmato::numeroFotogrammi(qreal lunghezza, qreal passo)
{
    // Written as negations so that NaN is refused too.
    if (!(passo > 0) || !(lunghezza > 0) || !qIsFinite(lunghezza / passo))
        return 0;
    // Frame i is taken when frame i - 1 stood short of the end.
    const qreal passi = lunghezza / passo;
    const qreal interi = std::floor(passi);
    // Rounding either way gives the same count: 4.0000000001 steps count as the end, 4 + 1, and
    // 3.9999999999 gives 3 + 2.
    const bool allaFine = passi - interi <= kTolleranzaFine * qMax<qreal>(1, passi);
    return int(interi) + (allaFine ? 1 : 2);
}

qreal filmato::frazioneSulPercorso(qreal distanza, qreal lunghezza)
{
    // Avoids dividing by zero on an empty path.
    if (!(lunghezza > 0))
        return 0;
    return qBound<qreal>(0, distanza / lunghezza, 1);
}

// Step 0 lies at 90 degrees, that is (0, distanza) from the point; step 15 at 180 degrees,
// (-distanza, 0).
QPointF filmato::occhioGiro(const QPointF& osservato, qreal distanza, int passo)
{
    const qreal angolo = qDegreesToRadians(kPassoGiroGradi * passo + kInizioGiroGradi);
    return osservato + distanza * QPointF(qCos(angolo), qSin(angolo));
}

QStringList filmato::argomentiVideo(const QString& cartella, const QString& fileVideo, int fotogrammiAlSecondo)
{
    // The %d is left for the encoder to fill with the numbers that nomeFotogramma writes.
    return {QStringLiteral("-framerate"), QString::number(fotogrammiAlSecondo), QStringLiteral("-i"),
            QStringLiteral("%1/frame_%d.png").arg(cartella), QStringLiteral("-c:v"), QStringLiteral("libx264"),
            QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-y"), fileVideo};
}
