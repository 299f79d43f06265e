#include "elements/altezzatesto.h"

#include <QFontMetricsF>
#include <QStringView>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Half the height at which the layout stops ending.
constexpr qreal kAltezzaMassima = 1 << 22;
// A line's height over its font's pixel size, with room for the tallest families.
constexpr qreal kInterlinea = 1.5;
// Points to pixels at the layout's usual resolution.
constexpr qreal kPixelPerPunto = 96.0 / 72.0;
// How much larger the copy of a font is on which its capitals are measured.
constexpr qreal kIngrandimentoMaiuscole = 20;
// Capital height over the ascent, for a font whose tables give neither it nor a capital.
constexpr qreal kMaiuscoleSuAscesa = 0.75;

qreal pixel(const QFont& carattere)
{
    if (carattere.pixelSize() > 0)
        return carattere.pixelSize();
    if (carattere.pointSizeF() > 0 || std::isnan(carattere.pointSizeF()))
        return carattere.pointSizeF() * kPixelPerPunto;
    return QFont().pointSizeF() * kPixelPerPunto;
}

struct DimensioniStili {
    qreal massima = 0;
    qreal minima = std::numeric_limits<qreal>::infinity();
};

// The largest and smallest "font-size:" the HTML's styles name, in pixels (0 and infinity
// with none): points and pixels as they are, other units as multiples of `base`.
DimensioniStili dimensioniStili(const QString& html, qreal base)
{
    static const QLatin1String kChiave("font-size:");
    const QStringView testo(html);
    DimensioniStili dimensioni;
    for (qsizetype i = testo.indexOf(kChiave, 0, Qt::CaseInsensitive); i >= 0;
         i = testo.indexOf(kChiave, i + 1, Qt::CaseInsensitive)) {
        qsizetype inizio = i + kChiave.size();
        while (inizio < testo.size() && testo.at(inizio).isSpace())
            ++inizio;
        qsizetype fine = inizio;
        while (fine < testo.size() && (testo.at(fine).isDigit() || testo.at(fine) == u'.'))
            ++fine;
        bool letto = false;
        const qreal valore = testo.sliced(inizio, fine - inizio).toDouble(&letto);
        if (!letto)
            continue;
        const QStringView unita = testo.sliced(fine);
        qreal px = valore * base;
        if (unita.startsWith(u"pt", Qt::CaseInsensitive))
            px = valore * kPixelPerPunto;
        else if (unita.startsWith(u"px", Qt::CaseInsensitive))
            px = valore;
        dimensioni.massima = std::max(dimensioni.massima, px);
        dimensioni.minima = std::min(dimensioni.minima, px);
    }
    return dimensioni;
}

} // namespace

namespace altezzaTesto {

qreal puntiImpaginabili(qreal punti)
{
    return std::max(punti, kPuntiMinimi);
}

qreal maiuscole(const QFont& carattere)
{
    QFont grande(carattere);
    if (carattere.pixelSize() > 0)
        grande.setPixelSize(int(carattere.pixelSize() * kIngrandimentoMaiuscole));
    else
        grande.setPointSizeF(carattere.pointSizeF() * kIngrandimentoMaiuscole);
    const QFontMetricsF metriche(grande);
    qreal altezza = metriche.capHeight();
    // A font without the figure in its tables: the ink of a capital.
    if (!(altezza > 0))
        altezza = metriche.tightBoundingRect(QStringLiteral("H")).height();
    if (!(altezza > 0))
        altezza = metriche.ascent() * kMaiuscoleSuAscesa;
    return altezza / kIngrandimentoMaiuscole;
}

bool impaginabile(const QString& html, const QFont& carattere, qreal larghezza)
{
    // Characters outside the tags, and what can open a paragraph or break a line.
    qsizetype visibili = 0;
    qsizetype aCapo = 1;
    bool inTag = false;
    for (const QChar c : html) {
        if (c == u'<') {
            inTag = true;
            ++aCapo;
        } else if (c == u'>') {
            inTag = false;
        } else if (c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            ++aCapo;
            visibili += inTag ? 0 : 1;
        } else if (!inTag) {
            ++visibili;
        }
    }
    // Qt's layout never ends on a wrapping width that is no number, nor is an endless one
    // a width.
    if (!std::isfinite(larghezza))
        return false;
    const qreal base = pixel(carattere);
    const DimensioniStili stili = dimensioniStili(html, base);
    // A font in pixels has at least one; NaN fails the comparison too.
    const qreal minima = kPuntiMinimi * kPixelPerPunto;
    if (!(base >= minima) || !(stili.minima >= minima))
        return false;
    const qreal riga = std::max(base, stili.massima) * kInterlinea;
    const qreal righe = qreal(aCapo) + (larghezza >= 0 ? qreal(visibili) : 0);
    const qreal altezza = righe * riga;
    return std::isfinite(altezza) && altezza <= kAltezzaMassima;
}

} // namespace altezzaTesto
