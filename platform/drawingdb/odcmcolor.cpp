/*
 * Reads a packed colour in whichever form the caller wants: an index, separate channels, or a
 * by-layer or by-block test. The method byte steers the readers: an index becomes channels through
 * the palette, and a true colour becomes an index by a search of the same palette. That search
 * settles for the nearest entry, so a round trip from channels to index and back can change the
 * colour. The setters replace the whole value, method included.
 */
#include "platform/drawingdb/odcmcolor.h"

#include "core/globaliunit.h"

// Entries 1-9 are the named colours; 10-249 are 24 hues 15 degrees apart, each in five
// values (255, 165, 127, 76, 38), every value once saturated and once half-way to its
// own grey; 250-255 are greys.
const uint32_t OdCmEntityColor::mLUT[256] = {
    0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF, 0xFFFFFF,
    0x808080, 0xC0C0C0, 0xFF0000, 0xFF7F7F, 0xA50000, 0xA55252, 0x7F0000, 0x7F3F3F,
    0x4C0000, 0x4C2626, 0x260000, 0x261313, 0xFF3F00, 0xFF9F7F, 0xA52900, 0xA56752,
    0x7F1F00, 0x7F4F3F, 0x4C1300, 0x4C2F26, 0x260900, 0x261713, 0xFF7F00, 0xFFBF7F,
    0xA55200, 0xA57B52, 0x7F3F00, 0x7F5F3F, 0x4C2600, 0x4C3926, 0x261300, 0x261C13,
    0xFFBF00, 0xFFDF7F, 0xA57B00, 0xA59052, 0x7F5F00, 0x7F6F3F, 0x4C3900, 0x4C4226,
    0x261C00, 0x262113, 0xFFFF00, 0xFFFF7F, 0xA5A500, 0xA5A552, 0x7F7F00, 0x7F7F3F,
    0x4C4C00, 0x4C4C26, 0x262600, 0x262613, 0xBFFF00, 0xDFFF7F, 0x7BA500, 0x90A552,
    0x5F7F00, 0x6F7F3F, 0x394C00, 0x424C26, 0x1C2600, 0x212613, 0x7FFF00, 0xBFFF7F,
    0x52A500, 0x7BA552, 0x3F7F00, 0x5F7F3F, 0x264C00, 0x394C26, 0x132600, 0x1C2613,
    0x3FFF00, 0x9FFF7F, 0x29A500, 0x67A552, 0x1F7F00, 0x4F7F3F, 0x134C00, 0x2F4C26,
    0x092600, 0x172613, 0x00FF00, 0x7FFF7F, 0x00A500, 0x52A552, 0x007F00, 0x3F7F3F,
    0x004C00, 0x264C26, 0x002600, 0x132613, 0x00FF3F, 0x7FFF9F, 0x00A529, 0x52A567,
    0x007F1F, 0x3F7F4F, 0x004C13, 0x264C2F, 0x002609, 0x132617, 0x00FF7F, 0x7FFFBF,
    0x00A552, 0x52A57B, 0x007F3F, 0x3F7F5F, 0x004C26, 0x264C39, 0x002613, 0x13261C,
    0x00FFBF, 0x7FFFDF, 0x00A57B, 0x52A590, 0x007F5F, 0x3F7F6F, 0x004C39, 0x264C42,
    0x00261C, 0x132621, 0x00FFFF, 0x7FFFFF, 0x00A5A5, 0x52A5A5, 0x007F7F, 0x3F7F7F,
    0x004C4C, 0x264C4C, 0x002626, 0x132626, 0x00BFFF, 0x7FDFFF, 0x007BA5, 0x5290A5,
    0x005F7F, 0x3F6F7F, 0x00394C, 0x26424C, 0x001C26, 0x132126, 0x007FFF, 0x7FBFFF,
    0x0052A5, 0x527BA5, 0x003F7F, 0x3F5F7F, 0x00264C, 0x26394C, 0x001326, 0x131C26,
    0x003FFF, 0x7F9FFF, 0x0029A5, 0x5267A5, 0x001F7F, 0x3F4F7F, 0x00134C, 0x262F4C,
    0x000926, 0x131726, 0x0000FF, 0x7F7FFF, 0x0000A5, 0x5252A5, 0x00007F, 0x3F3F7F,
    0x00004C, 0x26264C, 0x000026, 0x131326, 0x3F00FF, 0x9F7FFF, 0x2900A5, 0x6752A5,
    0x1F007F, 0x4F3F7F, 0x13004C, 0x2F264C, 0x090026, 0x171326, 0x7F00FF, 0xBF7FFF,
    0x5200A5, 0x7B52A5, 0x3F007F, 0x5F3F7F, 0x26004C, 0x39264C, 0x130026, 0x1C1326,
    0xBF00FF, 0xDF7FFF, 0x7B00A5, 0x9052A5, 0x5F007F, 0x6F3F7F, 0x39004C, 0x42264C,
    0x1C0026, 0x211326, 0xFF00FF, 0xFF7FFF, 0xA500A5, 0xA552A5, 0x7F007F, 0x7F3F7F,
    0x4C004C, 0x4C264C, 0x260026, 0x261326, 0xFF00BF, 0xFF7FDF, 0xA5007B, 0xA55290,
    0x7F005F, 0x7F3F6F, 0x4C0039, 0x4C2642, 0x26001C, 0x261321, 0xFF007F, 0xFF7FBF,
    0xA50052, 0xA5527B, 0x7F003F, 0x7F3F5F, 0x4C0026, 0x4C2639, 0x260013, 0x26131C,
    0xFF003F, 0xFF7F9F, 0xA50029, 0xA55267, 0x7F001F, 0x7F3F4F, 0x4C0013, 0x4C262F,
    0x260009, 0x261317, 0x333333, 0x5B5B5B, 0x848484, 0xADADAD, 0xD6D6D6, 0xFFFFFF,};

// By layer has two spellings, the method itself and index 256 under the ACI method. The second
// arises when setColorMethod(kByACI) is applied to 0xC0000100, which leaves 0xC3000100.
bool OdCmEntityColor::isByLayer() const
{
    return colorMethod() == kByLayer || (colorMethod() == kByACI && colorIndex() == kACIbyLayer);
}

bool OdCmEntityColor::isByBlock() const
{
    return colorMethod() == kByBlock || (colorMethod() == kByACI && colorIndex() == kACIbyBlock);
}

// For a true colour this calls the channel readers, which call back here only under the ACI
// method, so the two cannot recurse without end. Methods without an index, such as kByPen, give
// 257.
int16_t OdCmEntityColor::colorIndex() const
{
    switch (colorMethod()) {
    case kByLayer: return kACIbyLayer;
    case kByBlock: return kACIbyBlock;
    case kByACI:
    case kByDgnIndex: return int16_t(m_value & 0xFFFF);
    case kForeground: return kACIforeground;
    case kByColor: return int16_t(lookUpACI(red(), green(), blue()));
    default: return kACInone;
    }
}

// The special indices choose their own method: 256 stores 0xC0000100, 0 stores 0xC1000000 and 257
// stores 0xC8000101, while an ordinary 1 stores 0xC3000001. The uint16_t cast keeps a negative
// index from spreading its sign bits over the method byte.
void OdCmEntityColor::setColorIndex(int16_t index)
{
    if (index == kACIbyLayer)
        m_value = uint32_t(kByLayer) << 24 | uint16_t(index);
    else if (index == kACIbyBlock)
        m_value = uint32_t(kByBlock) << 24;
    else if (index == kACInone)
        m_value = uint32_t(kNone) << 24 | uint16_t(index);
    else
        m_value = uint32_t(kByACI) << 24 | uint16_t(index);
}

// Under the ACI method the channel comes from the palette: index 30 is 0xFF7F00, so red is 255,
// green 127 and blue 0. An index outside 0 to 255 gives 0 instead of reading past the table.
uint8_t OdCmEntityColor::red() const
{
    if (colorMethod() == kByACI) {
        const int16_t index = colorIndex();
        return index >= 0 && index < 256 ? uint8_t(mLUT[index] >> 16) : 0;
    }
    return uint8_t(m_value >> 16);
}

uint8_t OdCmEntityColor::green() const
{
    if (colorMethod() == kByACI) {
        const int16_t index = colorIndex();
        return index >= 0 && index < 256 ? uint8_t(mLUT[index] >> 8) : 0;
    }
    return uint8_t(m_value >> 8);
}

uint8_t OdCmEntityColor::blue() const
{
    if (colorMethod() == kByACI) {
        const int16_t index = colorIndex();
        return index >= 0 && index < 256 ? uint8_t(mLUT[index]) : 0;
    }
    return uint8_t(m_value);
}

// Makes the colour a true colour whatever its method was: 255, 127, 0 gives 0xC2FF7F00.
void OdCmEntityColor::setRGB(uint8_t red, uint8_t green, uint8_t blue)
{
    m_value = uint32_t(kByColor) << 24 | uint32_t(red) << 16 | uint32_t(green) << 8 | blue;
}

// Compares squared distances in RGB over the whole palette. Entry 0 is left out because index 0
// means by block, so black finds entry 18 (0x260000), at distance 38 * 38 = 1444.
uint8_t OdCmEntityColor::lookUpACI(uint8_t red, uint8_t green, uint8_t blue)
{
    uint8_t best = 1;
    long bestDistance = -1;
    for (int index = 1; index < 256; ++index) {
        const long dr = long((mLUT[index] >> 16) & 0xFF) - red;
        const long dg = long((mLUT[index] >> 8) & 0xFF) - green;
        const long db = long(mLUT[index] & 0xFF) - blue;
        const long distance = dr * dr + dg * dg + db * db;
        // The negative start value makes the first entry win unconditionally. The strict
        // comparison keeps the lowest index on a tie: pure red gives 1, not 10, and white gives 7,
        // not 255.
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = uint8_t(index);
        }
    }
    return best;
}
