// A hatch: loops in the plane of its normal (polyline loops as vertices and bulges,
// the others as edge curves) filled solid, with a line pattern, or with a gradient.
#ifndef ODDBHATCH_H
#define ODDBHATCH_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbentity.h"
#include "platform/drawingdb/odgecurve2d.h"

#include <memory>
#include <vector>

// One line family of a pattern: angle (radians), base point, offset between lines and
// the dash lengths (positive dash, negative gap).
struct OdHatchPatternLine
{
    double m_dLineAngle = 0.0;
    OdGePoint2d m_basePoint;
    OdGeVector2d m_patternOffset;
    // Empty for an unbroken line.
    OdGeDoubleArray m_dashes;
};
using OdHatchPattern = OdArray<OdHatchPatternLine>;

// Setters store their value and adjust nothing else, except setPattern(), which also sets the
// solid flag. Changing the normal or elevation therefore moves the loops in space without touching
// their stored coordinates.
class OdDbHatch : public OdDbEntity
{
    ODDB_DB_CLASS(OdDbHatch)
public:
    // Bits that combine: an external polyline loop has type 1 | 2 = 3. appendLoop() sets or clears
    // the polyline bit itself, so the stored type agrees with the form of the loop.
    enum HatchLoopType { kDefault = 0, kExternal = 1, kPolyline = 2, kDerived = 4, kTextbox = 8, kOutermost = 0x10 };
    enum HatchPatternType { kUserDefined = 0, kPreDefined = 1, kCustomDefined = 2 };
    enum HatchObjectType { kHatchObject = 0, kGradientObject = 1 };
    enum HatchStyle { kNormal = 0, kOuter = 1, kIgnore = 2 };

    OdDbHatch() = default;
    ~OdDbHatch() override;

    int numLoops() const { return int(m_loops.size()); }
    // Raise OdError_InvalidIndex outside 0..numLoops()-1.
    int32_t loopTypeAt(int loopIndex) const;
    // For a loop of edges both arrays come back empty; test kPolyline in loopTypeAt() to pick the
    // overload.
    void getLoopAt(int loopIndex, OdGePoint2dArray& vertices, OdGeDoubleArray& bulges) const;
    // The curves remain the hatch's property: the caller must not delete them, nor use them after
    // transformBy(), which replaces them.
    void getLoopAt(int loopIndex, EdgeArray& edges) const;
    // Adds a loop of vertices and bulges (the polyline bit is set in loopType).
    void appendLoop(int32_t loopType, const OdGePoint2dArray& vertices, const OdGeDoubleArray& bulges);
    // Adds a loop of edges; the hatch takes the curves.
    void appendLoop(int32_t loopType, const EdgeArray& edges);

    bool isSolidFill() const { return m_solidFill; }
    bool isGradient() const { return m_objectType == kGradientObject; }
    HatchObjectType hatchObjectType() const { return m_objectType; }
    void setHatchObjectType(HatchObjectType type) { m_objectType = type; }
    OdString patternName() const { return m_patternName; }
    HatchPatternType patternType() const { return m_patternType; }
    void setPattern(HatchPatternType type, const OdString& name);
    // Leaves the pattern name alone. Call it after setPattern(), which would overwrite the flag.
    void setSolidFill(bool solid) { m_solidFill = solid; }
    double patternAngle() const { return m_patternAngle; }
    void setPatternAngle(double angle) { m_patternAngle = angle; }
    double patternScale() const { return m_patternScale; }
    void setPatternScale(double scale) { m_patternScale = scale; }
    double patternSpace() const { return m_patternSpace; }
    void setPatternSpace(double space) { m_patternSpace = space; }
    bool patternDouble() const { return m_patternDouble; }
    void setPatternDouble(bool twice) { m_patternDouble = twice; }
    int numPatternDefinitions() const { return m_pattern.length(); }
    // Refers to the hatch's own array: it is valid as long as the hatch and shows later changes by
    // setPatternDefinitions().
    const OdHatchPattern& getPattern() const { return m_pattern; }
    // Stored as given: the angle and scale set on the hatch are not worked into the lines.
    void setPatternDefinitions(const OdHatchPattern& pattern) { m_pattern = pattern; }
    OdGePoint2d originPoint() const { return m_origin; }
    void setOriginPoint(const OdGePoint2d& origin) { m_origin = origin; }
    OdString gradientName() const { return m_gradientName; }
    void setGradientName(const OdString& name) { m_gradientName = name; }
    HatchStyle hatchStyle() const { return m_style; }
    void setHatchStyle(HatchStyle style) { m_style = style; }
    bool associative() const { return m_associative; }
    void setAssociative(bool associative) { m_associative = associative; }
    double elevation() const { return m_elevation; }
    void setElevation(double elevation) { m_elevation = elevation; }
    OdGeVector3d normal() const { return m_normal; }
    // Expects unit length: transformBy() compares the stored normal with a normalised vector and
    // refuses when they differ.
    void setNormal(const OdGeVector3d& normal) { m_normal = normal; }

    OdResult transformBy(const OdGeMatrix3d& transform) override;

private:
    OdDbHatch(const OdDbHatch& other);

    // Holds either vertices with bulges or edges, not both, as the two appendLoop() overloads fill
    // it.
    struct Loop
    {
        int32_t type = kDefault;
        OdGePoint2dArray vertices;
        // One per vertex, for the segment that starts there: the tangent of a quarter of the arc's
        // angle, so 0 is straight and 1 a half circle.
        OdGeDoubleArray bulges;
        std::vector<std::unique_ptr<OdGeCurve2d>> edges;
    };
    const Loop& loopAt(int index) const;

    std::vector<Loop> m_loops;
    bool m_solidFill = false;
    HatchObjectType m_objectType = kHatchObject;
    HatchPatternType m_patternType = kPreDefined;
    OdString m_patternName;
    double m_patternAngle = 0.0;
    double m_patternScale = 1.0;
    double m_patternSpace = 1.0;
    bool m_patternDouble = false;
    OdHatchPattern m_pattern;
    // In plane axes like the loops, and transformed with them.
    OdGePoint2d m_origin;
    OdString m_gradientName;
    HatchStyle m_style = kNormal;
    bool m_associative = false;
    // Signed distance of the plane from the world origin along m_normal.
    double m_elevation = 0.0;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
};
using OdDbHatchPtr = OdSmartPtr<OdDbHatch>;

#endif // ODDBHATCH_H
