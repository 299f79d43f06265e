// A line type: its description and its dashes (positive dash, negative gap, 0 dot),
// each of which may carry a shape or a text drawn in a text style.
#ifndef ODDBLINETYPETABLERECORD_H
#define ODDBLINETYPETABLERECORD_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbsymboltable.h"

#include <vector>

// Dashes are reached by index, from 0 to numDashes()-1, so the count has to be set before the
// dashes are filled in. A dash of 0.5 followed by a gap of 0.25 takes two entries, with lengths
// 0.5 and -0.25 at indexes 0 and 1.
class OdDbLinetypeTableRecord : public OdDbSymbolTableRecord
{
    ODDB_DB_CLASS(OdDbLinetypeTableRecord)
public:
    OdDbLinetypeTableRecord() = default;

    OdString comments() const { return m_comments; }
    OdString getComments() const { return m_comments; }
    void setComments(const OdString& text) { m_comments = text; }
    double patternLength() const { return m_patternLength; }
    // The pattern length is a number of its own: setting it here leaves the dashes as they are.
    void setPatternLength(double length) { m_patternLength = length; }
    bool isScaledToFit() const { return m_scaledToFit; }
    void setIsScaledToFit(bool scaled) { m_scaledToFit = scaled; }

    int numDashes() const { return int(m_dashes.size()); }
    // Sets the number of dashes; new ones are plain dashes of length 0.
    void setNumDashes(int count);
    // Raise OdError_InvalidIndex outside 0..numDashes()-1.
    double dashLengthAt(int index) const;
    void setDashLengthAt(int index, double length);
    OdDbObjectId shapeStyleAt(int index) const;
    void setShapeStyleAt(int index, const OdDbObjectId& style);
    int shapeNumberAt(int index) const;
    void setShapeNumberAt(int index, int number);
    OdGeVector2d shapeOffsetAt(int index) const;
    void setShapeOffsetAt(int index, const OdGeVector2d& offset);
    double shapeScaleAt(int index) const;
    void setShapeScaleAt(int index, double scale);
    double shapeRotationAt(int index) const;
    void setShapeRotationAt(int index, double rotation);
    bool shapeIsUcsOrientedAt(int index) const;
    void setShapeIsUcsOrientedAt(int index, bool ucsOriented);
    OdString textAt(int index) const;
    void setTextAt(int index, const OdString& text);

private:
    OdDbLinetypeTableRecord(const OdDbLinetypeTableRecord& other) = default;

    // The defaults describe a plain dash: no shape, no text, and a scale of 1 rather than 0.
    struct Dash
    {
        double length = 0.0;
        OdDbObjectId shapeStyle;
        int shapeNumber = 0;
        OdGeVector2d shapeOffset;
        double shapeScale = 1.0;
        double shapeRotation = 0.0;
        bool ucsOriented = false;
        OdString text;
    };
    // The const getters can use just this form; setters need the one below, which gives a dash
    // that can be changed.
    const Dash& dashAt(int index) const;
    Dash& dashAt(int index);

    OdString m_comments;
    double m_patternLength = 0.0;
    bool m_scaledToFit = false;
    // Held by value, so a copied record has its own dashes. Resizing the vector may move them, so
    // a reference from dashAt must not be kept across setNumDashes.
    std::vector<Dash> m_dashes;
};
using OdDbLinetypeTableRecordPtr = OdSmartPtr<OdDbLinetypeTableRecord>;

#endif // ODDBLINETYPETABLERECORD_H
