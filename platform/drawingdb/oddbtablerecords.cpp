/*
 * Holds the dash list of a line type and the font data of text styles, and converts a text style
 * record into the OdGiTextStyle used for drawing. Access to a dash by index goes through the two
 * dashAt overloads, which do the range check for the one-line getters and setters. The dash list
 * has to be sized with setNumDashes before dashes are filled in. Font data travels as a group of
 * five values through font and setFont.
 */
#include "core/globaliunit.h"
#include "platform/drawingdb/oddblinetypetablerecord.h"
#include "platform/drawingdb/oddbtextstyletablerecord.h"

// A negative count empties the list. Growing from 3 to 5 keeps dashes 0 to 2 and appends default
// ones at 3 and 4; shrinking drops the dashes at the end.
void OdDbLinetypeTableRecord::setNumDashes(int count)
{
    m_dashes.resize(size_t(count < 0 ? 0 : count));
}

const OdDbLinetypeTableRecord::Dash& OdDbLinetypeTableRecord::dashAt(int index) const
{
    if (index < 0 || size_t(index) >= m_dashes.size())
        throw OdError_InvalidIndex();
    return m_dashes[size_t(index)];
}

// The reference points into the vector, so it must not be kept across a call to setNumDashes,
// which may move the elements.
OdDbLinetypeTableRecord::Dash& OdDbLinetypeTableRecord::dashAt(int index)
{
    if (index < 0 || size_t(index) >= m_dashes.size())
        throw OdError_InvalidIndex();
    return m_dashes[size_t(index)];
}

double OdDbLinetypeTableRecord::dashLengthAt(int index) const { return dashAt(index).length; }
// Setters never extend the list: with 2 dashes, index 2 raises OdError_InvalidIndex.
void OdDbLinetypeTableRecord::setDashLengthAt(int index, double length) { dashAt(index).length = length; }
OdDbObjectId OdDbLinetypeTableRecord::shapeStyleAt(int index) const { return dashAt(index).shapeStyle; }
void OdDbLinetypeTableRecord::setShapeStyleAt(int index, const OdDbObjectId& style) { dashAt(index).shapeStyle = style; }
int OdDbLinetypeTableRecord::shapeNumberAt(int index) const { return dashAt(index).shapeNumber; }
void OdDbLinetypeTableRecord::setShapeNumberAt(int index, int number) { dashAt(index).shapeNumber = number; }
OdGeVector2d OdDbLinetypeTableRecord::shapeOffsetAt(int index) const { return dashAt(index).shapeOffset; }
void OdDbLinetypeTableRecord::setShapeOffsetAt(int index, const OdGeVector2d& offset) { dashAt(index).shapeOffset = offset; }
double OdDbLinetypeTableRecord::shapeScaleAt(int index) const { return dashAt(index).shapeScale; }
void OdDbLinetypeTableRecord::setShapeScaleAt(int index, double scale) { dashAt(index).shapeScale = scale; }
double OdDbLinetypeTableRecord::shapeRotationAt(int index) const { return dashAt(index).shapeRotation; }
void OdDbLinetypeTableRecord::setShapeRotationAt(int index, double rotation) { dashAt(index).shapeRotation = rotation; }
bool OdDbLinetypeTableRecord::shapeIsUcsOrientedAt(int index) const { return dashAt(index).ucsOriented; }
void OdDbLinetypeTableRecord::setShapeIsUcsOrientedAt(int index, bool ucsOriented) { dashAt(index).ucsOriented = ucsOriented; }
OdString OdDbLinetypeTableRecord::textAt(int index) const { return dashAt(index).text; }
void OdDbLinetypeTableRecord::setTextAt(int index, const OdString& text) { dashAt(index).text = text; }

void OdDbTextStyleTableRecord::font(OdString& typeface, bool& bold, bool& italic, int& charset,
                                    int& pitchAndFamily) const
{
    typeface = m_typeface;
    bold = m_bold;
    italic = m_italic;
    charset = m_charset;
    pitchAndFamily = m_pitchAndFamily;
}

// Replaces all five values; to change one of them, read the others with font first and pass them
// back.
void OdDbTextStyleTableRecord::setFont(const OdString& typeface, bool bold, bool italic, int charset,
                                       int pitchAndFamily)
{
    m_typeface = typeface;
    m_bold = bold;
    m_italic = italic;
    m_charset = charset;
    m_pitchAndFamily = pitchAndFamily;
}

void OdGiTextStyle::font(OdString& typeface, bool& bold, bool& italic, int& charset, int& pitchAndFamily) const
{
    typeface = m_typeface;
    bold = m_bold;
    italic = m_italic;
    charset = m_charset;
    pitchAndFamily = m_pitchAndFamily;
}

void OdGiTextStyle::setFont(const OdString& typeface, bool bold, bool italic, int charset, int pitchAndFamily)
{
    m_typeface = typeface;
    m_bold = bold;
    m_italic = italic;
    m_charset = charset;
    m_pitchAndFamily = pitchAndFamily;
}

void giFromDbTextStyle(const OdDbTextStyleTableRecord* record, OdGiTextStyle& style)
{
    // Reset before the null test, so a style object that is used again keeps nothing from an
    // earlier record.
    style = OdGiTextStyle();
    if (!record)
        return;
    OdString typeface;
    bool bold = false;
    bool italic = false;
    int charset = 0;
    int pitchAndFamily = 0;
    record->font(typeface, bold, italic, charset, pitchAndFamily);
    style.setFont(typeface, bold, italic, charset, pitchAndFamily);
    // Typeface and file name are both copied, and the choice between them is left to the reader of
    // the style. The big font file, prior size, shape file and vertical flags have no counterpart
    // in OdGiTextStyle.
    style.setFileName(record->fileName());
    style.setTextSize(record->textSize());
    style.setXScale(record->xScale());
    style.setObliquingAngle(record->obliquingAngle());
}

void giFromDbTextStyle(const OdDbObjectId& styleId, OdGiTextStyle& style)
{
    OdSmartPtr<OdDbTextStyleTableRecord> record = OdDbTextStyleTableRecord::cast(styleId.openObject().get());
    // The smart pointer keeps the record referenced while its values are copied.
    giFromDbTextStyle(record.get(), style);
}
