// Face records for the engine's tests, built from plain point lists and freed when they
// go out of scope.
#ifndef FACCEPROVA_H
#define FACCEPROVA_H

#include "RemoveHidden/poligonovr.h"

#include <QList>

#include <array>

namespace removehidden {

using Punto3 = std::array<double, 3>;
using Contorno3 = QList<Punto3>;

// Owns a face record; frees its polygon on destruction.
struct FacciaProva {
    PoligonoVR f;
    FacciaProva();
    // Contours in order; `buchi` gives their hole flags (missing ones are 0). Marks 1.
    explicit FacciaProva(const QList<Contorno3>& contorni, const QList<int>& buchi = {});
    ~FacciaProva();
    FacciaProva(const FacciaProva&) = delete;
    FacciaProva& operator=(const FacciaProva&) = delete;
};

// The face's contour as points, for comparisons.
Contorno3 puntiDi(const PoligonoVR& f, int contorno);
// Marks of a contour's vertices in order.
QList<int> segniDi(const PoligonoVR& f, int contorno);
// Signed area of a contour in x-y.
double areaConSegnoDi(const PoligonoVR& f, int contorno);
// The square [x0, x0 + lato] × [y0, y0 + lato] at height z, counter-clockwise.
Contorno3 quadratoProva(double x0, double y0, double lato, double z = 0);

} // namespace removehidden

#endif // FACCEPROVA_H
