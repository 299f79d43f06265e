// Dimensions: what every kind shares (the block of its drawn graphics, text position
// and override, style) and the defining points of each kind, in world coordinates.
// explode gives the graphics of the dimension's block.
#ifndef ODDBDIMENSION_H
#define ODDBDIMENSION_H

#include "core/globaliunit.h"
#include "platform/drawingdb/oddbentity.h"

// Abstract base of the dimension kinds. It holds the shared data and implements explode and
// transformBy once; a new kind stores its own defining points and overrides transformPoints, and
// needs no transformBy of its own.
class OdDbDimension : public OdDbEntity
{
    ODDB_RX_CLASS(OdDbDimension)
public:
    OdDbObjectId dimBlockId() const { return m_block; }
    // Only the id is kept. explode opens the block anew on each call, so it gives the entities the
    // block holds at that moment.
    void setDimBlockId(const OdDbObjectId& block) { m_block = block; }
    OdGePoint3d textPosition() const { return m_textPosition; }
    void setTextPosition(const OdGePoint3d& position) { m_textPosition = position; }
    // The text override: empty shows the measurement, "<>" stands for it inside a text.
    OdString dimensionText() const { return m_text; }
    // Kept exactly as passed: "<> mm" comes back from dimensionText as "<> mm", and putting the
    // measurement in place of "<>" is left to whoever shows the text.
    void setDimensionText(const OdString& text) { m_text = text; }
    OdDbObjectId dimensionStyle() const { return m_style; }
    void setDimensionStyle(const OdDbObjectId& style) { m_style = style; }
    double textRotation() const { return m_textRotation; }
    void setTextRotation(double rotation) { m_textRotation = rotation; }
    OdGeVector3d normal() const { return m_normal; }
    // Stored without normalizing, so pass a unit vector; transformBy is the one place here that
    // brings it to unit length.
    void setNormal(const OdGeVector3d& normal) { m_normal = normal; }
    // The measured value the file recorded (code 42); negative when it recorded none.
    double recordedMeasurement() const { return m_measurement; }
    // Test the value with < 0 to learn whether one was recorded, since 0 is a valid measurement.
    // It is not computed from the defining points, and setting those does not update it.
    void setRecordedMeasurement(double value) { m_measurement = value; }

    // Appends to entitySet without clearing it, so the results of several dimensions can be
    // gathered in one array. Returns eNotApplicable when the block id does not open as a block
    // record.
    OdResult explode(OdRxObjectPtrArray& entitySet) const override;
    OdResult transformBy(const OdGeMatrix3d& transform) override;

protected:
    OdDbDimension() = default;
    // Protected, so that copies are made only from within the class hierarchy. The ids are copied
    // as ids: a copy refers to the same block and style as its source.
    OdDbDimension(const OdDbDimension& other) = default;
    // Moves the kind's own defining points.
    virtual void transformPoints(const OdGeMatrix3d& transform) = 0;

private:
    OdDbObjectId m_block;
    OdGePoint3d m_textPosition;
    OdString m_text;
    OdDbObjectId m_style;
    double m_textRotation = 0.0;
    // Starts negative, which marks a dimension for which no measurement was recorded.
    double m_measurement = -1.0;
    // A dimension lies parallel to the world XY plane unless it is given another normal.
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
};
using OdDbDimensionPtr = OdSmartPtr<OdDbDimension>;

// Measures the distance between two points along their own direction.
class OdDbAlignedDimension : public OdDbDimension
{
    // The concrete kinds use ODDB_DB_CLASS, the abstract base ODDB_RX_CLASS; a new kind follows
    // the concrete ones.
    ODDB_DB_CLASS(OdDbAlignedDimension)
public:
    OdDbAlignedDimension() = default;

    OdGePoint3d xLine1Point() const { return m_xLine1; }
    // The two extension line points define the measurement: (0,0) and (3,4) are 5 apart along
    // their own direction. The class only stores them and computes no distance.
    void setXLine1Point(const OdGePoint3d& point) { m_xLine1 = point; }
    OdGePoint3d xLine2Point() const { return m_xLine2; }
    void setXLine2Point(const OdGePoint3d& point) { m_xLine2 = point; }
    OdGePoint3d dimLinePoint() const { return m_dimLine; }
    // A point the dimension line passes through. It sets how far the line stands from the measured
    // points and does not change the measured distance.
    void setDimLinePoint(const OdGePoint3d& point) { m_dimLine = point; }
    double oblique() const { return m_oblique; }
    void setOblique(double angle) { m_oblique = angle; }

protected:
    OdDbAlignedDimension(const OdDbAlignedDimension& other) = default;
    void transformPoints(const OdGeMatrix3d& transform) override;

private:
    OdGePoint3d m_xLine1;
    OdGePoint3d m_xLine2;
    OdGePoint3d m_dimLine;
    double m_oblique = 0.0;
};
using OdDbAlignedDimensionPtr = OdSmartPtr<OdDbAlignedDimension>;

// Measures the distance between two points along the direction of its rotation.
class OdDbRotatedDimension : public OdDbDimension
{
    ODDB_DB_CLASS(OdDbRotatedDimension)
public:
    OdDbRotatedDimension() = default;

    OdGePoint3d xLine1Point() const { return m_xLine1; }
    void setXLine1Point(const OdGePoint3d& point) { m_xLine1 = point; }
    OdGePoint3d xLine2Point() const { return m_xLine2; }
    void setXLine2Point(const OdGePoint3d& point) { m_xLine2 = point; }
    OdGePoint3d dimLinePoint() const { return m_dimLine; }
    void setDimLinePoint(const OdGePoint3d& point) { m_dimLine = point; }
    double rotation() const { return m_rotation; }
    // Radians, counted from the X axis in the XY plane, as transformPoints takes its cosine and
    // sine. For the points (0,0) and (3,4), rotation 0 measures 3 and pi/2 measures 4.
    void setRotation(double rotation) { m_rotation = rotation; }
    double oblique() const { return m_oblique; }
    void setOblique(double angle) { m_oblique = angle; }

protected:
    OdDbRotatedDimension(const OdDbRotatedDimension& other) = default;
    void transformPoints(const OdGeMatrix3d& transform) override;

private:
    OdGePoint3d m_xLine1;
    OdGePoint3d m_xLine2;
    OdGePoint3d m_dimLine;
    double m_rotation = 0.0;
    double m_oblique = 0.0;
};
using OdDbRotatedDimensionPtr = OdSmartPtr<OdDbRotatedDimension>;

// Measures a radius, from the center to a point on the curve: center (0,0) and chord point (5,0)
// stand for a radius of 5.
class OdDbRadialDimension : public OdDbDimension
{
    ODDB_DB_CLASS(OdDbRadialDimension)
public:
    OdDbRadialDimension() = default;

    OdGePoint3d center() const { return m_center; }
    void setCenter(const OdGePoint3d& point) { m_center = point; }
    OdGePoint3d chordPoint() const { return m_chord; }
    void setChordPoint(const OdGePoint3d& point) { m_chord = point; }
    double leaderLength() const { return m_leaderLength; }
    // A length in drawing units, not a point, so transformPoints scales it where it moves the two
    // points.
    void setLeaderLength(double length) { m_leaderLength = length; }

protected:
    OdDbRadialDimension(const OdDbRadialDimension& other) = default;
    void transformPoints(const OdGeMatrix3d& transform) override;

private:
    OdGePoint3d m_center;
    OdGePoint3d m_chord;
    double m_leaderLength = 0.0;
};
using OdDbRadialDimensionPtr = OdSmartPtr<OdDbRadialDimension>;

// Measures a diameter between two opposite points of the curve. No center is stored; it is the
// midpoint of the two, so (-5,0) and (5,0) mean center (0,0) and diameter 10.
class OdDbDiametricDimension : public OdDbDimension
{
    ODDB_DB_CLASS(OdDbDiametricDimension)
public:
    OdDbDiametricDimension() = default;

    OdGePoint3d chordPoint() const { return m_chord; }
    void setChordPoint(const OdGePoint3d& point) { m_chord = point; }
    OdGePoint3d farChordPoint() const { return m_farChord; }
    void setFarChordPoint(const OdGePoint3d& point) { m_farChord = point; }
    double leaderLength() const { return m_leaderLength; }
    void setLeaderLength(double length) { m_leaderLength = length; }

protected:
    OdDbDiametricDimension(const OdDbDiametricDimension& other) = default;
    void transformPoints(const OdGeMatrix3d& transform) override;

private:
    OdGePoint3d m_chord;
    OdGePoint3d m_farChord;
    double m_leaderLength = 0.0;
};
using OdDbDiametricDimensionPtr = OdSmartPtr<OdDbDiametricDimension>;

// Measures the angle between two lines, each given by two points. The vertex is not stored, as it
// follows from where the lines meet; the arc point tells which of the angles between them is
// meant.
class OdDb2LineAngularDimension : public OdDbDimension
{
    ODDB_DB_CLASS(OdDb2LineAngularDimension)
public:
    OdDb2LineAngularDimension() = default;

    OdGePoint3d xLine1Start() const { return m_line1Start; }
    OdGePoint3d xLine1End() const { return m_line1End; }
    OdGePoint3d xLine2Start() const { return m_line2Start; }
    OdGePoint3d xLine2End() const { return m_line2End; }
    OdGePoint3d arcPoint() const { return m_arc; }
    // Sets all five points at once, as there are no single setters; to change one, pass the others
    // back from the getters. The arguments share one type, so a wrong order still compiles.
    void setPoints(const OdGePoint3d& line1Start, const OdGePoint3d& line1End, const OdGePoint3d& line2Start,
                   const OdGePoint3d& line2End, const OdGePoint3d& arcPoint);

protected:
    OdDb2LineAngularDimension(const OdDb2LineAngularDimension& other) = default;
    void transformPoints(const OdGeMatrix3d& transform) override;

private:
    OdGePoint3d m_line1Start, m_line1End, m_line2Start, m_line2End, m_arc;
};
using OdDb2LineAngularDimensionPtr = OdSmartPtr<OdDb2LineAngularDimension>;

// Measures the angle at a stored center between the directions to two points. With center (0,0),
// the points (1,0) and (0,1) span 90 degrees, or 270 when the arc point lies on the other side.
class OdDb3PointAngularDimension : public OdDbDimension
{
    ODDB_DB_CLASS(OdDb3PointAngularDimension)
public:
    OdDb3PointAngularDimension() = default;

    OdGePoint3d centerPoint() const { return m_center; }
    OdGePoint3d xLine1Point() const { return m_xLine1; }
    OdGePoint3d xLine2Point() const { return m_xLine2; }
    OdGePoint3d arcPoint() const { return m_arc; }
    void setPoints(const OdGePoint3d& center, const OdGePoint3d& xLine1, const OdGePoint3d& xLine2,
                   const OdGePoint3d& arcPoint);

protected:
    OdDb3PointAngularDimension(const OdDb3PointAngularDimension& other) = default;
    void transformPoints(const OdGeMatrix3d& transform) override;

private:
    // setPoints and transformPoints each name these points one by one; a point added here has to
    // be added to both.
    OdGePoint3d m_center, m_xLine1, m_xLine2, m_arc;
};
using OdDb3PointAngularDimensionPtr = OdSmartPtr<OdDb3PointAngularDimension>;

// Holds the same four points as the three point angular dimension but measures the length along
// the arc, not the angle: a quarter circle of radius 2 gives pi, about 3.14.
class OdDbArcDimension : public OdDbDimension
{
    ODDB_DB_CLASS(OdDbArcDimension)
public:
    OdDbArcDimension() = default;

    OdGePoint3d centerPoint() const { return m_center; }
    OdGePoint3d xLine1Point() const { return m_xLine1; }
    OdGePoint3d xLine2Point() const { return m_xLine2; }
    OdGePoint3d arcPoint() const { return m_arc; }
    void setPoints(const OdGePoint3d& center, const OdGePoint3d& xLine1, const OdGePoint3d& xLine2,
                   const OdGePoint3d& arcPoint);

protected:
    OdDbArcDimension(const OdDbArcDimension& other) = default;
    void transformPoints(const OdGeMatrix3d& transform) override;

private:
    OdGePoint3d m_center, m_xLine1, m_xLine2, m_arc;
};
using OdDbArcDimensionPtr = OdSmartPtr<OdDbArcDimension>;

// Measures one coordinate of a point relative to an origin. With origin (1,2) and defining point
// (4,6) it is 3 when the X axis is used and 4 otherwise.
class OdDbOrdinateDimension : public OdDbDimension
{
    ODDB_DB_CLASS(OdDbOrdinateDimension)
public:
    OdDbOrdinateDimension() = default;

    OdGePoint3d origin() const { return m_origin; }
    OdGePoint3d definingPoint() const { return m_defining; }
    OdGePoint3d leaderEndPoint() const { return m_leaderEnd; }
    bool isUsingXAxis() const { return m_usingXAxis; }
    // The leader end places the drawn leader and has no part in the measured value.
    void setPoints(const OdGePoint3d& origin, const OdGePoint3d& defining, const OdGePoint3d& leaderEnd,
                   bool usingXAxis);

protected:
    OdDbOrdinateDimension(const OdDbOrdinateDimension& other) = default;
    void transformPoints(const OdGeMatrix3d& transform) override;

private:
    OdGePoint3d m_origin, m_defining, m_leaderEnd;
    // X is measured until setPoints says otherwise.
    bool m_usingXAxis = true;
};
using OdDbOrdinateDimensionPtr = OdSmartPtr<OdDbOrdinateDimension>;

#endif // ODDBDIMENSION_H
