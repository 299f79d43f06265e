// The toolbox's fixed-width texts for column reports and its name cleaning.
#include "core/utilitytavem.h"

#include "core/globaliunit.h"

namespace {
// The most blanks a field is ever padded with.
constexpr int kBianchiMassimi = 46;
const QString kTroncato = QStringLiteral(".");
const QChar kSostituto = QLatin1Char('_');
}

void utility::FormattaStringa(int campo, QString& str, bool sinistra)
{
    // A negative width is an empty field, not the whole padded text.
    const int larghezza = qMax(0, campo);
    const QString bianchi(kBianchiMassimi, QLatin1Char(' '));
    str = sinistra ? (str + bianchi).left(larghezza) : (bianchi + str).right(larghezza);
}

void utility::TroncaStringa(QString& str, int maxCar)
{
    if (str.size() > maxCar)
        str = str.left(qMax(0, maxCar - 1)) + kTroncato;
    FormattaStringa(maxCar + 1, str, true);
}

QString utility::removeSpecialCharacters(QString inputString)
{
    for (QChar& carattere : inputString) {
        if (!carattere.isLetterOrNumber())
            carattere = kSostituto;
    }
    return inputString;
}
