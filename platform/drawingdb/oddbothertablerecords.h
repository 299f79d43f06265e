// The records of the tables the import only passes over: dimension styles, registered
// applications, UCSs, and the view and viewport records that share the abstract view.
#ifndef ODDBOTHERTABLERECORDS_H
#define ODDBOTHERTABLERECORDS_H

#include "core/globaliunit.h"
#include "platform/drawingdb/odge.h"
#include "platform/drawingdb/oddbsymboltable.h"

class OdDbDimStyleTableRecord : public OdDbSymbolTableRecord
{
    ODDB_DB_CLASS(OdDbDimStyleTableRecord)
public:
    OdDbDimStyleTableRecord() = default;

private:
    OdDbDimStyleTableRecord(const OdDbDimStyleTableRecord& other) = default;
};
using OdDbDimStyleTableRecordPtr = OdSmartPtr<OdDbDimStyleTableRecord>;

class OdDbRegAppTableRecord : public OdDbSymbolTableRecord
{
    ODDB_DB_CLASS(OdDbRegAppTableRecord)
public:
    OdDbRegAppTableRecord() = default;

private:
    OdDbRegAppTableRecord(const OdDbRegAppTableRecord& other) = default;
};
using OdDbRegAppTableRecordPtr = OdSmartPtr<OdDbRegAppTableRecord>;

class OdDbUCSTableRecord : public OdDbSymbolTableRecord
{
    ODDB_DB_CLASS(OdDbUCSTableRecord)
public:
    OdDbUCSTableRecord() = default;

    OdGePoint3d origin() const { return m_origin; }
    void setOrigin(const OdGePoint3d& origin) { m_origin = origin; }
    OdGeVector3d xAxis() const { return m_xAxis; }
    void setXAxis(const OdGeVector3d& axis) { m_xAxis = axis; }
    OdGeVector3d yAxis() const { return m_yAxis; }
    void setYAxis(const OdGeVector3d& axis) { m_yAxis = axis; }

private:
    OdDbUCSTableRecord(const OdDbUCSTableRecord& other) = default;

    OdGePoint3d m_origin;
    OdGeVector3d m_xAxis = OdGeVector3d::kXAxis;
    OdGeVector3d m_yAxis = OdGeVector3d::kYAxis;
};
using OdDbUCSTableRecordPtr = OdSmartPtr<OdDbUCSTableRecord>;

// What views and viewports share: the viewed area and the direction of view.
class OdDbAbstractViewTableRecord : public OdDbSymbolTableRecord
{
    ODDB_RX_CLASS(OdDbAbstractViewTableRecord)
public:
    OdGePoint2d centerPoint() const { return m_center; }
    void setCenterPoint(const OdGePoint2d& center) { m_center = center; }
    double height() const { return m_height; }
    void setHeight(double height) { m_height = height; }
    double width() const { return m_width; }
    void setWidth(double width) { m_width = width; }
    OdGePoint3d target() const { return m_target; }
    void setTarget(const OdGePoint3d& target) { m_target = target; }
    OdGeVector3d viewDirection() const { return m_direction; }
    void setViewDirection(const OdGeVector3d& direction) { m_direction = direction; }
    double viewTwist() const { return m_twist; }
    void setViewTwist(double twist) { m_twist = twist; }
    double lensLength() const { return m_lensLength; }
    void setLensLength(double length) { m_lensLength = length; }
    bool perspectiveEnabled() const { return m_perspective; }
    void setPerspectiveEnabled(bool enabled) { m_perspective = enabled; }
    double frontClipDistance() const { return m_frontClip; }
    double backClipDistance() const { return m_backClip; }
    void setClipDistances(double front, double back)
    {
        m_frontClip = front;
        m_backClip = back;
    }

protected:
    OdDbAbstractViewTableRecord() = default;
    OdDbAbstractViewTableRecord(const OdDbAbstractViewTableRecord& other) = default;

private:
    OdGePoint2d m_center;
    double m_height = 1.0;
    double m_width = 1.0;
    OdGePoint3d m_target;
    OdGeVector3d m_direction = OdGeVector3d::kZAxis;
    double m_twist = 0.0;
    double m_lensLength = 50.0;
    bool m_perspective = false;
    double m_frontClip = 0.0;
    double m_backClip = 0.0;
};
using OdDbAbstractViewTableRecordPtr = OdSmartPtr<OdDbAbstractViewTableRecord>;

class OdDbViewportTableRecord : public OdDbAbstractViewTableRecord
{
    ODDB_DB_CLASS(OdDbViewportTableRecord)
public:
    OdDbViewportTableRecord() = default;

private:
    OdDbViewportTableRecord(const OdDbViewportTableRecord& other) = default;
};
using OdDbViewportTableRecordPtr = OdSmartPtr<OdDbViewportTableRecord>;

class OdDbViewTableRecord : public OdDbAbstractViewTableRecord
{
    ODDB_DB_CLASS(OdDbViewTableRecord)
public:
    OdDbViewTableRecord() = default;

    // The layout the view belongs to; null for a view of model space.
    OdDbObjectId getLayout() const { return m_layout; }
    void setLayout(const OdDbObjectId& layout) { m_layout = layout; }
    bool isPaperspaceView() const { return !m_layout.isNull(); }

private:
    OdDbViewTableRecord(const OdDbViewTableRecord& other) = default;

    OdDbObjectId m_layout;
};
using OdDbViewTableRecordPtr = OdSmartPtr<OdDbViewTableRecord>;

#endif // ODDBOTHERTABLERECORDS_H
