// One row of a grid mesh: its points in the mesh's item coordinates and the height of
// each point. Owned by the mesh whose list holds it.
#ifndef RIGAGRIDQOBJECT_H
#define RIGAGRIDQOBJECT_H

#include <QList>
#include <QObject>
#include <QPolygonF>

#include "core/globaliunit.h"

// A plain record: no signals, slots or properties, hence no meta-object of its own.
class RigaGridQObject : public QObject
{
public:
    explicit RigaGridQObject(QObject* parent = nullptr) : QObject(parent) {}

    QPolygonF poly;
    QList<double> zgrid;   // one height per point of poly
};

#endif // RIGAGRIDQOBJECT_H
