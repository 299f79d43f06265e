// Synthetic projected scenes for the visibility phases: faces given as contours in the
// drawing frame (x, y drawing coordinates, larger z nearer the viewer) become the
// engine's collected faces, as the projection leaves them.
#ifndef SCENAPROVA_H
#define SCENAPROVA_H

#include "tests/removehidden/facceprova.h"

namespace removehidden {

struct FacciaScena {
    QList<Contorno3> contorni;
    float alfa = 1;
};

// `poligoniVR` becomes these faces in order: plane (also as view plane), box, marks 1,
// numbered from 1, the five orders 0 … n − 1; no collection asked, the first phase asked.
void caricaScena(const QList<FacciaScena>& facce);

} // namespace removehidden

#endif // SCENAPROVA_H
