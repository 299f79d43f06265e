// A text style: font file or typeface with its bold and italic flags, fixed height,
// width factor and slant. giFromDbTextStyle turns it into the text style the text
// conversion reads the typeface from.
#ifndef ODDBTEXTSTYLETABLERECORD_H
#define ODDBTEXTSTYLETABLERECORD_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbsymboltable.h"

class OdDbTextStyleTableRecord : public OdDbSymbolTableRecord
{
    ODDB_DB_CLASS(OdDbTextStyleTableRecord)
public:
    OdDbTextStyleTableRecord() = default;

    OdString fileName() const { return m_fileName; }
    void setFileName(const OdString& name) { m_fileName = name; }
    OdString bigFontFileName() const { return m_bigFontFileName; }
    void setBigFontFileName(const OdString& name) { m_bigFontFileName = name; }
    double textSize() const { return m_textSize; }
    void setTextSize(double size) { m_textSize = size; }
    double priorSize() const { return m_priorSize; }
    void setPriorSize(double size) { m_priorSize = size; }
    double xScale() const { return m_xScale; }
    void setXScale(double scale) { m_xScale = scale; }
    double obliquingAngle() const { return m_obliquingAngle; }
    void setObliquingAngle(double angle) { m_obliquingAngle = angle; }
    bool isShapeFile() const { return m_shapeFile; }
    void setIsShapeFile(bool shapeFile) { m_shapeFile = shapeFile; }
    bool isVertical() const { return m_vertical; }
    void setIsVertical(bool vertical) { m_vertical = vertical; }

    // The typeface of a TrueType style (empty for a style of a font file).
    void font(OdString& typeface, bool& bold, bool& italic, int& charset, int& pitchAndFamily) const;
    void setFont(const OdString& typeface, bool bold, bool italic, int charset, int pitchAndFamily);

private:
    OdDbTextStyleTableRecord(const OdDbTextStyleTableRecord& other) = default;

    OdString m_fileName;
    OdString m_bigFontFileName;
    double m_textSize = 0.0;
    double m_priorSize = 2.5;
    double m_xScale = 1.0;
    double m_obliquingAngle = 0.0;
    bool m_shapeFile = false;
    bool m_vertical = false;
    OdString m_typeface;
    bool m_bold = false;
    bool m_italic = false;
    int m_charset = 0;
    int m_pitchAndFamily = 0;
};
using OdDbTextStyleTableRecordPtr = OdSmartPtr<OdDbTextStyleTableRecord>;

// The text style as the drawing code sees it: typeface (or font file), flags, sizes.
class OdGiTextStyle
{
public:
    void font(OdString& typeface, bool& bold, bool& italic, int& charset, int& pitchAndFamily) const;
    void setFont(const OdString& typeface, bool bold, bool italic, int charset, int pitchAndFamily);
    OdString ttfDecriptorTypeface() const { return m_typeface; }
    OdString fileName() const { return m_fileName; }
    void setFileName(const OdString& name) { m_fileName = name; }
    double textSize() const { return m_textSize; }
    void setTextSize(double size) { m_textSize = size; }
    double xScale() const { return m_xScale; }
    void setXScale(double scale) { m_xScale = scale; }
    double obliquingAngle() const { return m_obliquingAngle; }
    void setObliquingAngle(double angle) { m_obliquingAngle = angle; }

private:
    OdString m_typeface;
    bool m_bold = false;
    bool m_italic = false;
    int m_charset = 0;
    int m_pitchAndFamily = 0;
    OdString m_fileName;
    double m_textSize = 0.0;
    double m_xScale = 1.0;
    double m_obliquingAngle = 0.0;
};

// Fills `style` from the text style record `styleId`; a null or foreign id leaves the
// defaults (no typeface, no file).
void giFromDbTextStyle(const OdDbObjectId& styleId, OdGiTextStyle& style);
void giFromDbTextStyle(const OdDbTextStyleTableRecord* record, OdGiTextStyle& style);

#endif // ODDBTEXTSTYLETABLERECORD_H
