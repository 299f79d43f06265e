// Where the copy of the vector view onto the plan puts the engine's projected points,
// and which of its edges it takes: the two rules the copy shares between its faces,
// lines, sections and cloud dots.
#ifndef MAINWINDOW_COPIAVR_H
#define MAINWINDOW_COPIAVR_H

#include <QPointF>
#include <QRectF>
#include <QVector3D>

namespace copiaSulPianoVR {

// The plan point that a projected (0, 0) lands on, from the plan camera's eye and
// looked-at point (plan x, plan y, height). A level camera (an elevation or a section)
// puts the drawing upright with the eye's height at plan y = 0, under the eye when it
// looks along the plan's y; a camera looking straight down or up puts it under the
// eye, so that the copy lies where the model is; any other camera at the plan origin.
QPointF origine(const QVector3D& occhio, const QVector3D& osservato);

// A projected point (x, y) on the plan: origin minus the point.
inline QPointF posa(const QPointF& origine, double x, double y)
{
    return {origine.x() - x, origine.y() - y};
}

// Whether an edge from (x1, y1) to (x2, y2) of the engine is copied. In perspective
// only edges whose both ends the vector view shows inside `disegnato` (the bounding
// rectangle of its drawing, edges included) are taken: the ends are tested where the
// view draws them, at (−scala·x, −scala·y). In axonometry every edge is taken.
bool entroDisegno(const QRectF& disegnato, bool prospettica, double scala, double x1, double y1, double x2,
                  double y2);

} // namespace copiaSulPianoVR

#endif // MAINWINDOW_COPIAVR_H
