/*
 * Turns numbers into field text and back. Both readers write to valore only on success, so a
 * refused field leaves the caller's value as it was, and the false that rifiuta returns becomes
 * the reader's own result.
 */
#include "render/campinumericiospray.h"

#include "core/utilitytavem.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <cmath>

namespace campiNumericiOspray {

namespace {

constexpr int kCifreSignificative = 6;

bool rifiuta(QLineEdit* campo, const QString& nome)
{
    QString etichetta = nome.trimmed();
    // The message adds its own colon, so "Raggio :" is cut to "Raggio".
    while (etichetta.endsWith(QLatin1Char(':')))
        etichetta = etichetta.chopped(1).trimmed();
    utility::alertMessage(QCoreApplication::translate("campiNumericiOspray",
                                                      "%1: \"%2\" non è un numero (il separatore decimale è il punto)")
                              .arg(etichetta, campo->text()));
    campo->setFocus();
    campo->selectAll();
    return false;
}

} // namespace

QString testo(double valore)
{
    // Beyond six digits the text is rounded: 1234567 becomes 1.23457e+06.
    return QString::number(valore, 'g', kCifreSignificative);
}

bool leggiReale(QLineEdit* campo, const QString& nome, float& valore)
{
    // QString's conversion reads the C locale: a point, no group separators.
    bool ok = false;
    const float letto = campo->text().trimmed().toFloat(&ok);
    // toFloat accepts "inf" and "nan" as valid, hence the second test.
    if (!ok || !std::isfinite(letto))
        return rifiuta(campo, nome);
    valore = letto;
    return true;
}

bool leggiIntero(QLineEdit* campo, const QString& nome, int& valore)
{
    bool ok = false;
    // "2.5" is refused, not cut to 2.
    const int letto = campo->text().trimmed().toInt(&ok);
    if (!ok)
        return rifiuta(campo, nome);
    valore = letto;
    return true;
}

} // namespace campiNumericiOspray
