// Checks that hold for every closed solid the mesh builder makes, on its parts in the
// 3D view's axes (plan x, height, plan y): every edge is shared by exactly two faces,
// walked once each way (so the faces turn consistently), the enclosed volume is
// positive (so they face outwards), and no coordinate is a non-number.
#ifndef CONTROLLISOLIDO_H
#define CONTROLLISOLIDO_H

#include <QList>
#include <QString>
#include <QVector3D>

#include "view3d/tipopartespli.h"

namespace controllisolido {

struct Esito {
    bool finito = true;      // no NaN or infinite coordinate
    bool chiuso = false;     // every edge in exactly two faces
    bool orientato = false;  // and walked once each way
    double volume = 0;       // signed: positive when the faces look outwards
    int facce = 0;
    QString errore;          // the first problem found, for the failure message
};

// Absolute position of vertex i of a part in the 3D view's axes.
QVector3D posizione(const tipoParteSpli& parte, int i);

// Vertices closer than `saldatura` (cm) count as one.
Esito controlla(const QList<tipoParteSpli>& parti, double saldatura);

// Total area of the parts (each fanned from its first vertex).
double area(const QList<tipoParteSpli>& parti);

}

#endif // CONTROLLISOLIDO_H
