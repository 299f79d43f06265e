#include "platform/drawingdb/oddbspline.h"

#include "core/globaliunit.h"

#include <algorithm>
#include <cmath>

namespace {

// A clamped knot vector with uniform inner knots for n control points of `degree`.
OdGeDoubleArray nodiUniformi(int n, int degree)
{
    OdGeDoubleArray knots;
    const int inner = n - degree - 1;
    for (int i = 0; i <= degree; ++i)
        knots.append(0.0);
    for (int i = 1; i <= inner; ++i)
        knots.append(double(i) / double(inner + 1));
    for (int i = 0; i <= degree; ++i)
        knots.append(1.0);
    return knots;
}

} // namespace

void OdDbSpline::setNurbsData(int degree, bool rational, bool closed, bool periodic,
                              const OdGePoint3dArray& controlPoints, const OdGeDoubleArray& knots,
                              const OdGeDoubleArray& weights, double controlPtTol)
{
    const int n = controlPoints.length();
    m_degree = std::max(1, std::min(degree, std::max(1, n - 1)));
    m_rational = rational;
    m_closed = closed;
    m_periodic = periodic;
    m_controlPtTol = controlPtTol;
    m_controlPoints = controlPoints;
    bool knotsSound = knots.length() == n + m_degree + 1;
    for (int i = 1; knotsSound && i < knots.length(); ++i)
        knotsSound = knots[size_t(i)] >= knots[size_t(i - 1)] && std::isfinite(knots[size_t(i)]);
    if (knotsSound && n > 0)
        knotsSound = knots[size_t(n)] > knots[size_t(m_degree)];
    m_knots = knotsSound || n == 0 ? knots : nodiUniformi(n, m_degree);
    if (n == 0)
        m_knots.clear();
    bool weightsSound = weights.length() == n;
    for (int i = 0; weightsSound && i < n; ++i)
        weightsSound = weights[size_t(i)] > 0.0;
    m_weights = weightsSound ? weights : OdGeDoubleArray(size_t(n), 1.0);
}

void OdDbSpline::getNurbsData(int& degree, bool& rational, bool& closed, bool& periodic,
                              OdGePoint3dArray& controlPoints, OdGeDoubleArray& knots, OdGeDoubleArray& weights,
                              double& controlPtTol) const
{
    degree = m_degree;
    rational = m_rational;
    closed = m_closed;
    periodic = m_periodic;
    controlPoints = m_controlPoints;
    knots = m_knots;
    weights = m_rational ? m_weights : OdGeDoubleArray();
    controlPtTol = m_controlPtTol;
}

OdResult OdDbSpline::getControlPointAt(int index, OdGePoint3d& point) const
{
    if (index < 0 || index >= m_controlPoints.length())
        return eInvalidIndex;
    point = m_controlPoints[size_t(index)];
    return eOk;
}

OdResult OdDbSpline::getFitPointAt(int index, OdGePoint3d& point) const
{
    if (index < 0 || index >= m_fitPoints.length())
        return eInvalidIndex;
    point = m_fitPoints[size_t(index)];
    return eOk;
}

OdResult OdDbSpline::getStartParam(double& param) const
{
    if (!m_controlPoints.isEmpty()) {
        param = m_knots[size_t(m_degree)];
        return eOk;
    }
    param = 0.0;
    return m_fitPoints.isEmpty() ? eNotApplicable : eOk;
}

OdResult OdDbSpline::getEndParam(double& param) const
{
    if (!m_controlPoints.isEmpty()) {
        param = m_knots[size_t(m_controlPoints.length())];
        return eOk;
    }
    param = m_fitPoints.isEmpty() ? 0.0 : double(m_fitPoints.length() - 1);
    return m_fitPoints.isEmpty() ? eNotApplicable : eOk;
}

OdResult OdDbSpline::getPointAtParam(double param, OdGePoint3d& point) const
{
    double start = 0.0;
    double end = 0.0;
    if (getStartParam(start) != eOk || getEndParam(end) != eOk)
        return eNotApplicable;
    if (param < start - 1e-9 || param > end + 1e-9)
        return eInvalidInput;
    param = std::max(start, std::min(param, end));
    if (m_controlPoints.isEmpty()) {
        // Fit points alone: straight between them.
        const size_t i = std::min(size_t(param), size_t(m_fitPoints.length() - 1));
        const size_t j = std::min(i + 1, size_t(m_fitPoints.length() - 1));
        point = m_fitPoints[i] + (m_fitPoints[j] - m_fitPoints[i]) * (param - double(i));
        return eOk;
    }
    // De Boor in homogeneous coordinates.
    const int n = m_controlPoints.length();
    const int p = m_degree;
    int span = p;
    while (span < n - 1 && param >= m_knots[size_t(span + 1)])
        ++span;
    struct Omogeneo
    {
        double x, y, z, w;
    };
    std::vector<Omogeneo> d(size_t(p + 1));
    for (int j = 0; j <= p; ++j) {
        const int index = std::max(0, std::min(n - 1, span - p + j));
        const double w = m_weights[size_t(index)];
        const OdGePoint3d& c = m_controlPoints[size_t(index)];
        d[size_t(j)] = {c.x * w, c.y * w, c.z * w, w};
    }
    for (int r = 1; r <= p; ++r)
        for (int j = p; j >= r; --j) {
            const int i = span - p + j;
            const double left = m_knots[size_t(std::max(0, i))];
            const double right = m_knots[size_t(std::min(int(m_knots.size()) - 1, i + p - r + 1))];
            const double alpha = right > left ? (param - left) / (right - left) : 0.0;
            Omogeneo& a = d[size_t(j)];
            const Omogeneo& b = d[size_t(j - 1)];
            a = {(1 - alpha) * b.x + alpha * a.x, (1 - alpha) * b.y + alpha * a.y, (1 - alpha) * b.z + alpha * a.z,
                 (1 - alpha) * b.w + alpha * a.w};
        }
    const Omogeneo& r = d[size_t(p)];
    if (r.w == 0.0)
        return eInvalidInput;
    point = OdGePoint3d(r.x / r.w, r.y / r.w, r.z / r.w);
    return eOk;
}

OdResult OdDbSpline::transformBy(const OdGeMatrix3d& transform)
{
    for (OdGePoint3d& point : m_controlPoints)
        point.transformBy(transform);
    for (OdGePoint3d& point : m_fitPoints)
        point.transformBy(transform);
    return eOk;
}
