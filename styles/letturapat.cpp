/*
 * Splits the text into lines, skips to the first one that starts with "*", takes the name from it,
 * and turns each following line into a fill line until the next "*" or the end of the text. Fields
 * are read by position, through a reader that gives 0 instead of failing.
 */
#include "styles/letturapat.h"

#include <QStringList>

namespace letturaPat {

namespace {

// Angle, base point and offset come before the dashes.
constexpr int kCampiFissi = 5;

qreal numero(const QStringList& campi, int indice)
{
    if (indice >= campi.size())
        return 0;
    bool ok = false;
    const qreal valore = campi.at(indice).trimmed().toDouble(&ok);
    return ok ? valore : 0;
}

CTipoHatchRecFill::tipoDiagScalFill lineaPattern(const QString& riga)
{
    const QStringList campi = riga.split(QLatin1Char(','));
    CTipoHatchRecFill::tipoDiagScalFill linea;
    linea.angle = numero(campi, 0);
    linea.baseX = numero(campi, 1);
    linea.baseY = numero(campi, 2);
    linea.offsetX = numero(campi, 3);
    linea.offsetY = numero(campi, 4);
    // Negative when fixed fields are missing: three fields give -2, so the loop does not run and
    // the count below is held at 0. Dashes past kNumDash are dropped.
    const int trattini = qMin(int(campi.size()) - kCampiFissi, CTipoHatchRecFill::kNumDash);
    for (int d = 0; d < trattini; ++d)
        linea.dash[d] = numero(campi, kCampiFissi + d);
    // Rounds up, so a last dash without its gap still makes a pair: three values give 2.
    linea.nDash = qint16(qMax(0, (trattini + 1) / 2));
    return linea;
}

} // namespace

Pattern leggi(const QString& testo)
{
    Pattern pattern;
    const QStringList righe = testo.split(QLatin1Char('\n'));
    int i = 0;
    while (i < righe.size() && !righe.at(i).startsWith(QLatin1Char('*')))
        ++i;
    if (i >= righe.size())
        return pattern;
    pattern.trovato = true;
    QString testa = righe.at(i).mid(1);
    // The split is at the line feed alone, so text with CR LF ends leaves a carriage return that
    // would end up in the name.
    testa.remove(QLatin1Char('\r'));
    const qsizetype virgola = testa.indexOf(QLatin1Char(','));
    pattern.nome = virgola >= 0 ? testa.left(virgola) : testa;
    for (++i; i < righe.size(); ++i) {
        QString riga = righe.at(i);
        riga.remove(QLatin1Char('\r'));
        if (riga.startsWith(QLatin1Char('*')))
            break;
        if (riga.startsWith(QLatin1Char(';')))
            continue;
        // The line end of the last line leaves nothing behind it.
        if (riga.isEmpty() && i == righe.size() - 1)
            break;
        pattern.linee.append(lineaPattern(riga));
    }
    return pattern;
}

}
