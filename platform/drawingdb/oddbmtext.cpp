/*
 * Turns text with inline formatting codes into runs of one format and places them around the
 * attachment point. The parser frammenti cuts the contents into runs, each with its format and
 * line number; text() joins them into plain text, while explodeFragments starts from the entity's
 * own format, estimates widths and passes positioned fragments to a callback. Line breaks come
 * from the codes in the contents alone: the stored width wraps nothing. Both methods parse anew on
 * each call, so nothing has to be refreshed after setContents.
 */
#include "platform/drawingdb/oddbmtext.h"

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbtextstyletablerecord.h"

#include <cmath>
#include <vector>

namespace {

// Average advance of a character in capital heights: the layout here knows no font
// metrics, so runs are placed by this estimate.
const double kAvanzamentoCarattere = 0.8;
// Baseline to baseline, in text heights, at line spacing factor 1.
const double kInterlinea = 5.0 / 3.0;

// The format in force at one point of the text. It is copied whole into each run and onto the
// brace stack, so later codes can't alter runs already made. The oblique angle is in radians.
struct FormatoTesto
{
    OdString typeface;
    OdString fontFile;
    bool bold = false;
    bool italic = false;
    int charset = 0;
    int pitch = 0;
    double height = 0.0;
    double widthFactor = 1.0;
    double oblique = 0.0;
    double tracking = 1.0;
    OdCmEntityColor color;
    bool underlined = false;
    bool overlined = false;
    bool strike = false;
};

// The parser leaves x at 0; explodeFragments sets it to the distance from the start of the line.
struct Frammento
{
    std::wstring text;
    FormatoTesto format;
    int line = 0;
    double x = 0.0;
};

// Reads up to ';' (excluded) from position i; i ends after the ';'.
std::wstring finoAPuntoEVirgola(const std::wstring& s, size_t& i)
{
    const size_t end = s.find(L';', i);
    std::wstring value = s.substr(i, end == std::wstring::npos ? std::wstring::npos : end - i);
    // Without a ';' the rest of the contents becomes the value and i lands on the end, which also
    // ends the parser's loop.
    i = end == std::wstring::npos ? s.size() : end + 1;
    return value;
}

// Reads a leading number and ignores what follows it, so "2.5abc" gives 2.5. Text without a
// number, a value out of range, infinity and NaN give the fallback.
double numero(const std::wstring& text, double fallback)
{
    try {
        size_t used = 0;
        const double value = std::stod(text, &used);
        return used > 0 && std::isfinite(value) ? value : fallback;
    } catch (...) {
        return fallback;
    }
}

// Splits the contents into runs of one format, line by line.
std::vector<Frammento> frammenti(const std::wstring& s, const FormatoTesto& base)
{
    std::vector<Frammento> runs;
    std::vector<FormatoTesto> stack;
    FormatoTesto current = base;
    std::wstring text;
    int line = 0;
    // Ends the current run with the format it was collected under, so it has to be called before a
    // code changes `current` or `line`. Empty text makes no run.
    auto chiudi = [&]() {
        if (!text.empty())
            runs.push_back({text, current, line, 0.0});
        text.clear();
    };
    for (size_t i = 0; i < s.size();) {
        const wchar_t c = s[i];
        if (c == L'{') {
            chiudi();
            stack.push_back(current);
            ++i;
            continue;
        }
        if (c == L'}') {
            chiudi();
            // A closing brace without an opening one is dropped and the format stays as it is.
            if (!stack.empty()) {
                current = stack.back();
                stack.pop_back();
            }
            ++i;
            continue;
        }
        // A backslash that ends the contents has no code after it and is kept as text.
        if (c != L'\\' || i + 1 >= s.size()) {
            text += c;
            ++i;
            continue;
        }
        const wchar_t code = s[i + 1];
        i += 2;
        switch (code) {
        case L'P':
        case L'X':
            chiudi();
            ++line;
            break;
        case L'~':
            text += L' ';
            break;
        case L'\\':
        case L'{':
        case L'}':
            text += code;
            break;
        case L'f':
        case L'F': {
            chiudi();
            // For example \fName|b1|i0|c0|p34; gives typeface Name, bold on, italic off, charset 0
            // and pitch 34. Options that are left out keep their current values.
            const std::wstring spec = finoAPuntoEVirgola(s, i);
            const size_t bar = spec.find(L'|');
            const std::wstring name = spec.substr(0, bar);
            if (code == L'F') {
                current.fontFile = OdString(name);
                current.typeface = OdString();
            } else {
                current.typeface = OdString(name);
            }
            // Here p stands on a '|' and the loop goes on while at least one character follows it.
            // A name without options leaves bar at npos and skips the loop.
            for (size_t p = bar; p != std::wstring::npos && p + 2 < spec.size() + 1;) {
                const size_t next = spec.find(L'|', p + 1);
                const std::wstring option = spec.substr(p + 1, next == std::wstring::npos ? std::wstring::npos : next - p - 1);
                // An option needs its letter and at least one more character; a lone "b" changes
                // nothing.
                if (option.size() >= 2) {
                    const int value = int(numero(option.substr(1), 0.0));
                    switch (option[0]) {
                    case L'b': current.bold = value != 0; break;
                    case L'i': current.italic = value != 0; break;
                    case L'c': current.charset = value; break;
                    case L'p': current.pitch = value; break;
                    default: break;
                    }
                }
                p = next;
            }
            break;
        }
        case L'H': {
            chiudi();
            std::wstring value = finoAPuntoEVirgola(s, i);
            // A trailing x makes the height a multiple of the current one: at height 2.5, \H0.5x;
            // gives 1.25, while \H0.5; gives 0.5. A zero, negative or unreadable value leaves the
            // height alone.
            const bool relative = !value.empty() && (value.back() == L'x' || value.back() == L'X');
            if (relative)
                value.pop_back();
            const double h = numero(value, 0.0);
            if (h > 0.0)
                current.height = relative ? current.height * h : h;
            break;
        }
        case L'C': {
            chiudi();
            const int index = int(numero(finoAPuntoEVirgola(s, i), 256));
            // An index outside 0 to 257 keeps the current colour; an unreadable one was turned
            // into 256 above.
            if (index >= 0 && index <= 257)
                current.color.setColorIndex(int16_t(index));
            break;
        }
        case L'c': {
            chiudi();
            const long rgb = long(numero(finoAPuntoEVirgola(s, i), 0));
            current.color.setRGB(uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb));
            break;
        }
        case L'W': chiudi(); current.widthFactor = numero(finoAPuntoEVirgola(s, i), current.widthFactor); break;
        case L'Q': chiudi(); current.oblique = numero(finoAPuntoEVirgola(s, i), 0.0) * M_PI / 180.0; break;
        case L'T': chiudi(); current.tracking = numero(finoAPuntoEVirgola(s, i), 1.0); break;
        case L'A':
        case L'p':
            // These codes have no effect here, but their value must be read past or it would show
            // up as text.
            finoAPuntoEVirgola(s, i);
            break;
        case L'L': chiudi(); current.underlined = true; break;
        case L'l': chiudi(); current.underlined = false; break;
        case L'O': chiudi(); current.overlined = true; break;
        case L'o': chiudi(); current.overlined = false; break;
        case L'K': chiudi(); current.strike = true; break;
        case L'k': chiudi(); current.strike = false; break;
        // The run is not closed, since the format stays the same: \S1^2; adds 1/2 to the text
        // around it.
        case L'S': {
            // A stacked fraction: upper and lower parts shown as "a/b".
            std::wstring stacked = finoAPuntoEVirgola(s, i);
            for (wchar_t& ch : stacked)
                if (ch == L'^' || ch == L'#')
                    ch = L'/';
            text += stacked;
            break;
        }
        default:
            // An unknown code is shown as written.
            text += L'\\';
            text += code;
            break;
        }
    }
    chiudi();
    return runs;
}

// The format before any code applies: height and colour come from the entity, the font and width
// factor from its text style. A style scale that is not positive leaves the factor at 1.
FormatoTesto formatoIniziale(const OdDbMText& mtext)
{
    FormatoTesto format;
    format.height = mtext.textHeight();
    format.color = mtext.entityColor();
    OdGiTextStyle style;
    giFromDbTextStyle(mtext.textStyle(), style);
    style.font(format.typeface, format.bold, format.italic, format.charset, format.pitch);
    format.fontFile = style.fileName();
    if (style.xScale() > 0.0)
        format.widthFactor = style.xScale();
    return format;
}

double larghezzaStimata(const Frammento& run)
{
    // Five characters at height 2 and width factor 1 come to 5 * 2 * 0.8 = 8 units. Tracking and
    // slant are not counted.
    return double(run.text.size()) * run.format.height * kAvanzamentoCarattere * run.format.widthFactor;
}

} // namespace

OdGeVector3d OdDbMText::direction() const
{
    // A zero vector has no direction to normalise, so the world X axis stands in.
    return m_direction.length() > 0.0 ? m_direction.normal() : OdGeVector3d::kXAxis;
}

double OdDbMText::rotation() const
{
    // The first two columns of the matrix are the plane's own axes in world coordinates; the angle
    // is measured from the first towards the second.
    const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(m_normal);
    const OdGeVector3d ax(toWorld.entry[0][0], toWorld.entry[1][0], toWorld.entry[2][0]);
    const OdGeVector3d ay(toWorld.entry[0][1], toWorld.entry[1][1], toWorld.entry[2][1]);
    const OdGeVector3d d = direction();
    return std::atan2(d.dotProduct(ay), d.dotProduct(ax));
}

void OdDbMText::setRotation(double rotation)
{
    OdGeVector3d d(std::cos(rotation), std::sin(rotation), 0.0);
    // The vector is built in the plane of the normal and then taken to world coordinates, so the
    // normal has to be set before the rotation.
    m_direction = d.transformBy(OdGeMatrix3d::planeToWorld(m_normal));
}

OdString OdDbMText::text() const
{
    std::wstring plain;
    int line = 0;
    for (const Frammento& run : frammenti(m_contents.str(), FormatoTesto())) {
        // One line feed for each line passed, blank ones included. Breaks after the last run add
        // none, as no run follows them.
        for (; line < run.line; ++line)
            plain += L'\n';
        plain += run.text;
    }
    return OdString(plain);
}

void OdDbMText::explodeFragments(FragmentCallBackFn callback, void* parameter) const
{
    if (!callback)
        return;
    std::vector<Frammento> runs = frammenti(m_contents.str(), formatoIniziale(*this));
    if (runs.empty())
        return;
    // Lines: runs side by side, each line as wide as its runs.
    const int lines = runs.back().line + 1;
    std::vector<double> widths(size_t(lines), 0.0);
    for (Frammento& run : runs) {
        run.x = widths[size_t(run.line)];
        widths[size_t(run.line)] += larghezzaStimata(run);
    }
    // Spacing follows the height of the entity, not heights set by codes: height 3 at factor 1
    // gives 5 from baseline to baseline.
    const double spacing = kInterlinea * m_textHeight * m_lineSpacingFactor;
    const double capital = m_textHeight;
    const double blockHeight = capital + spacing * (lines - 1);
    // Relies on the attachment values running 1 to 9 by rows: 6 gives row 1 and column 2, middle
    // right.
    const int row = (m_attachment - 1) / 3;    // 0 top, 1 middle, 2 bottom
    const int column = (m_attachment - 1) % 3; // 0 left, 1 centre, 2 right
    // Three lines of height 3 spaced 5 make a block 13 high. The first baseline is then at -3 for
    // top, 3.5 for middle and 10 for bottom, where the last baseline falls on the location itself.
    const double firstBaseline = row == 0 ? -capital : row == 1 ? blockHeight / 2.0 - capital : blockHeight - capital;

    const OdGeVector3d xAxis = direction();
    const OdGeVector3d yAxis = m_normal.crossProduct(xAxis).normal();
    for (const Frammento& run : runs) {
        const double lineWidth = widths[size_t(run.line)];
        // Each line is shifted by its own width, so centred or right-aligned lines of different
        // lengths line up on the location.
        const double x = run.x - (column == 1 ? lineWidth / 2.0 : column == 2 ? lineWidth : 0.0);
        const double y = firstBaseline - spacing * run.line;
        // Lives for one turn of the loop: the callback must copy what it needs and not keep the
        // pointer.
        OdDbMTextFragment fragment;
        fragment.location = m_location + xAxis * x + yAxis * y;
        fragment.normal = m_normal;
        fragment.direction = xAxis;
        fragment.text = OdString(run.text);
        fragment.font = run.format.fontFile;
        fragment.capsHeight = run.format.height;
        fragment.widthFactor = run.format.widthFactor;
        fragment.obliqueAngle = run.format.oblique;
        fragment.trackingFactor = run.format.tracking;
        fragment.color = run.format.color;
        fragment.underlined = run.format.underlined;
        fragment.overlined = run.format.overlined;
        fragment.strikethrough = run.format.strike;
        fragment.fontname = run.format.typeface;
        fragment.bold = run.format.bold;
        fragment.italic = run.format.italic;
        fragment.charset = run.format.charset;
        fragment.pitchAndFamily = run.format.pitch;
        if (callback(&fragment, parameter) == 0)
            return;
    }
}

OdResult OdDbMText::transformBy(const OdGeMatrix3d& transform)
{
    m_location.transformBy(transform);
    OdGeVector3d d = direction();
    d.transformBy(transform);
    // A transform that flattens the direction to nothing leaves the old one in place.
    if (d.length() > 0.0)
        m_direction = d.normal();
    m_normal.transformBy(transform).normalize();
    // A normal turned to -Z is set back to +Z, while the direction keeps its transformed value.
    if (m_normal.isEqualTo(-OdGeVector3d::kZAxis, OdGeTol(1e-9, 1e-9)))
        m_normal = OdGeVector3d::kZAxis;
    const double sy = transform.scaleY();
    // Height follows the Y scale and width the X scale; when the Y scale is not positive, neither
    // changes.
    if (sy > 0.0) {
        m_textHeight *= sy;
        m_width *= transform.scaleX();
    }
    return eOk;
}
