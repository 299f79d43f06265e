// The transform, rotation and scale a record gives an item. Most records hold the plain
// ones: an item given them through Qt's setters would carry Qt's transform block (about
// 150 bytes) for nothing, which a drawing of a million elements pays a million times.
#ifndef TRASFORMAZIONELETTA_H
#define TRASFORMAZIONELETTA_H

#include <QGraphicsItem>
#include <QTransform>

inline void impostaTrasformazioneLetta(QGraphicsItem& item, const QTransform& trasformazione, qreal rotazione = 0,
                                       qreal scala = 1)
{
    if (rotazione != item.rotation())
        item.setRotation(rotazione);
    if (scala != item.scale())
        item.setScale(scala);
    if (!trasformazione.isIdentity() || !item.transform().isIdentity())
        item.setTransform(trasformazione);
}

#endif // TRASFORMAZIONELETTA_H
