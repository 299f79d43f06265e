// Multi-line text: contents with inline formatting codes, placed by an attachment
// point at its location. explodeFragments splits it into runs of one format, each
// with the text, location, capital height, colour, font and bold and italic flags.
#ifndef ODDBMTEXT_H
#define ODDBMTEXT_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbentity.h"

struct OdDbMTextFragment
{
    OdGePoint3d location;
    OdGeVector3d normal;
    OdGeVector3d direction;
    OdString text;
    OdString font;      // font file of the run's style, when it has no typeface
    OdString bigfont;
    double capsHeight = 0.0;
    double widthFactor = 1.0;
    double obliqueAngle = 0.0;
    double trackingFactor = 1.0;
    OdCmEntityColor color;
    bool underlined = false;
    bool overlined = false;
    bool strikethrough = false;
    bool stackTop = false;
    bool stackBottom = false;
    OdString fontname;  // typeface; empty for a font file
    bool bold = false;
    bool italic = false;
    int charset = 0;
    int pitchAndFamily = 0;
};

// Called once per fragment; a result of 0 stops the walk.
using FragmentCallBackFn = int (*)(OdDbMTextFragment* fragment, void* parameter);

class OdDbMText : public OdDbEntity
{
    ODDB_DB_CLASS(OdDbMText)
public:
    enum AttachmentPoint {
        kTopLeft = 1, kTopCenter = 2, kTopRight = 3, kMiddleLeft = 4, kMiddleCenter = 5,
        kMiddleRight = 6, kBottomLeft = 7, kBottomCenter = 8, kBottomRight = 9
    };

    OdDbMText() = default;

    OdGePoint3d location() const { return m_location; }
    void setLocation(const OdGePoint3d& location) { m_location = location; }
    OdGeVector3d normal() const { return m_normal; }
    void setNormal(const OdGeVector3d& normal) { m_normal = normal; }
    // The x axis of the text in world coordinates.
    OdGeVector3d direction() const;
    void setDirection(const OdGeVector3d& direction) { m_direction = direction; }
    // The angle of the direction in the plane of the normal, radians.
    double rotation() const;
    void setRotation(double rotation);
    double textHeight() const { return m_textHeight; }
    void setTextHeight(double height) { m_textHeight = height; }
    double width() const { return m_width; }
    void setWidth(double width) { m_width = width; }
    AttachmentPoint attachment() const { return m_attachment; }
    void setAttachment(AttachmentPoint attachment) { m_attachment = attachment; }
    // How the text is placed about its location across and along; the attachment
    // point is what files keep, these travel with the entity only.
    OdDb::TextHorzMode horizontalMode() const { return m_horizontalMode; }
    void setHorizontalMode(OdDb::TextHorzMode mode) { m_horizontalMode = mode; }
    OdDb::TextVertMode verticalMode() const { return m_verticalMode; }
    void setVerticalMode(OdDb::TextVertMode mode) { m_verticalMode = mode; }
    double lineSpacingFactor() const { return m_lineSpacingFactor; }
    void setLineSpacingFactor(double factor) { m_lineSpacingFactor = factor; }
    OdDbObjectId textStyle() const { return m_textStyle; }
    void setTextStyle(const OdDbObjectId& style) { m_textStyle = style; }
    // The contents with their formatting codes.
    OdString contents() const { return m_contents; }
    void setContents(const OdString& contents) { m_contents = contents; }
    // The contents without formatting codes, paragraphs joined by line feeds.
    OdString text() const;

    // Calls `callback` for each non-empty run of one format, in reading order.
    void explodeFragments(FragmentCallBackFn callback, void* parameter) const;

    OdResult transformBy(const OdGeMatrix3d& transform) override;

private:
    OdDbMText(const OdDbMText& other) = default;

    OdGePoint3d m_location;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
    OdGeVector3d m_direction = OdGeVector3d::kXAxis;
    double m_textHeight = 0.0;
    double m_width = 0.0;
    AttachmentPoint m_attachment = kTopLeft;
    double m_lineSpacingFactor = 1.0;
    OdDb::TextHorzMode m_horizontalMode = OdDb::kTextLeft;
    OdDb::TextVertMode m_verticalMode = OdDb::kTextTop;
    OdDbObjectId m_textStyle;
    OdString m_contents;
};

#endif // ODDBMTEXT_H
