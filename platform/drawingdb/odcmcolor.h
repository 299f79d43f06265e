// Colours of the database. The 32-bit value holds the colour method in its high byte
// and, below it, an ACI index (low 16 bits) or red, green and blue (bits 16-23, 8-15,
// 0-7). OdCmColor adds the colour's name and book to the same value.
#ifndef ODCMCOLOR_H
#define ODCMCOLOR_H

#include "core/globaliunit.h"
#include "platform/drawingdb/odstring.h"

#include <cstdint>

class OdCmEntityColor
{
public:
    enum ColorMethod : uint8_t {
        kByLayer = 0xC0,
        kByBlock = 0xC1,
        kByColor = 0xC2,
        kByACI = 0xC3,
        kByPen = 0xC4,
        kForeground = 0xC5,
        kByDgnIndex = 0xC7,
        kNone = 0xC8
    };
    enum ACIcolorMethod : int16_t { kACIbyBlock = 0, kACIRed = 1, kACIYellow = 2, kACIGreen = 3, kACICyan = 4,
                                    kACIBlue = 5, kACIMagenta = 6, kACIforeground = 7, kACIbyLayer = 256,
                                    kACInone = 257 };

    OdCmEntityColor() : m_value(uint32_t(kByColor) << 24) {}
    OdCmEntityColor(ColorMethod method) : m_value(uint32_t(method) << 24) {}
    OdCmEntityColor(uint8_t red, uint8_t green, uint8_t blue) { setRGB(red, green, blue); }

    ColorMethod colorMethod() const { return ColorMethod(m_value >> 24); }
    void setColorMethod(ColorMethod method) { m_value = (m_value & 0x00FFFFFFu) | (uint32_t(method) << 24); }
    bool isByLayer() const;
    bool isByBlock() const;
    bool isByColor() const { return colorMethod() == kByColor; }
    bool isByACI() const { return colorMethod() == kByACI; }
    bool isForeground() const { return colorMethod() == kForeground; }
    bool isNone() const { return colorMethod() == kNone; }

    // The ACI index: 0 by block, 256 by layer, 257 none; the nearest palette entry of a true colour.
    int16_t colorIndex() const;
    void setColorIndex(int16_t index);
    uint8_t red() const;
    uint8_t green() const;
    uint8_t blue() const;
    void setRGB(uint8_t red, uint8_t green, uint8_t blue);

    // The raw 32-bit value (method and data).
    uint32_t color() const { return m_value; }
    void setColor(uint32_t value) { m_value = value; }

    bool operator==(const OdCmEntityColor& other) const { return m_value == other.m_value; }
    bool operator!=(const OdCmEntityColor& other) const { return m_value != other.m_value; }

    // Red, green and blue of an ACI index (0..255): 0x00RRGGBB.
    static uint32_t lookUpRGB(uint8_t index) { return mLUT[index]; }
    // The palette entry nearest to a colour (1..255).
    static uint8_t lookUpACI(uint8_t red, uint8_t green, uint8_t blue);
    // The 256-entry ACI palette, entry i = 0x00RRGGBB.
    static const uint32_t mLUT[256];

private:
    uint32_t m_value;
};

class OdCmColor
{
public:
    OdCmColor() = default;
    OdCmColor(OdCmEntityColor::ColorMethod method) : m_color(method) {}
    OdCmColor(const OdCmEntityColor& color) : m_color(color) {}

    OdCmEntityColor::ColorMethod colorMethod() const { return m_color.colorMethod(); }
    void setColorMethod(OdCmEntityColor::ColorMethod method) { m_color.setColorMethod(method); }
    bool isByLayer() const { return m_color.isByLayer(); }
    bool isByBlock() const { return m_color.isByBlock(); }
    bool isByColor() const { return m_color.isByColor(); }
    bool isByACI() const { return m_color.isByACI(); }
    bool isForeground() const { return m_color.isForeground(); }
    bool isNone() const { return m_color.isNone(); }

    int16_t colorIndex() const { return m_color.colorIndex(); }
    void setColorIndex(int16_t index) { m_color.setColorIndex(index); }
    uint8_t red() const { return m_color.red(); }
    uint8_t green() const { return m_color.green(); }
    uint8_t blue() const { return m_color.blue(); }
    void setRGB(uint8_t red, uint8_t green, uint8_t blue) { m_color.setRGB(red, green, blue); }

    uint32_t color() const { return m_color.color(); }
    void setColor(uint32_t value) { m_color.setColor(value); }
    OdCmEntityColor entityColor() const { return m_color; }

    OdString colorName() const { return m_colorName; }
    OdString bookName() const { return m_bookName; }
    void setNames(const OdString& colorName, const OdString& bookName = OdString())
    {
        m_colorName = colorName;
        m_bookName = bookName;
    }

    bool operator==(const OdCmColor& other) const { return m_color == other.m_color; }
    bool operator!=(const OdCmColor& other) const { return m_color != other.m_color; }

private:
    OdCmEntityColor m_color;
    OdString m_colorName;
    OdString m_bookName;
};

#endif // ODCMCOLOR_H
