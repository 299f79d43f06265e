/*
 * Splits the bytes of an ASCII DXF file into sections, records and code/value pairs, and converts
 * single values when they are asked for. leggiGruppiDxf() walks the file two lines at a time, a
 * code and its value, and keeps pointers to the open section, the current record and the owner of
 * a running sequence. It stops with an OdError at the first line that breaks the structure. Types,
 * names and values are views into the byte array, so the array must outlive the DxfFile and stay
 * unchanged. The DxfRecord getters search the pairs on each call and fall back to a default when a
 * code is absent.
 */
#include "platform/drawingdb/dxfgruppi.h"

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbhandle.h"
#include "platform/drawingdb/oderror.h"

#include <QString>

#include <charconv>
#include <cstring>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Trims a view without copying. The carriage return is cut at the end as well, so "  10\r" gives
// "10"; a text of blanks gives an empty view.
std::string_view senzaSpazi(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// Does not return: the parser relies on that and uses the section pointer right after a check that
// ends here. Lines count from 1.
[[noreturn]] void fileDanneggiato(size_t line, const char* what)
{
    throw OdError(eBadDxfFile, OdString(QStringLiteral("Damaged DXF file (line %1): %2")
                                            .arg(qulonglong(line))
                                            .arg(QString::fromLatin1(what))
                                            .toStdWString()));
}

[[noreturn]] void valoreDanneggiato(size_t line, long code)
{
    throw OdError(eBadDxfFile, OdString(QStringLiteral("Damaged DXF file (line %1): group code %2 needs a number")
                                            .arg(qulonglong(line))
                                            .arg(code)
                                            .toStdWString()));
}

// Whether the value of group `code` must be a number: reals and integers by the ranges
// of the format; texts, handles and binary chunks are any bytes.
bool valoreNumerico(long code)
{
    return (code >= 10 && code <= 79) || (code >= 90 && code <= 99) || (code >= 110 && code <= 149)
        || (code >= 160 && code <= 179) || (code >= 210 && code <= 239) || (code >= 270 && code <= 299)
        || (code >= 370 && code <= 389) || (code >= 400 && code <= 409) || (code >= 420 && code <= 429)
        || (code >= 440 && code <= 469) || (code >= 1010 && code <= 1071);
}

// A number as the format writes them (sign, digits, a point, an exponent), checked
// without converting it: every value of a large file passes through here.
bool formaNumero(std::string_view text)
{
    // Accepts "-1.5e3", ".5" and "5."; refuses "", ".", "1e" and "1 2". Words such as "nan" fail
    // too, as they hold no leading digit.
    text = senzaSpazi(text);
    size_t i = 0;
    const size_t n = text.size();
    const auto cifre = [&] {
        const size_t inizio = i;
        while (i < n && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i - inizio;
    };
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    size_t mantissa = cifre();
    if (i < n && text[i] == '.') {
        ++i;
        mantissa += cifre();
    }
    // Digits before and after the point count together, so one on either side is enough.
    if (mantissa == 0)
        return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (cifre() == 0)
            return false;
    }
    return i == n;
}

bool vale(std::string_view a, const char* b)
{
    return a == std::string_view(b);
}

// Records that own the records after them up to SEQEND.
bool apreSequenza(const DxfRecord& record)
{
    if (vale(record.type, "POLYLINE"))
        return true;
    return vale(record.type, "INSERT") && record.integer(66) == 1;
}

// Bytes 0x80-0xFF of Windows-1252.
const char16_t* tabellaCodePage()
{
    // Indexed by the byte less 0x80: byte 0xE9 reads entry 105. Bytes below 0x80 must not come
    // here; decode() takes them as they are.
    static const char16_t cp1252[128] = {
        0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152,
        0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122,
        0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178, 0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6,
        0x00A7, 0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, 0x00B0, 0x00B1, 0x00B2, 0x00B3,
        0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF, 0x00C0,
        0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7, 0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD,
        0x00CE, 0x00CF, 0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7, 0x00D8, 0x00D9, 0x00DA,
        0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF, 0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
        0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF, 0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4,
        0x00F5, 0x00F6, 0x00F7, 0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF};
    return cp1252;
}

} // namespace

// Converts a real and leaves `value` untouched on failure. Blank text, text over 64 characters,
// trailing characters and results that are not finite are refused: "1e999" overflows to infinity
// and fails.
bool dxfNumero(std::string_view text, double& value)
{
    text = senzaSpazi(text);
    if (text.empty() || text.size() > 64)
        return false;
    // strtod() needs a terminating zero, which a view into the file does not have, so the text is
    // copied first. The extra byte holds that zero when all 64 are used.
    char buffer[65];
    text.copy(buffer, text.size());
    buffer[text.size()] = '\0';
    char* end = nullptr;
    const double parsed = std::strtod(buffer, &end);
    if (end == buffer || *end != '\0' || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

bool dxfIntero(std::string_view text, long& value)
{
    text = senzaSpazi(text);
    // std::from_chars does not accept a leading plus sign.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    long parsed = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || text.empty()) {
        // Some writers put reals where integers belong.
        double real = 0.0;
        // "3.7" stops from_chars at the point, is read again as a real and cut towards zero to 3.
        // The 2e9 limit keeps the cast within a 32-bit long, the size it has on Windows.
        if (!dxfNumero(text, real) || std::abs(real) > 2e9)
            return false;
        parsed = long(real);
    }
    value = parsed;
    return true;
}

bool DxfRecord::has(int code) const
{
    for (const DxfCoppia& pair : pairs)
        if (pair.code == code)
            return true;
    return false;
}

// Gives the first pair of the code, blanks included. Later pairs of the same code have to be read
// from `pairs` directly, as the line-type reader does for its dashes.
std::string_view DxfRecord::value(int code, std::string_view fallback) const
{
    for (const DxfCoppia& pair : pairs)
        if (pair.code == code)
            return pair.value;
    return fallback;
}

double DxfRecord::real(int code, double fallback) const
{
    for (const DxfCoppia& pair : pairs)
        if (pair.code == code) {
            double value = fallback;
            // The first pair decides: if it cannot be converted the fallback is returned, and
            // later pairs of the code are not tried.
            return dxfNumero(pair.value, value) ? value : fallback;
        }
    return fallback;
}

long DxfRecord::integer(int code, long fallback) const
{
    for (const DxfCoppia& pair : pairs)
        if (pair.code == code) {
            long value = fallback;
            return dxfIntero(pair.value, value) ? value : fallback;
        }
    return fallback;
}

OdGePoint3d DxfRecord::point(int xCode, OdGePoint3d fallback) const
{
    // The format spaces a point's codes by ten: 11 reads 11, 21 and 31, and 210 reads 210, 220 and
    // 230. Each coordinate falls back by itself, so a point without its z code keeps the
    // fallback's z.
    return OdGePoint3d(real(xCode, fallback.x), real(xCode + 10, fallback.y), real(xCode + 20, fallback.z));
}

// A missing code and a text that is not hexadecimal both give 0, so callers cannot tell them
// apart.
uint64_t DxfRecord::handle(int code) const
{
    const std::string_view text = senzaSpazi(value(code));
    uint64_t handle = 0;
    return OdDbHandle::fromHex(text.data(), text.size(), handle) ? handle : 0;
}

// The first section of that name, or null. The pointer goes into the file's vector and holds while
// that vector is unchanged.
const DxfSezione* DxfFile::section(std::string_view name) const
{
    for (const DxfSezione& s : sections)
        if (s.name == name)
            return &s;
    return nullptr;
}

DxfFile leggiGruppiDxf(const QByteArray& bytes)
{
    DxfFile file;
    const char* data = bytes.constData();
    const size_t size = size_t(bytes.size());
    size_t pos = 0;
    size_t line = 0;
    // Hands out the next line without its line feed or carriage return and counts it. The last
    // line may lack a line feed; false means no bytes are left.
    auto nextLine = [&](std::string_view& out) {
        if (pos >= size)
            return false;
        const char* start = data + pos;
        const void* found = std::memchr(start, '\n', size - pos);
        const size_t length = found ? size_t(static_cast<const char*>(found) - start) : size - pos;
        out = std::string_view(start, length);
        if (!out.empty() && out.back() == '\r')
            out.remove_suffix(1);
        pos += length + (found ? 1 : 0);
        ++line;
        return true;
    };

    DxfSezione* section = nullptr;
    DxfRecord* record = nullptr;
    // The record that owns the current one (POLYLINE, INSERT with attributes).
    DxfRecord* owner = nullptr;
    DxfRecord sequenceEnd;
    bool expectName = false;
    bool ended = false;
    std::string_view codeText;
    std::string_view value;
    while (!ended && nextLine(codeText)) {
        const std::string_view trimmed = senzaSpazi(codeText);
        if (trimmed.empty() && pos >= size)
            break; // a final empty line
        long code = 0;
        // dxfIntero() also takes reals, so "10.5" would pass as code 10 without the search for a
        // point.
        if (!dxfIntero(trimmed, code) || trimmed.find('.') != std::string_view::npos)
            fileDanneggiato(line, "a group code is not a number");
        if (!nextLine(value))
            fileDanneggiato(line, "the file ends after a group code");
        // Code 999 is a comment in the format. It is dropped before the later checks, so it may
        // stand even between "SECTION" and the section's name.
        if (code == 999)
            continue;
        // A value of the wrong kind is a line out of step: what follows would be read
        // under the wrong codes, and the record lost or garbled without a word.
        if (valoreNumerico(code) && !formaNumero(value))
            valoreDanneggiato(line, code);
        if (code == 0) {
            const std::string_view type = senzaSpazi(value);
            if (vale(type, "EOF")) {
                if (section)
                    fileDanneggiato(line, "the file ends inside a section");
                ended = true;
                break;
            }
            if (vale(type, "SECTION")) {
                if (section)
                    fileDanneggiato(line, "a section starts inside another");
                file.sections.push_back(DxfSezione());
                // The pointer goes into a vector that grows with the next section. That is sound
                // because a section can start only after ENDSEC has cleared the pointer.
                section = &file.sections.back();
                record = nullptr;
                owner = nullptr;
                expectName = true;
                continue;
            }
            if (!section)
                fileDanneggiato(line, "a record stands outside every section");
            if (vale(type, "ENDSEC")) {
                section = nullptr;
                record = nullptr;
                owner = nullptr;
                continue;
            }
            if (owner && (vale(type, "VERTEX") || vale(type, "ATTRIB"))) {
                owner->children.push_back(DxfRecord());
                // Adding a child may move the earlier children, so `record` is taken anew at once.
                // `owner` stays valid, since it lies in the section's deque.
                record = &owner->children.back();
            } else if (owner && vale(type, "SEQEND")) {
                // The end of a sequence carries only its handle and layer: set aside.
                owner = nullptr;
                sequenceEnd.pairs.clear();
                // Pairs after SEQEND need somewhere to go, or they would land in the last child.
                // This scratch record is emptied for each sequence and does not reach the result.
                record = &sequenceEnd;
                continue;
            } else {
                owner = nullptr;
                section->records.push_back(DxfRecord());
                record = &section->records.back();
            }
            record->type = type;
            record->pairs.reserve(12);
            record->line = line;
            continue;
        }
        if (expectName) {
            if (code != 2)
                fileDanneggiato(line, "a section has no name");
            section->name = senzaSpazi(value);
            expectName = false;
            continue;
        }
        if (!record) {
            // Pairs between a section's name and its first record: the header variables
            // of old files start that way; anything else is out of place.
            if (!section)
                fileDanneggiato(line, "a value stands outside every section");
            section->records.push_back(DxfRecord());
            record = &section->records.back();
        }
        record->pairs.push_back({int(code), value});
        if (!owner && code == 66 && !section->records.empty() && record == &section->records.back()
            && apreSequenza(*record))
            owner = record;
    }
    // A missing EOF record is accepted when the last section was closed; an open section is not.
    if (section)
        fileDanneggiato(line, "the file ends inside a section");
    if (file.sections.empty())
        fileDanneggiato(line, "the file holds no section");
    return file;
}

OdString DxfTesti::decode(std::string_view text) const
{
    QString decoded;
    if (m_utf8) {
        decoded = QString::fromUtf8(text.data(), qsizetype(text.size()));
    } else {
        const char16_t* table = tabellaCodePage();
        decoded.reserve(qsizetype(text.size()));
        for (const char c : text) {
            const unsigned char b = static_cast<unsigned char>(c);
            decoded.append(b < 0x80 ? QChar(b) : QChar(table[b - 0x80]));
        }
    }
    // \U+XXXX: the character of that code point.
    qsizetype at = decoded.indexOf(QLatin1String("\\U+"));
    // An escape takes 7 characters, "\U+" and four hexadecimal digits, so a shorter tail ends the
    // search and stays as text.
    while (at >= 0 && at + 7 <= decoded.size()) {
        bool ok = false;
        const uint codePoint = decoded.mid(at + 3, 4).toUInt(&ok, 16);
        if (ok) {
            decoded.replace(at, 7, QString::fromUcs4(reinterpret_cast<const char32_t*>(&codePoint), 1));
            // The search goes on behind the new character, so an escape that yields a backslash
            // cannot form a second escape with the text after it.
            at = decoded.indexOf(QLatin1String("\\U+"), at + 1);
        } else {
            at = decoded.indexOf(QLatin1String("\\U+"), at + 3);
        }
    }
    return OdString(decoded.toStdWString());
}
