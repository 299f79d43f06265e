// The toolkit's geometry: points, vectors and the 4x4 transform that the entities,
// explode and the import walker use. Equality is within a tolerance (default 1e-10).
#ifndef ODGE_H
#define ODGE_H

#include "core/globaliunit.h"
#include "platform/drawingdb/odarray.h"

class OdGeMatrix3d;

class OdGeTol
{
public:
    explicit OdGeTol(double equalPoint = 1e-10, double equalVector = 1e-10)
        : m_equalPoint(equalPoint), m_equalVector(equalVector) {}
    double equalPoint() const { return m_equalPoint; }
    double equalVector() const { return m_equalVector; }

private:
    double m_equalPoint;
    double m_equalVector;
};

class OdGeVector2d
{
public:
    OdGeVector2d() = default;
    OdGeVector2d(double xx, double yy) : x(xx), y(yy) {}
    double length() const;
    double angle() const;
    double x = 0.0;
    double y = 0.0;
};

class OdGePoint2d
{
public:
    OdGePoint2d() = default;
    OdGePoint2d(double xx, double yy) : x(xx), y(yy) {}
    OdGeVector2d operator-(const OdGePoint2d& other) const { return {x - other.x, y - other.y}; }
    OdGePoint2d operator+(const OdGeVector2d& v) const { return {x + v.x, y + v.y}; }
    bool isEqualTo(const OdGePoint2d& other, const OdGeTol& tol = OdGeTol()) const;
    bool operator==(const OdGePoint2d& other) const { return isEqualTo(other); }
    double x = 0.0;
    double y = 0.0;
};

class OdGeVector3d
{
public:
    OdGeVector3d() = default;
    OdGeVector3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

    double length() const;
    OdGeVector3d normal() const;
    OdGeVector3d& normalize();
    double dotProduct(const OdGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    OdGeVector3d crossProduct(const OdGeVector3d& v) const;
    OdGeVector3d& transformBy(const OdGeMatrix3d& m);
    bool isEqualTo(const OdGeVector3d& other, const OdGeTol& tol = OdGeTol()) const;
    bool operator==(const OdGeVector3d& other) const { return isEqualTo(other); }
    bool operator!=(const OdGeVector3d& other) const { return !isEqualTo(other); }
    OdGeVector3d operator*(double s) const { return {x * s, y * s, z * s}; }
    OdGeVector3d operator+(const OdGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    OdGeVector3d operator-(const OdGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    OdGeVector3d operator-() const { return {-x, -y, -z}; }

    static const OdGeVector3d kXAxis;
    static const OdGeVector3d kYAxis;
    static const OdGeVector3d kZAxis;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

class OdGePoint3d
{
public:
    OdGePoint3d() = default;
    OdGePoint3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

    OdGePoint3d& transformBy(const OdGeMatrix3d& m);
    double distanceTo(const OdGePoint3d& other) const { return (*this - other).length(); }
    bool isEqualTo(const OdGePoint3d& other, const OdGeTol& tol = OdGeTol()) const;
    bool operator==(const OdGePoint3d& other) const { return isEqualTo(other); }
    bool operator!=(const OdGePoint3d& other) const { return !isEqualTo(other); }
    OdGeVector3d operator-(const OdGePoint3d& other) const { return {x - other.x, y - other.y, z - other.z}; }
    OdGePoint3d operator+(const OdGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    OdGePoint3d operator-(const OdGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    OdGeVector3d asVector() const { return {x, y, z}; }

    static const OdGePoint3d kOrigin;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

class OdGeScale3d
{
public:
    OdGeScale3d() = default;
    OdGeScale3d(double xx, double yy, double zz) : sx(xx), sy(yy), sz(zz) {}
    double sx = 1.0;
    double sy = 1.0;
    double sz = 1.0;
};

// Row-major 4x4 transform acting on column vectors: p' = M p.
class OdGeMatrix3d
{
public:
    OdGeMatrix3d();

    OdGeMatrix3d& setToIdentity();
    bool isIdentity() const;
    OdGeMatrix3d operator*(const OdGeMatrix3d& other) const;
    OdGeMatrix3d& preMultBy(const OdGeMatrix3d& left);
    OdGeMatrix3d& postMultBy(const OdGeMatrix3d& right);
    // The x, y and z scale of the linear part (lengths of its columns).
    double scaleX() const;
    double scaleY() const;
    double scaleZ() const;
    // The largest of the three scales: lengths such as radii and heights scale by it.
    double scale() const;
    // True when the linear part scales x and y alike and keeps right angles.
    bool isUniScaledOrthoXY() const;
    double determinant() const;

    static OdGeMatrix3d translation(const OdGeVector3d& offset);
    static OdGeMatrix3d rotation(double angle, const OdGeVector3d& axis,
                                 const OdGePoint3d& center = OdGePoint3d::kOrigin);
    static OdGeMatrix3d scaling(const OdGeVector3d& factors, const OdGePoint3d& center = OdGePoint3d::kOrigin);
    // From the object coordinate system of `normal` (the arbitrary-axis rule of DXF
    // files) to world coordinates.
    static OdGeMatrix3d planeToWorld(const OdGeVector3d& normal);

    double entry[4][4];
};

using OdGePoint2dArray = OdArray<OdGePoint2d>;
using OdGePoint3dArray = OdArray<OdGePoint3d>;
using OdGeDoubleArray = OdArray<double>;

#endif // ODGE_H
