// The program's toolbox: static operations that every subsystem calls. It is a QObject
// so that its texts translate under the context "utility"; the program never makes an
// instance of its own.
#ifndef UTILITYTAVEM_H
#define UTILITYTAVEM_H

#include "core/globaliunit.h"

#include <QLineF>
#include <QObject>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QVector>
#include <QVector3D>

class QGraphicsItem;
class QGraphicsView;
class QTransform;
class QLineFEx;

namespace Ogre {
class AxisAlignedBox;
template <int dims, typename T> class Vector;
}

class utility : public QObject
{
    Q_OBJECT

public:
    explicit utility(QObject* parent = nullptr);

    // -----------------------------------------------------------------------
    // Messages

    // The common alert of the whole program: a modal box with the (already
    // translated) text and its OK button.
    static void alertMessage(const QString& message);

    // -----------------------------------------------------------------------
    // Geometry: points and lines

    // Single precision on purpose: snapping and tolerance tests rely on its numbers.
    static qreal DistanzaPtPtDbl(const QPointF& p1, const QPointF& p2);
    static void PtPolareRadDbl(const QPointF& Orig, const qreal& dis, const qreal& alfaRad,
                               QPointF& PtPol);
    // Foot of the perpendicular from pt on seg's line, in single precision.
    static QPointF IntersectPerp(const QLineF& seg, const QPointF& pt);
    // The same foot in double precision.
    static QPointF orthogonalProjection(const QLineF& seg, const QPointF& p);
    static double distancePointToLine(const QPointF& point, const QLineF& line);
    static QLineF orthogonalSegment(const QLineF& seg, const QPointF& P);
    static QPointF findOrthogonalPoint(const QLineF& linOrg, const QPointF& pend,
                                       const QPointF& pstart);
    static QPointF findParallePoint(const QLineF& linOrg, const QPointF& pend,
                                    const QPointF& pstart);
    // The point nearest to PtXCmIn on the line through PtRif at angRad or on its normal.
    static QPointF VincolaPunto(const QPointF& PtRif, const qreal& angRad, const QPointF& PtXCmIn);
    static void swapLine(QLineF& line);
    static QLineF mapToSceneLine(const QLineF& line, const QGraphicsItem* item);
    static QLineF mapFromSceneLine(const QLineF& line, const QGraphicsItem* item);
    static bool comparePointFuzzy(const QPointF& p1, const QPointF& p2);
    static bool myFuzziComparePointF(const QPointF& p1, const QPointF& p2);
    static bool myFuzzyCompare(qreal r1, qreal r2, qreal precisione = kZeroExt6);
    static QRectF orientedRectF(const QPointF& p1, const QPointF& p2);
    // The scene length of pixelTolerance pixels at the centre of the view.
    static double pixelToSceneTolerance(const QGraphicsView* view, int pixelTolerance);

    // -----------------------------------------------------------------------
    // Geometry: circles

    static bool isPointOnCircumference(const QPointF& center, qreal radius, const QPointF& point,
                                       qreal tolerance);
    // The crossing of the circle with the line pstart-pend nearest to pend; (0, 0) when
    // there is none.
    static QPointF closestCircleSegmentIntersection(const QPointF& center, qreal radius,
                                                    const QPointF& pstart, const QPointF& pend);

    // -----------------------------------------------------------------------
    // Geometry: polygons

    static double polygonArea(const QPolygonF& polygon);
    static bool isCounterClockwise(const QPolygonF& polygon);
    static bool isClockwiseFast(const QPolygonF& pol);
    // Orientation, centroid, area, perimeter and length (without the closing edge
    // unless mchiuso) of an outline; nothing is written for an empty one.
    static void areaPerimetro(QPolygonF pol, bool mchiuso, bool& m_orario, QPointF& m_baricentro,
                              qreal& m_area, qreal& m_perimetro, qreal& m_lunghezza);
    static ClosestEdgeResult closestEdgeWithinTolerance(const QPolygonF& pol, const QPointF& p,
                                                        double tolleranza, bool closed);
    static QPolygonF invertOrder(const QPolygonF& polygon);
    static void reversePolygon(QPolygonF& polygon, QVector<qreal>& zValue);
    static void scorriVerticiMeno(QPolygonF& poli, QVector<qreal>& mz);

    // -----------------------------------------------------------------------
    // Geometry: lines of the segment compaction (only the result's end points are set)

    static bool unionLines(const QLineFEx& line1, const QLineFEx& line2, QLineFEx& resultLine,
                           qreal eps);
    static bool unionAdjoiningLines(const QLineFEx& line1, const QLineFEx& line2,
                                    QLineFEx& resultLine, qreal angmin, qreal eps);

    // -----------------------------------------------------------------------
    // Geometry: space and transforms

    static QVector3D Q3Point3D_CrossProductTri(const QVector3D& a, const QVector3D& b,
                                               const QVector3D& c);
    // Distance of a point from the plane ax + by + cz + d = 0.
    static float shortest_distance(float x1, float y1, float z1, float a, float b, float c,
                                   float d);
    // point is an Ogre::Vector3 (Ogre is built in single precision), spelt out so that
    // Ogre's headers stay out of every file that includes the toolbox.
    static bool isPointInsidePolygons(const QVector<poly3D>& listPolygon3D,
                                      const Ogre::Vector<3, float>& point);
    static QRectF projectToZ0(const Ogre::AxisAlignedBox& aligBox);
    static void scaleTrasformazione(const QTransform& trans, qreal& scalaX, qreal& scalaY);

    // -----------------------------------------------------------------------
    // Sorting

    // Sorts the 1-based positions da..a of vt in ascending order.
    static void QuickSortDbl(QVector<qreal>& vt, int da, int a);
    static void OrdinaVettoreDbl(QVector<qreal>& vt, int maxEl);
};

#endif // UTILITYTAVEM_H
