// Single-line texts: the text itself, the attribute of a block reference (tag and
// value) and the attribute definition of a block (tag, prompt, default value).
// Positions are in world coordinates; the rotation is in radians.
#ifndef ODDBTEXT_H
#define ODDBTEXT_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbentity.h"

// A declaration is enough for the signatures below; code that uses the returned text needs
// oddbmtext.h.
class OdDbMText;
using OdDbMTextPtr = OdSmartPtr<OdDbMText>;

// The setters only store their value: none of them checks it or adjusts another field, so related
// values such as position and alignment point have to be set by the caller.
class OdDbText : public OdDbEntity
{
    ODDB_DB_CLASS(OdDbText)
public:
    OdDbText() = default;

    OdGePoint3d position() const { return m_position; }
    void setPosition(const OdGePoint3d& position) { m_position = position; }
    OdGePoint3d alignmentPoint() const { return m_alignmentPoint; }
    void setAlignmentPoint(const OdGePoint3d& point) { m_alignmentPoint = point; }
    double height() const { return m_height; }
    void setHeight(double height) { m_height = height; }
    double rotation() const { return m_rotation; }
    void setRotation(double rotation) { m_rotation = rotation; }
    double widthFactor() const { return m_widthFactor; }
    void setWidthFactor(double factor) { m_widthFactor = factor; }
    double oblique() const { return m_oblique; }
    void setOblique(double angle) { m_oblique = angle; }
    OdString textString() const { return m_text; }
    void setTextString(const OdString& text) { m_text = text; }
    OdDbObjectId textStyle() const { return m_textStyle; }
    void setTextStyle(const OdDbObjectId& style) { m_textStyle = style; }
    OdDb::TextHorzMode horizontalMode() const { return m_horizontalMode; }
    void setHorizontalMode(OdDb::TextHorzMode mode) { m_horizontalMode = mode; }
    OdDb::TextVertMode verticalMode() const { return m_verticalMode; }
    void setVerticalMode(OdDb::TextVertMode mode) { m_verticalMode = mode; }
    bool isMirroredInX() const { return m_mirroredInX; }
    bool isMirroredInY() const { return m_mirroredInY; }
    // Sets both flags together; pass the current value for the one that should stay.
    void setMirrored(bool inX, bool inY)
    {
        m_mirroredInX = inX;
        m_mirroredInY = inY;
    }
    double thickness() const { return m_thickness; }
    void setThickness(double thickness) { m_thickness = thickness; }
    OdGeVector3d normal() const { return m_normal; }
    void setNormal(const OdGeVector3d& normal) { m_normal = normal; }

    // Rewrites both points, rotation, normal, height, width factor and thickness in place, so
    // applying the same matrix twice moves the text twice. The string, style and justification
    // stay as they are.
    OdResult transformBy(const OdGeMatrix3d& transform) override;

protected:
    // Protected, so that copies are made by the class itself and by the copy constructors of
    // derived classes.
    OdDbText(const OdDbText& other) = default;

private:
    OdGePoint3d m_position;
    OdGePoint3d m_alignmentPoint;
    // Starts at 0, and transformBy only multiplies it, so a text needs its height set before
    // scaling has an effect.
    double m_height = 0.0;
    // Measured in the plane of m_normal; changing the normal alone therefore turns the text in
    // world space.
    double m_rotation = 0.0;
    // Width relative to height: 1.0 leaves the proportions of the font, 0.5 halves the width.
    double m_widthFactor = 1.0;
    double m_oblique = 0.0;
    OdString m_text;
    OdDbObjectId m_textStyle;
    OdDb::TextHorzMode m_horizontalMode = OdDb::kTextLeft;
    OdDb::TextVertMode m_verticalMode = OdDb::kTextBase;
    bool m_mirroredInX = false;
    bool m_mirroredInY = false;
    double m_thickness = 0.0;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
};
using OdDbTextPtr = OdSmartPtr<OdDbText>;

// The value is the inherited text string. An attached multi-line text is kept beside it, and
// setting either one does not update the other.
class OdDbAttribute : public OdDbText
{
    ODDB_DB_CLASS(OdDbAttribute)
public:
    OdDbAttribute() = default;

    OdString tag() const { return m_tag; }
    void setTag(const OdString& tag) { m_tag = tag; }
    bool isInvisible() const { return m_invisible; }
    void setInvisible(bool invisible) { m_invisible = invisible; }
    bool isConstant() const { return m_constant; }
    void setConstant(bool constant) { m_constant = constant; }
    // A multi-line attribute carries its text as a multi-line text.
    bool isMTextAttribute() const { return !m_mtext.isNull(); }
    OdDbMTextPtr getMTextAttribute() const;
    // Passing null removes the multi-line text, after which isMTextAttribute returns false.
    void setMTextAttribute(OdDbMText* mtext);

private:
    // Written out because a defaulted copy would share the object behind m_mtext between both
    // attributes.
    OdDbAttribute(const OdDbAttribute& other);

    OdString m_tag;
    bool m_invisible = false;
    bool m_constant = false;
    // Null marks a single-line attribute. It is held as the base type, and getMTextAttribute casts
    // it back.
    OdSmartPtr<OdDbEntity> m_mtext;
};
using OdDbAttributePtr = OdSmartPtr<OdDbAttribute>;

// Derives from OdDbText and not from OdDbAttribute, so a definition cannot be used where an
// attribute is expected, and a change to the members they have in common has to be made in both
// classes.
class OdDbAttributeDefinition : public OdDbText
{
    ODDB_DB_CLASS(OdDbAttributeDefinition)
public:
    OdDbAttributeDefinition() = default;

    OdString tag() const { return m_tag; }
    void setTag(const OdString& tag) { m_tag = tag; }
    OdString prompt() const { return m_prompt; }
    void setPrompt(const OdString& prompt) { m_prompt = prompt; }
    bool isInvisible() const { return m_invisible; }
    void setInvisible(bool invisible) { m_invisible = invisible; }
    bool isConstant() const { return m_constant; }
    void setConstant(bool constant) { m_constant = constant; }
    bool isMTextAttributeDefinition() const { return !m_mtext.isNull(); }
    OdDbMTextPtr getMTextAttributeDefinition() const;
    void setMTextAttributeDefinition(OdDbMText* mtext);

private:
    // Clones the multi-line text, as the attribute's copy constructor does; a new member must be
    // added to its initialiser list too, or copies will keep only the default.
    OdDbAttributeDefinition(const OdDbAttributeDefinition& other);

    OdString m_tag;
    OdString m_prompt;
    bool m_invisible = false;
    bool m_constant = false;
    OdSmartPtr<OdDbEntity> m_mtext;
};
using OdDbAttributeDefinitionPtr = OdSmartPtr<OdDbAttributeDefinition>;

#endif // ODDBTEXT_H
