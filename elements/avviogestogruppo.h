// Where a group's gestures start from: the angle, scales, rectangles and pose a drag, a
// scale or a turn works from, and the last step of a move. The group's record stores them
// beside its place, so an undo that puts the place back must put these back with it.
#ifndef AVVIOGESTOGRUPPO_H
#define AVVIOGESTOGRUPPO_H

#include <QPointF>
#include <QRectF>
#include <QTransform>

struct AvvioGestoGruppo {
    double initAngle = 0;
    double initScaleX = 1;
    double initScaleY = 1;
    QRectF boundingInit;
    QRectF boundingRect;
    QPointF posInit;
    QTransform initTrans;
    double deltaMove[2] = {0, 0};
};

#endif // AVVIOGESTOGRUPPO_H
