/*
 * Builds the text of a DXF file in memory as pairs of lines, a group code and then its value. The
 * value writers put the code down through codice and append the value with a newline to m_bytes,
 * so the pairs stand in the order of the calls. Wide text passes through codifica, which yields
 * Windows-1252 bytes with escapes for what that code page lacks. inUtf8 turns such bytes into
 * UTF-8 and leaves the escapes, being ASCII, as they are.
 */
#include "platform/drawingdb/dxfflusso.h"

#include "core/globaliunit.h"
#include "platform/drawingdb/oderror.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// Windows-1252's characters 0x80..0x9F; 0 where the code page has none.
const char16_t kCp1252Alti[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

// Gives the Windows-1252 byte of a character, or -1 when there is none and the caller must escape
// it. The euro sign 0x20AC sits at index 0 of the table and so gives 0x80.
int byteCp1252(uint32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return int(c);
    for (int i = 0; i < 32; ++i)
        if (kCp1252Alti[i] && kCp1252Alti[i] == c)
            return 0x80 + i;
    return -1;
}

// Callers pass at most 0xFFFF, so the escape has exactly four digits: 0x416 becomes \U+0416.
void escapeUnicode(std::string& out, uint32_t c)
{
    char hex[16];
    std::snprintf(hex, sizeof hex, "\\U+%04X", unsigned(c));
    out.append(hex);
}

} // namespace

// dxflib opens its own file by name: an empty name opens nothing, and every output
// goes through the overrides below into memory instead.
FlussoDxf::FlussoDxf(DL_Codes::version version, int precision)
    : DL_WriterA("", version), m_precision(std::max(1, std::min(precision, 17)))
{
    m_bytes.reserve(1 << 16);
}

void FlussoDxf::codice(int gc) const
{
    // Right-aligned in three columns, as files of other programs have them.
    char buffer[16];
    // The digits start at offset 3, leaving room to pad backwards: 5 becomes "  5", while 1000
    // gets no padding.
    char* end = std::to_chars(buffer + 3, buffer + sizeof buffer, gc).ptr;
    const int digits = int(end - (buffer + 3));
    char* start = buffer + 3;
    for (int pad = 3 - digits; pad > 0; --pad)
        *--start = ' ';
    *end++ = '\n';
    m_bytes.append(start, size_t(end - start));
}

void FlussoDxf::dxfReal(int gc, double value) const
{
    // Tested before the code is written, so a refused value leaves no group code without its value
    // in m_bytes.
    if (!std::isfinite(value))
        throw OdError(eInvalidInput, OdString((L"A value of group " + std::to_wstring(gc) +
                                               L" is not a number: the drawing cannot be written").c_str()));
    codice(gc);
    char buffer[48];
    // The comparison also holds for -0.0, which is thus written as 0.0. Stopping at 40 leaves room
    // for the ".0" and newline added below.
    int n = int(std::to_chars(buffer, buffer + 40, value == 0.0 ? 0.0 : value, std::chars_format::general,
                              m_precision)
                    .ptr -
                buffer);
    // Whole numbers keep a decimal point, as readers of reals expect.
    bool punto = false;
    for (int i = 0; i < n; ++i)
        if (buffer[i] == '.' || buffer[i] == 'e' || buffer[i] == 'E')
            punto = true;
    // 5 becomes 5.0, but 1e+20 stays as it is, since a suffix after the exponent would spoil the
    // number.
    if (!punto) {
        buffer[n++] = '.';
        buffer[n++] = '0';
    }
    buffer[n++] = '\n';
    m_bytes.append(buffer, size_t(n));
}

void FlussoDxf::dxfInt(int gc, int value) const
{
    codice(gc);
    // Six columns wide, right-aligned: a table's count is put back in place this way.
    char buffer[24];
    // A number wider than six columns is written whole, without padding.
    char* end = std::to_chars(buffer + 6, buffer + sizeof buffer, value).ptr;
    char* start = buffer + 6;
    for (int pad = 6 - int(end - start); pad > 0; --pad)
        *--start = ' ';
    *end++ = '\n';
    m_bytes.append(start, size_t(end - start));
}

void FlussoDxf::dxfHex(int gc, int value) const
{
    // Going through unsigned stops sign extension to 64 bits: -1 is written as FFFFFFFF.
    handle64(gc, uint64_t(unsigned(value)));
}

void FlussoDxf::handle64(int gc, uint64_t handle) const
{
    codice(gc);
    char buffer[24];
    const int n = std::snprintf(buffer, sizeof buffer, "%llX\n", static_cast<unsigned long long>(handle));
    m_bytes.append(buffer, size_t(n));
}

// The value is written as it stands, so it must hold no newline, which would end the pair early.
void FlussoDxf::dxfString(int gc, const char* value) const
{
    codice(gc);
    m_bytes.append(value);
    m_bytes.push_back('\n');
}

void FlussoDxf::dxfString(int gc, const std::string& value) const
{
    codice(gc);
    m_bytes.append(value);
    m_bytes.push_back('\n');
}

void FlussoDxf::testo(int gc, const OdString& value) const
{
    dxfString(gc, codifica(value));
}

void FlussoDxf::punto(int gc, double x, double y, double z) const
{
    // The axes are ten codes apart: a point of group 10 uses 10, 20 and 30.
    dxfReal(gc, x);
    dxfReal(gc + 10, y);
    dxfReal(gc + 20, z);
}

void FlussoDxf::punto2d(int gc, double x, double y) const
{
    dxfReal(gc, x);
    dxfReal(gc + 10, y);
}

std::string FlussoDxf::inUtf8(const std::string& cp1252)
{
    std::string out;
    out.reserve(cp1252.size() + cp1252.size() / 16);
    for (const char byte : cp1252) {
        const auto b = uint8_t(byte);
        if (b < 0x80) {
            out.push_back(byte);
            continue;
        }
        // A byte the code page leaves empty keeps its own value, so 0x81 becomes U+0081.
        const uint32_t c = b < 0xA0 && kCp1252Alti[b - 0x80] ? kCp1252Alti[b - 0x80] : b;
        // Two bytes suffice below 0x800; three cover the rest, as no table entry exceeds 0xFFFF.
        // 0x80 becomes E2 82 AC.
        if (c < 0x800) {
            out.push_back(char(0xC0 | (c >> 6)));
        } else {
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        }
        out.push_back(char(0x80 | (c & 0x3F)));
    }
    return out;
}

std::string FlussoDxf::codifica(const OdString& text, bool paragrafi)
{
    const std::wstring& w = text.str();
    std::string out;
    out.reserve(w.size());
    for (size_t i = 0; i < w.size(); ++i) {
        uint32_t c = uint32_t(w[i]);
        // wchar_t may hold UTF-16 halves: join a pair into one character.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < w.size() && uint32_t(w[i + 1]) >= 0xDC00 &&
            uint32_t(w[i + 1]) < 0xE000) {
            // D83D and DE00 join into 0x1F600; the extra step of i skips the second half.
            c = 0x10000 + ((c - 0xD800) << 10) + (uint32_t(w[i + 1]) - 0xDC00);
            ++i;
        }
        // Must come before the control character test, which would otherwise write the newline as
        // ^J.
        if (c == '\n' && paragrafi) {
            out.append("\\P");
        } else if (c < 0x20) {
            // A raw control character would break the line structure of the file.
            out.push_back('^');
            out.push_back(char(c + 0x40));
        } else if (const int b = byteCp1252(c); b >= 0) {
            out.push_back(char(b));
        } else if (c > 0xFFFF) {
            // Split into halves again, because the escape holds four digits: 0x1F600 gives
            // \U+D83D\U+DE00.
            const uint32_t v = c - 0x10000;
            escapeUnicode(out, 0xD800 + (v >> 10));
            escapeUnicode(out, 0xDC00 + (v & 0x3FF));
        } else {
            escapeUnicode(out, c);
        }
    }
    return out;
}
