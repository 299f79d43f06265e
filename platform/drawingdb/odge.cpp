/*
 * Does the arithmetic behind points, vectors and 4x4 transforms. Points take the linear 3x3 part
 * of a matrix and its fourth column, while vectors take the linear part alone, so a translation
 * moves a point but leaves a direction unchanged. Neither reads the bottom row, so the transforms
 * act as affine ones without a perspective divide. Products apply right to left, and rotation and
 * scaling about a center are built as such products.
 */
#include "platform/drawingdb/odge.h"

#include "core/globaliunit.h"

#include <cmath>

const OdGeVector3d OdGeVector3d::kXAxis(1.0, 0.0, 0.0);
const OdGeVector3d OdGeVector3d::kYAxis(0.0, 1.0, 0.0);
const OdGeVector3d OdGeVector3d::kZAxis(0.0, 0.0, 1.0);
const OdGePoint3d OdGePoint3d::kOrigin(0.0, 0.0, 0.0);

double OdGeVector2d::length() const
{
    return std::hypot(x, y);
}

double OdGeVector2d::angle() const
{
    // atan2 gives -pi to pi; adding a full turn to negative results makes the angle run
    // counterclockwise from the x axis. For (0, -1) it gives -pi/2, returned as 3pi/2. A vector of
    // (0, 0) gives 0.
    const double a = std::atan2(y, x);
    return a < 0.0 ? a + 2.0 * M_PI : a;
}

bool OdGePoint2d::isEqualTo(const OdGePoint2d& other, const OdGeTol& tol) const
{
    return std::hypot(x - other.x, y - other.y) <= tol.equalPoint();
}

double OdGeVector3d::length() const
{
    return std::sqrt(x * x + y * y + z * z);
}

OdGeVector3d OdGeVector3d::normal() const
{
    OdGeVector3d v(*this);
    return v.normalize();
}

OdGeVector3d& OdGeVector3d::normalize()
{
    const double l = length();
    // A vector of zero length stays zero instead of becoming NaN, so callers that need a direction
    // must test the length afterwards, as planeToWorld does.
    if (l > 0.0) {
        x /= l;
        y /= l;
        z /= l;
    }
    return *this;
}

OdGeVector3d OdGeVector3d::crossProduct(const OdGeVector3d& v) const
{
    // The order of operands sets the sign: x cross y is +z, y cross x is -z.
    return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
}

OdGeVector3d& OdGeVector3d::transformBy(const OdGeMatrix3d& m)
{
    // All three results are computed before any coordinate is overwritten, since each one needs
    // the old x, y and z.
    const double nx = m.entry[0][0] * x + m.entry[0][1] * y + m.entry[0][2] * z;
    const double ny = m.entry[1][0] * x + m.entry[1][1] * y + m.entry[1][2] * z;
    const double nz = m.entry[2][0] * x + m.entry[2][1] * y + m.entry[2][2] * z;
    x = nx;
    y = ny;
    z = nz;
    return *this;
}

bool OdGeVector3d::isEqualTo(const OdGeVector3d& other, const OdGeTol& tol) const
{
    // The difference is measured as a length against an absolute tolerance, so the test doesn't
    // grow looser for long vectors.
    return (*this - other).length() <= tol.equalVector();
}

OdGePoint3d& OdGePoint3d::transformBy(const OdGeMatrix3d& m)
{
    const double nx = m.entry[0][0] * x + m.entry[0][1] * y + m.entry[0][2] * z + m.entry[0][3];
    const double ny = m.entry[1][0] * x + m.entry[1][1] * y + m.entry[1][2] * z + m.entry[1][3];
    const double nz = m.entry[2][0] * x + m.entry[2][1] * y + m.entry[2][2] * z + m.entry[2][3];
    x = nx;
    y = ny;
    z = nz;
    return *this;
}

bool OdGePoint3d::isEqualTo(const OdGePoint3d& other, const OdGeTol& tol) const
{
    return (*this - other).length() <= tol.equalPoint();
}

OdGeMatrix3d::OdGeMatrix3d()
{
    // The entry array has no initialiser of its own, so this is what gives a new matrix defined
    // values. The factories below rely on it and set only the entries that differ from identity.
    setToIdentity();
}

OdGeMatrix3d& OdGeMatrix3d::setToIdentity()
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            entry[r][c] = r == c ? 1.0 : 0.0;
    return *this;
}

bool OdGeMatrix3d::isIdentity() const
{
    // Covers all sixteen entries, the translation and bottom row included. The 1e-12 limit is
    // stricter than the default point tolerance: a shift of 1e-11 is not identity, though it moves
    // a point to one that compares equal.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (std::abs(entry[r][c] - (r == c ? 1.0 : 0.0)) > 1e-12)
                return false;
    return true;
}

OdGeMatrix3d OdGeMatrix3d::operator*(const OdGeMatrix3d& other) const
{
    // The product is built in a separate matrix because preMultBy and postMultBy assign it over
    // one of the operands.
    OdGeMatrix3d result;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += entry[r][k] * other.entry[k][c];
            result.entry[r][c] = sum;
        }
    return result;
}

// The left matrix takes effect after the transform already held here; with postMultBy the new one
// takes effect first.
OdGeMatrix3d& OdGeMatrix3d::preMultBy(const OdGeMatrix3d& left)
{
    *this = left * *this;
    return *this;
}

OdGeMatrix3d& OdGeMatrix3d::postMultBy(const OdGeMatrix3d& right)
{
    *this = *this * right;
    return *this;
}

double OdGeMatrix3d::scaleX() const
{
    // A column length has no sign, so mirroring doesn't show in the scales; the sign of
    // determinant() tells it.
    return std::sqrt(entry[0][0] * entry[0][0] + entry[1][0] * entry[1][0] + entry[2][0] * entry[2][0]);
}

double OdGeMatrix3d::scaleY() const
{
    return std::sqrt(entry[0][1] * entry[0][1] + entry[1][1] * entry[1][1] + entry[2][1] * entry[2][1]);
}

double OdGeMatrix3d::scaleZ() const
{
    return std::sqrt(entry[0][2] * entry[0][2] + entry[1][2] * entry[1][2] + entry[2][2] * entry[2][2]);
}

double OdGeMatrix3d::scale() const
{
    return std::max({scaleX(), scaleY(), scaleZ()});
}

bool OdGeMatrix3d::isUniScaledOrthoXY() const
{
    const double sx = scaleX();
    const double sy = scaleY();
    // The tolerance is relative to the larger scale, so drawings in tiny or huge units are judged
    // alike. A collapsed axis is refused.
    if (sx <= 0.0 || sy <= 0.0 || std::abs(sx - sy) > 1e-9 * std::max(sx, sy))
        return false;
    // The dot product of the first two columns divided by sx * sy is the cosine of the angle
    // between them, hence the limit scaled by both. A mirrored matrix can still pass.
    const double dot = entry[0][0] * entry[0][1] + entry[1][0] * entry[1][1] + entry[2][0] * entry[2][1];
    return std::abs(dot) <= 1e-9 * sx * sy;
}

double OdGeMatrix3d::determinant() const
{
    const double (&m)[4][4] = entry;
    // Only the linear 3x3 part counts. It is negative for a mirroring transform and 0 for one that
    // flattens space.
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0])
           + m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

OdGeMatrix3d OdGeMatrix3d::translation(const OdGeVector3d& offset)
{
    OdGeMatrix3d m;
    m.entry[0][3] = offset.x;
    m.entry[1][3] = offset.y;
    m.entry[2][3] = offset.z;
    return m;
}

OdGeMatrix3d OdGeMatrix3d::rotation(double angle, const OdGeVector3d& axis, const OdGePoint3d& center)
{
    // The formula below holds for a unit axis only, so the axis is normalised first. A quarter
    // turn about z has c = 0 and s = 1, which takes (1, 0, 0) to (0, 1, 0).
    const OdGeVector3d a = axis.normal();
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double t = 1.0 - c;
    OdGeMatrix3d r;
    r.entry[0][0] = t * a.x * a.x + c;
    r.entry[0][1] = t * a.x * a.y - s * a.z;
    r.entry[0][2] = t * a.x * a.z + s * a.y;
    r.entry[1][0] = t * a.x * a.y + s * a.z;
    r.entry[1][1] = t * a.y * a.y + c;
    r.entry[1][2] = t * a.y * a.z - s * a.x;
    r.entry[2][0] = t * a.x * a.z - s * a.y;
    r.entry[2][1] = t * a.y * a.z + s * a.x;
    r.entry[2][2] = t * a.z * a.z + c;
    // Read from the right: move the center to the origin, rotate, then move back, so the center
    // itself stays fixed.
    return translation(center.asVector()) * r * translation(-center.asVector());
}

OdGeMatrix3d OdGeMatrix3d::scaling(const OdGeVector3d& factors, const OdGePoint3d& center)
{
    OdGeMatrix3d s;
    s.entry[0][0] = factors.x;
    s.entry[1][1] = factors.y;
    s.entry[2][2] = factors.z;
    // With factor 2 about x = 10, a point at x = 12 goes to 2, then 4, then 14.
    return translation(center.asVector()) * s * translation(-center.asVector());
}

OdGeMatrix3d OdGeMatrix3d::planeToWorld(const OdGeVector3d& normal)
{
    OdGeMatrix3d m;
    OdGeVector3d n = normal.normal();
    // A zero normal and one equal to the z axis both give the identity.
    if (n.length() == 0.0 || n.isEqualTo(OdGeVector3d::kZAxis))
        return m;
    // The arbitrary axis rule: the x axis is perpendicular to world y, or to world z
    // when the normal is close to the z axis.
    const double limit = 1.0 / 64.0;
    // Crossing with an axis nearly parallel to n would give a vector too short to normalise
    // reliably, so the choice depends on how near n is to z. For n = (0, 0, -1) y is used: ax is
    // (-1, 0, 0), ay is (0, 1, 0), and plane point (2, 3, 0) lands on (-2, 3, 0).
    OdGeVector3d ax = (std::abs(n.x) < limit && std::abs(n.y) < limit) ? OdGeVector3d::kYAxis.crossProduct(n)
                                                                          : OdGeVector3d::kZAxis.crossProduct(n);
    ax.normalize();
    const OdGeVector3d ay = n.crossProduct(ax).normal();
    // The three axes become the columns, so a plane coordinate (1, 0, 0) maps to ax.
    for (int r = 0; r < 3; ++r) {
        const double axr = r == 0 ? ax.x : r == 1 ? ax.y : ax.z;
        const double ayr = r == 0 ? ay.x : r == 1 ? ay.y : ay.z;
        const double nr = r == 0 ? n.x : r == 1 ? n.y : n.z;
        m.entry[r][0] = axr;
        m.entry[r][1] = ayr;
        m.entry[r][2] = nr;
    }
    return m;
}
