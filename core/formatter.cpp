/*
 * Turns internal centimetre values into text in the chosen unit and typed text back into internal
 * values, with range checks and error messages. Output multiplies by the current factor and input
 * divides by it, so the unit has to be set before either. Fractional feet and inches bypass the
 * factor and have their own writer and parser. The verifica methods classify a text, the mostra
 * methods report the outcome, and the lineEdit methods join the two for fields and table cells.
 */
#include "core/formatter.h"

#include "core/categorielog.h"
#include "core/globaliunit.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "core/valutatoreespressione.h"

#include <QDebug>
#include <QLineEdit>
#include <QLocale>
#include <QObject>
#include <QRegularExpression>
#include <QTableWidgetItem>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// ---------------------------------------------------------------------------
// Units

struct DatiUnita {
    // Each factor multiplies a value in centimetres, square or cubic for area and volume, to give
    // the shown unit.
    qreal fattoreLunghezza;
    qreal fattoreArea;
    qreal fattoreVolume;
    const char* etichettaLunghezza;
    const char* etichettaArea;
    const char* etichettaVolume;
};

// The units with a fixed factor, from kmillimetri to kpiedi.
const DatiUnita kUnitaConFattore[] = {
    { kcm2mm, kcmq2mmq, kcmc2mmc, "mm", "mm2", "mm3" },
    { kcm2cm, kcmq2cmq, kcmc2cmc, "cm", "cm2", "cm3" },
    { kcm2m, kcmq2mq, kcmc2mc, "m", "m2", "m3" },
    { kcm2km, kcmq2kmq, kcmc2kmc, "km", "km2", "km3" },
    { kcm2inch, kcmq2inchq, kcmc2inchc, "inch", "sqinch", "cubinch" },
    { kcm2feet, kcmq2feetq, kcmc2feetc, "feet", "sqfeet", "cubfeet" },
};

// The unit's distance from kmillimetri is the row number, so the table must keep the order of the
// enumeration. Null means no fixed factor, and the setters then leave the current one in place.
const DatiUnita* datiUnita(int unita)
{
    if (unita < MyFormatter::kmillimetri || unita > MyFormatter::kpiedi)
        return nullptr;
    return &kUnitaConFattore[unita - MyFormatter::kmillimetri];
}

// The member pointer picks the length, area or volume label. The user unit and fractional feet
// have one text for all three, and a unit without a row gives an empty string.
QString etichettaUnita(int unita, const char* DatiUnita::*etichetta)
{
    if (unita == MyFormatter::KUMutente)
        return QObject::tr("unità di misura utente");
    if (unita == MyFormatter::kpiediFraz)
        return QObject::tr("piedi fraz");
    const DatiUnita* dati = datiUnita(unita);
    return dati ? QString::fromLatin1(dati->*etichetta) : QString();
}

// ---------------------------------------------------------------------------
// Feet and fractional inches

constexpr QChar kSegnoPiedi = QLatin1Char('\'');
constexpr QChar kSegnoPollici = QLatin1Char('"');
constexpr QChar kSegnoFrazione = QLatin1Char('/');
constexpr QChar kSpazio = QLatin1Char(' ');
constexpr QChar kMeno = QLatin1Char('-');
constexpr QChar kPiu = QLatin1Char('+');
constexpr qreal kPolliciPerPiede = 12.0;
// Added before the conversion so that whole values (ten feet) do not print one step of
// the fraction short.
constexpr qreal kSpintaCm = 0.000001;
// Fraction denominators by index of decimals; any other index takes eighths.
constexpr int kDenominatori[] = { 2, 4, 8, 16, 32 };
constexpr int kDenominatoreNormale = 8;

// The formatter's number of decimals serves as the index: 0 gives halves, 2 eighths, 4
// thirty-seconds, while 5 or -1 falls back to eighths.
int denominatoreFrazione(int indice)
{
    const int quanti = int(sizeof(kDenominatori) / sizeof(kDenominatori[0]));
    return indice >= 0 && indice < quanti ? kDenominatori[indice] : kDenominatoreNormale;
}

// What a foot-and-inch text can get wrong; the first seven are the user's known ones.
enum ErrorePiediPollici {
    kPiediPolliciValido = 0,
    kDoppioPiede = 1,
    kDoppioPollice = 2,
    kDoppiaFrazione = 3,
    kPiediDopoFrazione = 4,
    kMancanoPollici = 5,
    kPolliciPrimaFrazione = 6,
    kDenominatoreZero = 7,
    kNonInterpretabile = 8
};

QString messaggioErrorePiedi(int errore)
{
    switch (errore) {
    case kDoppioPiede:
        return QObject::tr("Errore: doppio carattere (')");
    case kDoppioPollice:
        return QObject::tr("Errore: doppio carattere (\")");
    case kDoppiaFrazione:
        return QObject::tr("Errore: doppio carattere FRAZIONE (/)");
    case kPiediDopoFrazione:
        return QObject::tr("Errore: simbolo apice (') cioé piedi DOPO il carattere frazione (/)");
    case kMancanoPollici:
        return QObject::tr("Errore: manca simbolo dei Pollici (\") nella parte frazionaria");
    case kPolliciPrimaFrazione:
        return QObject::tr("Errore: il simbolo dei Pollici (\") é PRIMA della parte frazionaria");
    case kDenominatoreZero:
        return QObject::tr("Errore: il denominatore é = 0");
    // Also takes kNonInterpretabile, which has no message of its own.
    default:
        return QObject::tr("Errore di interpretazione piedi e pollici frazionari");
    }
}

// One number of a foot-and-inch text. Blank parts read as 0 where allowed; anything that
// is not a plain unsigned number is refused, so no typed digit is silently dropped.
bool leggiParte(const QString& parte, qreal& valore, bool vuotaAmmessa = true)
{
    const QString testo = parte.trimmed();
    if (testo.isEmpty()) {
        valore = 0;
        // The value is 0 either way; the caller decides whether a blank is acceptable. A missing
        // numerator is not.
        return vuotaAmmessa;
    }
    if (testo.startsWith(kMeno) || testo.startsWith(kPiu))
        return false; // the sign belongs to the whole length
    bool ok = false;
    const double letto = testo.toDouble(&ok);
    if (!ok || !std::isfinite(letto))
        return false;
    valore = letto;
    return true;
}

// Reads `testo` as feet and inches into centimetres; answers one ErrorePiediPollici.
int leggiPiediPollici(const QString& testoIntero, qreal& valCm)
{
    QString testo = testoIntero.trimmed();
    // A leading minus makes the whole length negative, as it is written.
    const bool negativo = testo.startsWith(kMeno);
    if (negativo) {
        testo = testo.mid(1);
        if (testo.trimmed().isEmpty())
            return kNonInterpretabile;
    }

    // A position of -1 means that the mark is absent. For 5' 3 1/2" the marks stand at 1 (feet), 6
    // (fraction) and 8 (inches), and the blank before the numerator at 4. The whole inches are
    // then the two characters from 2, " 3", the numerator is "1" and the denominator "2": 5 feet
    // and 3.5 inches.
    int posPiedi = -1;
    int posPollici = -1;
    int posFrazione = -1;
    int inizioNumeratore = -1; // the blank or foot mark before the numerator
    int errore = kPiediPolliciValido;
    for (int i = 0; i < testo.size() && errore == kPiediPolliciValido; ++i) {
        const QChar c = testo.at(i);
        if (c == kSegnoPiedi) {
            if (posPiedi >= 0)
                errore = kDoppioPiede;
            else
                posPiedi = i;
        } else if (c == kSegnoPollici) {
            if (posPollici >= 0)
                errore = kDoppioPollice;
            else
                posPollici = i;
        } else if (c == kSegnoFrazione) {
            if (posFrazione >= 0) {
                errore = kDoppiaFrazione;
            } else {
                posFrazione = i;
                // Walks back from the slash to the nearest blank or foot mark. When there is none,
                // as in 3/4", the position stays -1 and the numerator starts at the beginning of
                // the text.
                for (int j = i - 1; j >= 0; --j) {
                    if (testo.at(j) == kSpazio || testo.at(j) == kSegnoPiedi) {
                        inizioNumeratore = j;
                        break;
                    }
                }
            }
        }
    }
    // A foot mark after the slash takes precedence over an error found in the scan; the other two
    // checks only speak when the scan found none. So 1/2'3' reports feet after the fraction, not
    // the doubled mark.
    if (posFrazione >= 0) {
        if (posPiedi > posFrazione)
            errore = kPiediDopoFrazione;
        else if (errore == kPiediPolliciValido && posPollici < 0)
            errore = kMancanoPollici;
        else if (errore == kPiediPolliciValido && posPollici < posFrazione)
            errore = kPolliciPrimaFrazione;
    }
    if (errore != kPiediPolliciValido)
        return errore;
    // Feet have to come before inches: 3" 5' is refused.
    if (posPiedi >= 0 && posPollici >= 0 && posPollici < posPiedi)
        return kNonInterpretabile;

    qreal piedi = 0;
    qreal pollici = 0;
    if (posPiedi >= 0) {
        // A blank before the foot mark counts as 0 feet.
        if (!leggiParte(testo.left(posPiedi), piedi))
            return kNonInterpretabile;
    } else if (posPollici < 0) {
        // No mark at all: a plain number of feet.
        if (!leggiParte(testo, piedi))
            return kNonInterpretabile;
    }

    const int inizioPollici = posPiedi + 1; // 0 without a foot mark
    if (posFrazione >= 0) {
        qreal interi = 0;
        qreal numeratore = 0;
        qreal denominatore = 0;
        // Zero or negative when no whole inches precede the fraction: in 5'3/4" the foot mark at 1
        // is also the start of the numerator, which gives 1 - 2 = -1, and the whole part stays 0.
        const int lunghezzaInteri = inizioNumeratore - inizioPollici;
        if (lunghezzaInteri > 0 && !leggiParte(testo.mid(inizioPollici, lunghezzaInteri), interi))
            return kNonInterpretabile;
        const int inizio = inizioNumeratore + 1;
        // A blank numerator is refused, so 1 /2" is an error instead of one inch and no half.
        if (!leggiParte(testo.mid(inizio, posFrazione - inizio), numeratore, false))
            return kNonInterpretabile;
        // A blank denominator reads as 0 and so gets the zero denominator error just below.
        if (!leggiParte(testo.mid(posFrazione + 1, posPollici - posFrazione - 1), denominatore))
            return kNonInterpretabile;
        if (denominatore == 0)
            return kDenominatoreZero;
        pollici = interi + numeratore / denominatore;
    } else if (posPollici >= 0) {
        if (!leggiParte(testo.mid(inizioPollici, posPollici - inizioPollici), pollici))
            return kNonInterpretabile;
    } else if (posPiedi >= 0 && !testo.mid(posPiedi + 1).trimmed().isEmpty()) {
        return kNonInterpretabile; // a number after the feet without its inch mark
    }
    // Nothing but blanks may follow the inch mark.
    if (posPollici >= 0 && !testo.mid(posPollici + 1).trimmed().isEmpty())
        return kNonInterpretabile;

    // The factors go from centimetres to feet and inches, so dividing by them goes back. The sign
    // comes last and covers both parts: -5' 6" is minus five and a half feet, not minus four and a
    // half.
    const qreal cm = piedi / kcm2feet + pollici / kcm2inch;
    valCm = negativo ? -cm : cm;
    return kPiediPolliciValido;
}

// ---------------------------------------------------------------------------
// Integers

// An optional sign and digits, nothing else; "" reads as 0, a sign alone is no number.
// Digits beyond 64 bits read as the largest value of their sign, so that a range check
// refuses them instead of seeing a wrapped value.
bool leggiIntero(const QString& testo, qint64& valore)
{
    // Anchored so that the whole text has to match: "12a" and "1.5" are refused, and so are blanks
    // around the digits.
    static const QRegularExpression schema(
        QRegularExpression::anchoredPattern(QStringLiteral("[-+]?[0-9]*")));
    if (!schema.match(testo).hasMatch())
        return false;
    if (testo.isEmpty()) {
        valore = 0;
        return true;
    }
    if (testo == QString(kMeno) || testo == QString(kPiu))
        return false;
    bool ok = false;
    valore = testo.toLongLong(&ok, 10);
    // After the checks above only an overflow can fail here. A text of twenty nines becomes the
    // largest qint64, and verificaIntero then answers too large instead of not a number.
    if (!ok) {
        valore = testo.startsWith(kMeno) ? std::numeric_limits<qint64>::min()
                                         : std::numeric_limits<qint64>::max();
    }
    return true;
}

// The texts of a refused entry (fixed, not translated).
const QString kTestoErroreEspressione = QStringLiteral("errore espressione algebrica");
const QString kInfoErroreEspressione = QStringLiteral("Non è un numero o è infinito");
const QString kTestoTroppoGrande = QStringLiteral("Valore troppo grande");
const QString kInfoTroppoGrande = QStringLiteral("Deve essere minore di ");
const QString kTestoTroppoPiccolo = QStringLiteral("Valore troppo piccolo");
const QString kInfoTroppoPiccolo = QStringLiteral("Deve essere maggiore di ");
const QString kTestoErroreIntero = QStringLiteral("errore");
const QString kInfoErroreIntero = QStringLiteral("Non è un numero intero");

// Back to the refused field: focus on it, its whole text selected for retyping.
void riselezionaCampo(QLineEdit* le)
{
    le->setFocus();
    le->end(false);
    le->selectAll();
}

} // namespace

// ---------------------------------------------------------------------------
// Configuration

MyFormatter::MyFormatter()
{
    // The system separator is used for output only; stringToReal takes both comma and point.
    const QString punto = QLocale::system().decimalPoint();
    separatoreDecimale = punto.isEmpty() ? QLatin1Char('.') : punto.at(0);
}

// The unit is stored in every case, but the factor changes only for a unit with a row in the
// table.
void MyFormatter::setUnitaDiMisura(UnitOfMeasure unita)
{
    munitOfMeasure = unita;
    if (const DatiUnita* dati = datiUnita(unita))
        mfattoreConversione = dati->fattoreLunghezza;
}

// Area, volume and length share one unit field and one factor field, so a formatter handles one
// kind of measure at a time and the last setter called decides which.
void MyFormatter::setUnitaDiMisuraArea(UnitOfMeasure unita)
{
    munitOfMeasure = unita;
    if (const DatiUnita* dati = datiUnita(unita))
        mfattoreConversione = dati->fattoreArea;
}

void MyFormatter::setUnitaDiMisuraVolume(UnitOfMeasure unita)
{
    munitOfMeasure = unita;
    if (const DatiUnita* dati = datiUnita(unita))
        mfattoreConversione = dati->fattoreVolume;
}

// Writes the factor the length setters use, so setting an angle unit replaces a length factor. An
// angle unit other than these two leaves the factor unchanged.
void MyFormatter::setUnitaAngoli(UnitOfAngles unita)
{
    munitOfAngles = unita;
    if (unita == ksessadecimali)
        mfattoreConversione = 1.0;
    else if (unita == kcentesimali)
        mfattoreConversione = ksessad2cent;
    qCDebug(logCore) << "fattore conversione angoli" << mfattoreConversione;
}

// The maximum comes first here, while the checking methods take the minimum first. This range is
// used by the lineEditToReal that takes no bounds.
void MyFormatter::setRealRange(qreal max, qreal min)
{
    mmaxReal = max;
    mminReal = min;
}

// ---------------------------------------------------------------------------
// Output

QString MyFormatter::formatReal(qreal d) const
{
    return formatReal(d, mcampo, mnumeroDecimali);
}

QString MyFormatter::formatReal(qreal d, int campo, int numeroDecimali) const
{
    // The decimals passed in play no part on this path: the denominator comes from
    // mnumeroDecimali.
    if (munitOfMeasure == kpiediFraz)
        return CmToPolliciFraz(d, campo);
    const qreal valore = d * mfattoreConversione;
    // The measure labels of a plan repeat the same few values, and writing a number costs
    // more than the rest of a label: the last texts are kept, by the exact bits of the
    // value (so that -0 and 0 stay apart) and everything else that shapes the text.
    struct Scritto {
        // A null text marks a slot not yet used.
        quint64 bit = 0;
        int campo = 0;
        int decimali = 0;
        QChar separatore;
        QString testo;
    };
    constexpr size_t kScrittiRicordati = 256;
    // One table per thread needs no lock. It is shared by the formatters of that thread, which is
    // why the separator is part of the comparison; the factor need not be, because the value is
    // already converted.
    thread_local std::array<Scritto, kScrittiRicordati> scritti;
    quint64 bit = 0;
    std::memcpy(&bit, &valore, sizeof bit);
    // Each key has exactly one slot, and a different key landing there overwrites it. The cast to
    // unsigned keeps the index in range for a negative width too.
    Scritto& posto = scritti[(bit ^ (bit >> 29) ^ quint64(campo) * 31 ^ quint64(numeroDecimali) * 131)
                             % kScrittiRicordati];
    // The slot number alone proves nothing, so every part of the key is compared before the text
    // is reused.
    if (!posto.testo.isNull() && posto.bit == bit && posto.campo == campo && posto.decimali == numeroDecimali
        && posto.separatore == separatoreDecimale)
        return posto.testo;
    // arg writes with a point whatever the locale, and the separator is put in afterwards. With
    // width 8, two decimals and a comma, 12.5 becomes three blanks and "12,50".
    QString testo = QStringLiteral("%1").arg(valore, campo, 'f', numeroDecimali, kSpazio);
    testo.replace(QLatin1Char('.'), separatoreDecimale);
    posto.bit = bit;
    posto.campo = campo;
    posto.decimali = numeroDecimali;
    posto.separatore = separatoreDecimale;
    posto.testo = testo;
    return testo;
}

// Integers are padded to the same width as reals but are not multiplied by the factor.
QString MyFormatter::formatInt(int i) const
{
    return QStringLiteral("%1").arg(i, mcampo, 10, kSpazio);
}

// Splits the length into whole feet, whole inches and a truncated fraction. For 3.28 feet in
// eighths: 3 feet, 0.28 x 12 = 3.36 gives 3 inches, and the remaining 0.36 inch x 8 = 2.88 gives
// 2/8, reduced to 1/4. The text is 3' 3 1/4".
QString MyFormatter::CmToPolliciFraz(qreal valCm, int campo) const
{
    // Infinity and NaN leave before the conversion to int below, which is undefined for them.
    if (!std::isfinite(valCm))
        return QString::number(valCm).rightJustified(campo, kSpazio);

    // Worked on the magnitude; a negative length gets one minus sign for the whole.
    const bool negativo = valCm < 0;
    const qreal piedi = (std::fabs(valCm) + kSpintaCm) * kcm2feet;
    const qreal piediInteri = std::trunc(piedi);
    const qreal polliciInteri = std::trunc((piedi - piediInteri) * kPolliciPerPiede);
    const qreal resto = piedi - piediInteri - polliciInteri / kPolliciPerPiede;
    int denominatore = denominatoreFrazione(mnumeroDecimali);
    // Truncated, never rounded up: the fraction shows no more than there is.
    int numeratore = int(std::trunc(resto * denominatore * kPolliciPerPiede));
    // Reduces 4/8 to 2/4 and then 1/2. Zero must stay out of the loop, since it is even at every
    // halving and the loop would not end.
    if (numeratore > 0) {
        while (numeratore % 2 == 0) {
            numeratore /= 2;
            denominatore /= 2;
        }
    }

    QString testo;
    // Parts that are zero are left out, so five feet print as 5' and three inches as 3".
    if (piediInteri != 0)
        testo += QString::number(piediInteri, 'f', 0) + kSegnoPiedi;
    if (polliciInteri != 0) {
        if (piediInteri != 0)
            testo += kSpazio;
        testo += QString::number(polliciInteri, 'f', 0);
    }
    if (numeratore > 0) {
        // The inch mark closes the fraction, even with no whole inches before it: 5' 1/2". Without
        // a fraction the branch below puts the mark after the whole inches.
        testo += kSpazio + QString::number(numeratore) + kSegnoFrazione
            + QString::number(denominatore) + kSegnoPollici;
    } else if (polliciInteri != 0) {
        testo += kSegnoPollici;
    }
    // Lengths too short for one step of the fraction print as 0', without a minus even when
    // negative.
    if (testo.isEmpty()) {
        testo = QStringLiteral("0'");
    } else if (negativo) {
        // A fraction on its own begins with a blank; dropping it puts the minus against the
        // digits, as in -1/2".
        if (testo.startsWith(kSpazio))
            testo.remove(0, 1);
        testo.prepend(kMeno);
    }
    return testo.rightJustified(campo, kSpazio);
}

QString MyFormatter::unitaDiMisuraStr() const
{
    return etichettaUnita(munitOfMeasure, &DatiUnita::etichettaLunghezza);
}

QString MyFormatter::unitaDiMisuraStrArea() const
{
    return etichettaUnita(munitOfMeasure, &DatiUnita::etichettaArea);
}

QString MyFormatter::unitaDiMisuraStrVolume() const
{
    return etichettaUnita(munitOfMeasure, &DatiUnita::etichettaVolume);
}

// ---------------------------------------------------------------------------
// Input

bool MyFormatter::stringToReal(const QString& st, qreal& result, bool avvisa) const
{
    // An empty text counts as 0 here; verificaReale refuses blanks before it gets this far.
    const QString testo = st.isEmpty() ? QStringLiteral("0") : st;
    // On failure this path sets `result` to 0, while the one below leaves it untouched.
    if (munitOfMeasure == kpiediFraz)
        return PolliciFrazToCm(testo, result, avvisa);

    // Both separators are read as the decimal point, whatever the locale.
    QString espressione = testo;
    espressione.replace(QLatin1Char(','), QLatin1Char('.'));
    double valore = 0;
    if (!ValutatoreEspressione::valuta(espressione, valore))
        return false;
    // Undoes the multiplication of formatReal: "2.5" typed in metres becomes 250 cm.
    valore /= mfattoreConversione;
    if (!std::isfinite(valore))
        return false; // a factor of 0 leaves no internal value
    result = valore;
    return true;
}

// An empty text gives 0. The range is checked on 64 bits before narrowing, so "3000000000" is
// refused instead of wrapping, and `result` changes only on success.
bool MyFormatter::stringToInt(const QString& st, int& result) const
{
    qint64 valore = 0;
    if (!leggiIntero(st, valore) || valore < std::numeric_limits<int>::min()
        || valore > std::numeric_limits<int>::max())
        return false;
    result = int(valore);
    return true;
}

bool MyFormatter::PolliciFrazToCm(const QString& polliciStr, qreal& valCm, bool okMsg) const
{
    qreal valore = 0;
    const int errore = leggiPiediPollici(polliciStr, valore);
    if (errore == kPiediPolliciValido) {
        valCm = valore;
        return true;
    }
    // A refused text leaves 0 in `valCm` whether or not the message is shown, so callers must look
    // at the answer and not at the value.
    valCm = 0;
    if (okMsg)
        utility::alertMessage(messaggioErrorePiedi(errore));
    return false;
}

// The bounds are inclusive and in internal units, compared after the conversion. `result` already
// holds the converted value when the answer is too large or too small, so it counts only with
// Valido.
MyFormatter::EsitoVerifica MyFormatter::verificaReale(const QString& testo, qreal min, qreal max,
                                                      qreal& result) const
{
    // A field left blank holds no number: read as 0 it would replace the value the user
    // only meant to retype.
    if (testo.trimmed().isEmpty() || !stringToReal(testo, result))
        return EsitoVerifica::NonNumero;
    if (result > max)
        return EsitoVerifica::TroppoGrande;
    if (result < min)
        return EsitoVerifica::TroppoPiccolo;
    return EsitoVerifica::Valido;
}

// The bounds pass through formatReal, so the user reads them in the unit being typed. Valido shows
// nothing, which lets callers pass any outcome without testing it first.
void MyFormatter::mostraErroreReale(EsitoVerifica esito, qreal min, qreal max) const
{
    switch (esito) {
    case EsitoVerifica::Valido:
        return;
    case EsitoVerifica::NonNumero:
        Prompter::current()->alertWithDetail(kTestoErroreEspressione, kInfoErroreEspressione);
        return;
    case EsitoVerifica::TroppoGrande:
        Prompter::current()->alertWithDetail(kTestoTroppoGrande, kInfoTroppoGrande + formatReal(max));
        return;
    case EsitoVerifica::TroppoPiccolo:
        Prompter::current()->alertWithDetail(kTestoTroppoPiccolo,
                                             kInfoTroppoPiccolo + formatReal(min));
        return;
    }
}

// Unlike the check for reals, this writes `result` only when the value is valid. The comparison
// happens on 64 bits, so an oversized number is reported as out of range before any narrowing.
MyFormatter::EsitoVerifica MyFormatter::verificaIntero(const QString& testo, int min, int max,
                                                       int& result) const
{
    qint64 valore = 0;
    if (testo.trimmed().isEmpty() || !leggiIntero(testo, valore))
        return EsitoVerifica::NonNumero;
    if (valore > max)
        return EsitoVerifica::TroppoGrande;
    if (valore < min)
        return EsitoVerifica::TroppoPiccolo;
    result = int(valore);
    return EsitoVerifica::Valido;
}

// Takes the bounds as ready texts because the callers format them differently: formatInt for a
// field, formatReal for a table cell.
void MyFormatter::mostraErroreIntero(EsitoVerifica esito, const QString& testoMin,
                                     const QString& testoMax) const
{
    switch (esito) {
    case EsitoVerifica::Valido:
        return;
    case EsitoVerifica::NonNumero:
        Prompter::current()->alertWithDetail(kTestoErroreIntero, kInfoErroreIntero);
        return;
    case EsitoVerifica::TroppoGrande:
        Prompter::current()->alertWithDetail(kTestoTroppoGrande, kInfoTroppoGrande + testoMax);
        return;
    case EsitoVerifica::TroppoPiccolo:
        Prompter::current()->alertWithDetail(kTestoTroppoPiccolo, kInfoTroppoPiccolo + testoMin);
        return;
    }
}

bool MyFormatter::lineEditToReal(QLineEdit* le, qreal min, qreal max, qreal& result) const
{
    if (!le) {
        qCWarning(logCore) << "MyFormatter::lineEditToReal: nessun campo";
        return false;
    }
    const EsitoVerifica esito = verificaReale(le->text(), min, max, result);
    if (esito == EsitoVerifica::Valido)
        return true;
    mostraErroreReale(esito, min, max);
    // Comes after the message, so the field has the focus and its text selected once the user
    // returns to it.
    riselezionaCampo(le);
    return false;
}

// Reports the same errors as the field version, but leaves focus and selection alone.
bool MyFormatter::lineEditToReal(QTableWidgetItem* le, qreal min, qreal max, qreal& result) const
{
    if (!le) {
        qCWarning(logCore) << "MyFormatter::lineEditToReal: nessuna cella";
        return false;
    }
    const EsitoVerifica esito = verificaReale(le->text(), min, max, result);
    mostraErroreReale(esito, min, max);
    return esito == EsitoVerifica::Valido;
}

// Uses the range of setRealRange. A text that is no number is refused without a message; only a
// value out of range is reported, and the field is not selected again.
bool MyFormatter::lineEditToReal(QLineEdit* le, qreal& result) const
{
    if (!le) {
        qCWarning(logCore) << "MyFormatter::lineEditToReal: nessun campo";
        return false;
    }
    const EsitoVerifica esito = verificaReale(le->text(), mminReal, mmaxReal, result);
    if (esito == EsitoVerifica::NonNumero)
        return false;
    mostraErroreReale(esito, mminReal, mmaxReal);
    return esito == EsitoVerifica::Valido;
}

// Works like the bounded check for reals, with no unit conversion; on refusal the message comes
// first, then the field is selected for retyping.
bool MyFormatter::lineEditToInt(QLineEdit* le, int min, int max, int& result) const
{
    if (!le) {
        qCWarning(logCore) << "MyFormatter::lineEditToInt: nessun campo";
        return false;
    }
    const EsitoVerifica esito = verificaIntero(le->text(), min, max, result);
    if (esito == EsitoVerifica::Valido)
        return true;
    mostraErroreIntero(esito, formatInt(min), formatInt(max));
    riselezionaCampo(le);
    return false;
}

// A null cell gives false with a warning in the log and leaves `result` as it was; a refused text
// leaves it unchanged too.
bool MyFormatter::lineEditToInt(QTableWidgetItem* le, int min, int max, int& result) const
{
    if (!le) {
        qCWarning(logCore) << "MyFormatter::lineEditToInt: nessuna cella";
        return false;
    }
    // Table cells show their integer bounds through the real formatting, with this
    // formatter's factor and decimals.
    const EsitoVerifica esito = verificaIntero(le->text(), min, max, result);
    mostraErroreIntero(esito, formatReal(min), formatReal(max));
    return esito == EsitoVerifica::Valido;
}
