/*
 * Evaluates a text as arithmetic, with the four operations, signs, brackets and one-argument Math
 * functions, and gives a double. valuta sets a Lettore on the text, whose methods call each other
 * down the levels of the grammar and share one read position that only moves forward. The reading
 * methods compute the value as they go and return false at the first thing they cannot take, with
 * no second attempt at another reading. The caller's result is written only when the whole text
 * was read and the value is finite.
 */
#include "core/valutatoreespressione.h"

#include "core/globaliunit.h"

#include <QLatin1String>

#include <cmath>

namespace {

// Deeper nesting than anyone types; it keeps a pasted wall of brackets or signs from
// exhausting the stack.
constexpr int kProfonditaMassima = 100;

const QLatin1String kOggettoMath("Math");

// Math.round of the script language users know: halves go up, also below zero.
double arrotondaMath(double x)
{
    // 2.5 gives 3 and -2.5 gives -2: its floor is -3 and the distance 0.5, so 1 is added.
    // std::round would give -3. For NaN and the infinities the comparison is false and floor's own
    // value is returned.
    const double sotto = std::floor(x);
    return x - sotto >= 0.5 ? sotto + 1 : sotto;
}

double segnoMath(double x)
{
    if (x > 0)
        return 1;
    if (x < 0)
        return -1;
    return x; // keeps zero and NaN as they are
}

// A row is all a new function of one argument needs: funzione finds it by its exact name, upper
// and lower case distinct.
struct FunzioneMath {
    const char* nome;
    double (*calcola)(double);
};

// The functions of one argument of the script language's Math object.
const FunzioneMath kFunzioniMath[] = {
    { "abs", [](double x) { return std::fabs(x); } },
    { "acos", [](double x) { return std::acos(x); } },
    { "acosh", [](double x) { return std::acosh(x); } },
    { "asin", [](double x) { return std::asin(x); } },
    { "asinh", [](double x) { return std::asinh(x); } },
    { "atan", [](double x) { return std::atan(x); } },
    { "atanh", [](double x) { return std::atanh(x); } },
    { "cbrt", [](double x) { return std::cbrt(x); } },
    { "ceil", [](double x) { return std::ceil(x); } },
    { "cos", [](double x) { return std::cos(x); } },
    { "cosh", [](double x) { return std::cosh(x); } },
    { "exp", [](double x) { return std::exp(x); } },
    { "expm1", [](double x) { return std::expm1(x); } },
    { "floor", [](double x) { return std::floor(x); } },
    { "log", [](double x) { return std::log(x); } },
    { "log10", [](double x) { return std::log10(x); } },
    { "log1p", [](double x) { return std::log1p(x); } },
    { "log2", [](double x) { return std::log2(x); } },
    { "round", arrotondaMath },
    { "sign", segnoMath },
    { "sin", [](double x) { return std::sin(x); } },
    { "sinh", [](double x) { return std::sinh(x); } },
    { "sqrt", [](double x) { return std::sqrt(x); } },
    { "tan", [](double x) { return std::tan(x); } },
    { "tanh", [](double x) { return std::tanh(x); } },
    { "trunc", [](double x) { return std::trunc(x); } },
};

bool isCifra(QChar c)
{
    // Plain ASCII digits only; QChar::isDigit would also take the digits of other scripts.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isInizioNome(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char('_');
}

bool isCarattereNome(QChar c)
{
    return isInizioNome(c) || isCifra(c);
}

// Recursive descent over
//   espressione := termine (('+' | '-') termine)*
//   termine     := fattore (('*' | '/') fattore)*
//   fattore     := ('+' | '-') fattore | primario
//   primario    := numero | '(' espressione ')' | 'Math' '.' nome '(' espressione ')'
class Lettore
{
public:
    // Keeps a reference, not a copy: the text must live as long as the reader.
    explicit Lettore(const QString& testo) : m_testo(testo) {}

    bool leggiTutto(double& valore)
    {
        if (!espressione(valore))
            return false;
        saltaSpazi();
        // Anything left over refuses the text: in "2 3" the expression ends after 2 and the 3
        // remains.
        return m_pos == m_testo.size();
    }

private:
    // Past the end it gives a null character, which is no digit, letter or sign, so the loops that
    // read through it stop there without a bounds test of their own.
    QChar corrente() const { return m_pos < m_testo.size() ? m_testo.at(m_pos) : QChar(); }

    void saltaSpazi()
    {
        while (m_pos < m_testo.size() && m_testo.at(m_pos).isSpace())
            ++m_pos;
    }

    // Skips blanks and consumes `c` when it comes next.
    bool accetta(char c)
    {
        // The blanks stay consumed even when the character does not match, which costs nothing
        // because every later reading at this point may skip them as well.
        saltaSpazi();
        if (corrente() != QLatin1Char(c))
            return false;
        ++m_pos;
        return true;
    }

    bool espressione(double& valore)
    {
        if (!termine(valore))
            return false;
        // The loop adds up from the left, as subtraction needs: 10-4-3 becomes 6 and then 3.
        // Calling espressione for the right side would give 10-(4-3) = 9.
        for (;;) {
            double destro = 0;
            if (accetta('+')) {
                if (!termine(destro))
                    return false;
                valore += destro;
            } else if (accetta('-')) {
                if (!termine(destro))
                    return false;
                valore -= destro;
            } else {
                return true;
            }
        }
    }

    bool termine(double& valore)
    {
        if (!fattore(valore))
            return false;
        for (;;) {
            double destro = 0;
            if (accetta('*')) {
                if (!fattore(destro))
                    return false;
                valore *= destro;
            } else if (accetta('/')) {
                // A divisor of zero, negative zero included, refuses the whole text here rather
                // than leaving an infinity or NaN to travel on.
                if (!fattore(destro) || destro == 0)
                    return false;
                valore /= destro;
            } else {
                return true;
            }
        }
    }

    bool fattore(double& valore)
    {
        // Each bracket, sign or function argument passes through here, so this one counter bounds
        // the whole recursion. A number within 99 brackets takes 100 levels and is read; one more
        // bracket is refused.
        if (m_profondita >= kProfonditaMassima)
            return false;
        ++m_profondita;
        bool ok = false;
        if (accetta('-')) {
            // The sign calls fattore again, so signs may follow one another and stand after an
            // operator: 2--3 is 5 and 2*-3 is -6.
            ok = fattore(valore);
            valore = -valore;
        } else if (accetta('+')) {
            ok = fattore(valore);
        } else {
            ok = primario(valore);
        }
        // Given back on success and failure alike, so the count is of nesting and not of length: a
        // sum of a thousand numbers stays at one level.
        --m_profondita;
        return ok;
    }

    bool primario(double& valore)
    {
        saltaSpazi();
        if (accetta('('))
            return espressione(valore) && accetta(')');
        const QChar c = corrente();
        if (isCifra(c) || c == QLatin1Char('.'))
            return numero(valore);
        if (isInizioNome(c))
            return funzione(valore);
        return false;
    }

    // A decimal literal: digits with an optional point and exponent (5, 5., .5, 2e-3).
    bool numero(double& valore)
    {
        // No blanks are skipped from here on, so a number cannot be split: "1 000" reads as 1 with
        // a remainder.
        const int inizio = m_pos;
        int cifre = 0;
        while (isCifra(corrente())) {
            ++m_pos;
            ++cifre;
        }
        if (corrente() == QLatin1Char('.')) {
            ++m_pos;
            while (isCifra(corrente())) {
                ++m_pos;
                ++cifre;
            }
        }
        // Digits count on either side of the point, so "5." and ".5" pass while a lone point does
        // not.
        if (cifre == 0)
            return false;
        if (corrente() == QLatin1Char('e') || corrente() == QLatin1Char('E')) {
            ++m_pos;
            if (corrente() == QLatin1Char('+') || corrente() == QLatin1Char('-'))
                ++m_pos;
            // Once the e is read it must be an exponent: "2e" and "2e+" are refused.
            if (!isCifra(corrente()))
                return false;
            while (isCifra(corrente()))
                ++m_pos;
        }
        // A name glued to a number (3cm, 0x1F) is no arithmetic.
        if (isCarattereNome(corrente()))
            return false;
        bool ok = false;
        const double letto = m_testo.mid(inizio, m_pos - inizio).toDouble(&ok);
        // A literal too large for a double, such as 1e999, is refused here; as an infinity it
        // could vanish in a division and give 0.
        if (!ok || !std::isfinite(letto))
            return false;
        valore = letto;
        return true;
    }

    QString nome()
    {
        const int inizio = m_pos;
        // The first character is not checked: for the object's name primario has done it, and for
        // the function's name an empty or odd text simply matches no row of the table.
        while (isCarattereNome(corrente()))
            ++m_pos;
        return m_testo.mid(inizio, m_pos - inizio);
    }

    bool funzione(double& valore)
    {
        // Blanks may stand around the point and before the bracket, so "Math . sin (1)" is read
        // too.
        if (nome() != kOggettoMath || !accetta('.'))
            return false;
        saltaSpazi();
        const QString nomeFunzione = nome();
        for (const FunzioneMath& f : kFunzioniMath) {
            if (nomeFunzione != QLatin1String(f.nome))
                continue;
            double argomento = 0;
            if (!accetta('(') || !espressione(argomento) || !accetta(')'))
                return false;
            // An argument outside the function's domain is not refused here: Math.sqrt(-1) gives a
            // NaN that travels up to the test in valuta.
            valore = f.calcola(argomento);
            return true;
        }
        return false;
    }

    const QString& m_testo;
    int m_pos = 0;
    int m_profondita = 0;
};

} // namespace

bool ValutatoreEspressione::valuta(const QString& testo, double& risultato)
{
    double valore = 0;
    Lettore lettore(testo);
    // Only the final value is tested. Math.exp(1000) alone is infinite and refused, while
    // 1/Math.exp(1000) comes to 0 and is accepted.
    if (!lettore.leggiTutto(valore) || !std::isfinite(valore))
        return false;
    // Written only on success: after a false the caller's variable still holds what it held
    // before.
    risultato = valore;
    return true;
}
