/*
 * Cuts STEP text into tokens and values with a single position that moves forward through a buffer
 * the tokenizer does not own. The reading methods skip spaces and comments first, then look at the
 * next character to decide what follows. Parameter values go through valueAt, which picks a reader
 * by first character and calls itself for lists and typed values, down to a fixed depth. Strings
 * are scanned for their end first and decoded only when they hold an escape. Faults throw from the
 * place where they are met, and the line number is worked out only then.
 */
#include "platform/ifc/steptokenizer.h"

#include "platform/drawingdb/oderror.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace OdIfc {

namespace {

// Lists nest this deep at most; deeper text is taken for damage, not recursed into.
constexpr int kProfonditaMassima = 64;

bool lettera(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool cifra(char c)
{
    return c >= '0' && c <= '9';
}

// The hyphen belongs here so that ISO-10303-21 and END-ISO-10303-21 are read as single keywords.
// Enumeration literals use the same set.
bool carattereChiave(char c)
{
    return lettera(c) || cifra(c) || c == '_' || c == '-';
}

// The value of a hexadecimal digit in either case, or -1 for another character, which
// leggiEsadecimale relies on to stop.
int valoreEsadecimale(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Appends one code point as one to four UTF-8 bytes. For example, 0xE8 takes the second branch:
// 0xC0 | 3 and 0x80 | 0x28 give the bytes C3 A8.
void appendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out.push_back(char(code));
    } else if (code < 0x800) {
        out.push_back(char(0xC0 | (code >> 6)));
        out.push_back(char(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(char(0xE0 | (code >> 12)));
        out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(char(0x80 | (code & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (code >> 18)));
        out.push_back(char(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(char(0x80 | (code & 0x3F)));
    }
}

// Reads `digits` hexadecimal digits at p; -1 when one is not hexadecimal or missing.
long leggiEsadecimale(const char* p, const char* end, int digits)
{
    // Checked before the loop, so that p[i] cannot run past `end`.
    if (end - p < digits)
        return -1;
    long value = 0;
    for (int i = 0; i < digits; ++i) {
        const int v = valoreEsadecimale(p[i]);
        if (v < 0)
            return -1;
        value = value * 16 + v;
    }
    return value;
}

} // namespace

StepTokenizer::StepTokenizer(const char* data, std::size_t size, QString source)
    : m_data(data)
    , m_size(size)
    , m_source(std::move(source))
{
    // Sized once and not resized afterwards: listValue holds a reference to one entry while nested
    // lists fill others, and a resize would leave it dangling.
    m_scratch.resize(kProfonditaMassima + 1);
}

bool StepTokenizer::skipSpace()
{
    while (m_pos < m_size) {
        const char c = m_data[m_pos];
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\v') {
            ++m_pos;
        } else if (c == '/' && m_pos + 1 < m_size && m_data[m_pos + 1] == '*') {
            const char* fine = nullptr;
            for (std::size_t i = m_pos + 2; i + 1 < m_size; ++i) {
                if (m_data[i] == '*' && m_data[i + 1] == '/') {
                    fine = m_data + i;
                    break;
                }
            }
            if (!fine)
                truncated(QStringLiteral("inside a comment"));
            m_pos = std::size_t(fine - m_data) + 2;
        } else {
            return true;
        }
    }
    return false;
}

// A zero byte in the text looks the same as the end to callers.
char StepTokenizer::peek()
{
    return skipSpace() ? m_data[m_pos] : '\0';
}

void StepTokenizer::expect(char c, const char* what)
{
    if (!skipSpace())
        truncated(QStringLiteral("where %1 was expected").arg(QLatin1String(what)));
    if (m_data[m_pos] != c)
        fail(QStringLiteral("%1 expected").arg(QLatin1String(what)));
    ++m_pos;
}

// Spaces are consumed even when the answer is false; only the character itself is left in place.
bool StepTokenizer::accept(char c)
{
    if (skipSpace() && m_data[m_pos] == c) {
        ++m_pos;
        return true;
    }
    return false;
}

// The result is a view into the text, not a copy, so it lives as long as the buffer. When the next
// character is not a letter, nothing but spaces is consumed and the caller can still examine it.
std::string_view StepTokenizer::keyword()
{
    if (!skipSpace())
        return {};
    const std::size_t inizio = m_pos;
    if (!lettera(m_data[m_pos]))
        return {};
    while (m_pos < m_size && carattereChiave(m_data[m_pos]))
        ++m_pos;
    return std::string_view(m_data + inizio, m_pos - inizio);
}

std::uint64_t StepTokenizer::instanceNumber()
{
    expect('#', "an instance number (#n)");
    std::uint64_t number = 0;
    // from_chars skips no spaces, so the digits must follow # directly. No digits, a number beyond
    // 64 bits and #0 are all refused.
    const auto result = std::from_chars(m_data + m_pos, m_data + m_size, number);
    if (result.ec != std::errc() || number == 0)
        fail(QStringLiteral("an instance number after # expected"));
    m_pos = std::size_t(result.ptr - m_data);
    return number;
}

OdRxValue StepTokenizer::value(bool logicalSlot)
{
    return valueAt(0, logicalSlot);
}

// `depth` counts the lists and typed values around this one. `logicalSlot` matters only for .T.
// and .F. at this level, as nested values are read without it.
OdRxValue StepTokenizer::valueAt(int depth, bool logicalSlot)
{
    if (!skipSpace())
        truncated(QStringLiteral("inside a parameter list"));
    const char c = m_data[m_pos];
    switch (c) {
    case '$':
        ++m_pos;
        return OdRxValue();
    case '*':
        ++m_pos;
        return OdRxValue::derived();
    case '\'':
        return stringValue();
    case '"': {
        // Binary: a hexadecimal text, kept as it is written.
        const std::size_t inizio = ++m_pos;
        // No escapes apply here: the first double quote ends the value.
        while (m_pos < m_size && m_data[m_pos] != '"')
            ++m_pos;
        if (m_pos >= m_size)
            truncated(QStringLiteral("inside a binary value"));
        OdRxValue v(std::string(m_data + inizio, m_pos - inizio));
        ++m_pos;
        return v;
    }
    case '#': {
        const std::uint64_t number = instanceNumber();
        return OdRxValue::reference(number);
    }
    case '.': {
        const std::size_t inizio = ++m_pos;
        while (m_pos < m_size && m_data[m_pos] != '.' && carattereChiave(m_data[m_pos]))
            ++m_pos;
        if (m_pos >= m_size)
            truncated(QStringLiteral("inside an enumeration"));
        // Refuses an empty literal (..) and one interrupted by another character, such as a space.
        if (m_data[m_pos] != '.' || m_pos == inizio)
            fail(QStringLiteral("an enumeration (.LITERAL.) not closed"));
        const std::string_view literal(m_data + inizio, m_pos - inizio);
        ++m_pos;
        if (literal == "T")
            return logicalSlot ? OdRxValue(OdDAI::Logical::True) : OdRxValue(true);
        if (literal == "F")
            return logicalSlot ? OdRxValue(OdDAI::Logical::False) : OdRxValue(false);
        // Unknown has no boolean form, so it is a LOGICAL whatever the slot.
        if (literal == "U")
            return OdRxValue(OdDAI::Logical::Unknown);
        return OdRxValue::enumeration(std::string(literal).c_str());
    }
    case '(':
        // The outermost list has depth 0, so 64 levels are read and the next one raises. This
        // bounds the recursion and keeps the index into m_scratch in range.
        if (depth >= kProfonditaMassima)
            fail(QStringLiteral("lists nested deeper than %1").arg(kProfonditaMassima));
        return listValue(depth);
    default:
        break;
    }
    if (cifra(c) || c == '-' || c == '+')
        return numberValue();
    // A typed value, such as IFCLABEL('x'): a name and exactly one value in parentheses.
    if (lettera(c)) {
        const std::string_view name = keyword();
        expect('(', "( after a type name");
        // Typed values count towards the depth too. At the limit the inner value is not read, so
        // the expect below raises on whatever stands there.
        OdRxValue inner = depth >= kProfonditaMassima ? OdRxValue() : valueAt(depth + 1, false);
        expect(')', ") closing a typed value");
        return OdRxValue::typed(std::string(name).c_str(), inner);
    }
    fail(QStringLiteral("a value expected, found '%1'").arg(QChar::fromLatin1(c)));
}

// Expects the position to be on the opening parenthesis. For (1,(2,3),4) the outer items gather in
// m_scratch[0] and the inner ones in m_scratch[1], so the levels do not disturb each other and
// their storage is reused by later lists.
OdRxValue StepTokenizer::listValue(int depth)
{
    ++m_pos;  // (
    std::vector<OdRxValue>& items = m_scratch[std::size_t(depth)];
    items.clear();
    if (!accept(')')) {
        for (;;) {
            // Reached after a comma as well, so (1,) raises: a closing parenthesis does not begin
            // a value.
            items.push_back(valueAt(depth + 1, false));
            if (!skipSpace())
                truncated(QStringLiteral("inside a list"));
            if (m_data[m_pos] == ',') {
                ++m_pos;
                continue;
            }
            if (m_data[m_pos] == ')') {
                ++m_pos;
                break;
            }
            fail(QStringLiteral(", or ) expected in a list"));
        }
    }
    OdRxValue list = OdRxValue::listOf(items.data(), int(items.size()));
    // Drops the items but keeps the capacity for the next list at this depth.
    items.clear();
    return list;
}

// Counts parentheses from the opening one: in (A(1)B(2)) the depth goes 1, 2, 1, 2, 1, 0.
void StepTokenizer::skipParenthesised()
{
    expect('(', "(");
    int depth = 1;
    while (depth > 0) {
        if (m_pos >= m_size)
            truncated(QStringLiteral("inside a complex instance"));
        const char c = m_data[m_pos];
        if (c == '\'') {
            // Read as a string so that parentheses inside quotes are not counted. It ends past the
            // closing quote, hence no further step.
            stringValue();
            continue;
        }
        if (c == '(')
            ++depth;
        else if (c == ')')
            --depth;
        ++m_pos;
    }
}

OdRxValue StepTokenizer::numberValue()
{
    const char* inizio = m_data + m_pos;
    const char* fine = m_data + m_size;
    const char* p = inizio;
    if (*p == '-' || *p == '+')
        ++p;
    bool reale = false;
    // A sign is taken inside a number only right after E, so 1E-5 is one number while 1-5 ends
    // before the hyphen.
    while (p < fine && (cifra(*p) || *p == '.' || *p == 'E' || *p == 'e'
                        || ((*p == '-' || *p == '+') && (p[-1] == 'E' || p[-1] == 'e')))) {
        if (*p == '.' || *p == 'E' || *p == 'e')
            reale = true;
        ++p;
    }
    // Catches a sign with no number after it.
    if (p == inizio || (p == inizio + 1 && !cifra(*inizio)))
        fail(QStringLiteral("a number expected"));
    m_pos = std::size_t(p - m_data);
    // from_chars accepts a leading minus but not a plus, so the plus is left out.
    const char* numero = *inizio == '+' ? inizio + 1 : inizio;
    if (!reale) {
        long long integer = 0;
        const auto result = std::from_chars(numero, p, integer);
        // Digits beyond the range of long long raise instead of being rounded to a real.
        if (result.ec != std::errc() || result.ptr != p)
            fail(QStringLiteral("an integer out of range"));
        return OdRxValue(integer);
    }
    // "1." and "1.E5" are STEP reals that from_chars takes only in part: copy the
    // number with a 0 after a bare point.
    char buffer[64];
    std::size_t n = 0;
    // 1. becomes 1.0 and 1.E5 becomes 1.0E5. The bound leaves room for a character and the 0 that
    // may follow it.
    for (const char* q = numero; q < p && n + 2 < sizeof buffer; ++q) {
        buffer[n++] = *q;
        if (*q == '.' && (q + 1 == p || !cifra(q[1])))
            buffer[n++] = '0';
    }
    double real = 0.0;
    const auto result = std::from_chars(buffer, buffer + n, real);
    // Also refuses leftover characters, as in 1.2.3, and values outside the range of a double.
    if (result.ec != std::errc() || result.ptr != buffer + n)
        fail(QStringLiteral("a malformed real number"));
    return OdRxValue(real);
}

OdRxValue StepTokenizer::stringValue()
{
    const std::size_t inizio = ++m_pos;  // after '
    bool escape = false;
    for (;;) {
        if (m_pos >= m_size)
            truncated(QStringLiteral("inside a string"));
        const char c = m_data[m_pos];
        if (c == '\'') {
            // Two quotes in a row stand for one inside the text, so 'it''s' goes on to its last
            // quote.
            if (m_pos + 1 < m_size && m_data[m_pos + 1] == '\'') {
                escape = true;
                m_pos += 2;
                continue;
            }
            break;
        }
        if (c == '\\')
            escape = true;
        ++m_pos;
    }
    const char* begin = m_data + inizio;
    const char* end = m_data + m_pos;
    ++m_pos;  // closing '
    // The common case: the bytes between the quotes are taken as they are.
    if (!escape)
        return OdRxValue(std::string(begin, end));
    std::string text;
    text.reserve(std::size_t(end - begin));
    decodeEscapes(begin, end, text);
    return OdRxValue(text);
}

// Works on the text between the quotes and appends UTF-8 to `out`. Each branch consumes its whole
// escape, so its characters are not read again as text.
void StepTokenizer::decodeEscapes(const char* p, const char* end, std::string& out) const
{
    while (p < end) {
        const char c = *p;
        if (c == '\'' && p + 1 < end && p[1] == '\'') {
            out.push_back('\'');
            p += 2;
            continue;
        }
        if (c != '\\') {
            // Bytes above ASCII are not STEP, but some writers put UTF-8 as it is: keep it.
            out.push_back(c);
            ++p;
            continue;
        }
        if (p + 1 < end && p[1] == '\\') {
            out.push_back('\\');
            p += 2;
            continue;
        }
        // \X2\hhhh…\X0\ and \X4\hhhhhhhh…\X0\: UTF-16 units or code points.
        if (end - p >= 4 && p[1] == 'X' && (p[2] == '2' || p[2] == '4') && p[3] == '\\') {
            const int digits = p[2] == '2' ? 4 : 8;
            const char* q = p + 4;
            std::uint32_t alto = 0;
            while (q < end && *q != '\\') {
                const long code = leggiEsadecimale(q, end, digits);
                if (code < 0)
                    fail(QStringLiteral("a malformed \\X%1\\ escape in a string").arg(p[2]));
                q += digits;
                // Half of a surrogate pair: it is held until the next unit completes it. D83D then
                // DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                if (digits == 4 && code >= 0xD800 && code < 0xDC00) {
                    alto = std::uint32_t(code);
                    continue;
                }
                if (digits == 4 && code >= 0xDC00 && code < 0xE000 && alto) {
                    appendUtf8(out, 0x10000 + ((alto - 0xD800) << 10) + (std::uint32_t(code) - 0xDC00));
                    alto = 0;
                    continue;
                }
                appendUtf8(out, std::uint32_t(code));
            }
            // The length is tested first, so the comparison stays within the string.
            if (end - q < 4 || std::strncmp(q, "\\X0\\", 4) != 0)
                fail(QStringLiteral("a \\X%1\\ escape not closed by \\X0\\").arg(p[2]));
            p = q + 4;
            continue;
        }
        // \X\hh: one ISO 8859-1 character.
        if (end - p >= 5 && p[1] == 'X' && p[2] == '\\') {
            const long code = leggiEsadecimale(p + 3, end, 2);
            if (code < 0)
                fail(QStringLiteral("a malformed \\X\\ escape in a string"));
            appendUtf8(out, std::uint32_t(code));
            p += 5;
            continue;
        }
        // \S\c: the character c of the upper half of the code page (ISO 8859-1 here).
        if (end - p >= 4 && p[1] == 'S' && p[2] == '\\') {
            // The cast keeps a byte above 127 from turning negative where char is signed. For
            // \S\i, 0x69 + 128 is 0xE9.
            appendUtf8(out, std::uint32_t(static_cast<unsigned char>(p[3])) + 128u);
            p += 4;
            continue;
        }
        // \P?\ chooses the code page of later \S\ escapes: Latin-1 stands for all.
        if (end - p >= 4 && p[1] == 'P' && p[3] == '\\') {
            p += 4;
            continue;
        }
        // A backslash that begins none of these forms is kept as plain text.
        out.push_back(c);
        ++p;
    }
}

// Counts line ends from the start up to the current position, beginning at 1. The cost grows with
// the position, so it suits error messages and not every token.
int StepTokenizer::line() const
{
    int numero = 1;
    for (std::size_t i = 0; i < m_pos && i < m_size; ++i) {
        if (m_data[i] == '\n')
            ++numero;
    }
    return numero;
}

// The line is that of the current position, so call it before moving past the fault.
void StepTokenizer::fail(const QString& what) const
{
    throw OdError(eInvalidInput,
                  OdString(QStringLiteral("The IFC file %1 is damaged at line %2: %3")
                               .arg(m_source)
                               .arg(line())
                               .arg(what)
                               .toStdWString()));
}

// Gives no line, since the fault is where the text ends.
void StepTokenizer::truncated(const QString& where) const
{
    throw OdError(eInvalidInput, OdString(QStringLiteral("The IFC file %1 is truncated: it ends %2")
                                              .arg(m_source, where)
                                              .toStdWString()));
}

} // namespace OdIfc
