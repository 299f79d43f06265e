// Faces cut by planes: the side test, the split of a face into its parts on the two
// sides of a plane and the clip that keeps the negative side. A split does not cut the
// contours edge by edge: it cuts a large rectangle of the face's plane in two, lays
// everything flat and lets the clipper subtract each half from the face, so holes and
// several contours need nothing special.
//
// A plane is (a, b, c, d); p is on its positive side when a·x + b·y + c·z + d > 0.
// Every cutting plane is oriented so that the part kept lies on the negative side.
// Running out of memory is reported as memoriavr.h says.
#ifndef DIVISIONEPIANI_H
#define DIVISIONEPIANI_H

#include "RemoveHidden/memoriavr.h"
#include "RemoveHidden/poligonovr.h"

// Within this distance of a plane a vertex counts as lying on it.
constexpr double kSogliaLatoPiano = 0.0001;
// How far the rectangle of a split reaches beyond the face's box.
constexpr double kMargineRettangolo = 10.0;

enum LatoPiano { kLatoPositivo = 0, kLatoNegativo = 1, kEntrambiLati = 2 };

// Which side the face's vertices lie on. A face within kSogliaLatoPiano of the plane
// throughout, or without vertices, answers kLatoPositivo with `complanare` set.
int sideOfPlane(const PoligonoVR& face, const double piano[4], bool& complanare);

// Keeps the face's part on the negative side of `piano`; the side test reads
// `pianoTaglio`, which callers set to the same plane. kEsitoSi when the face was cut.
// A face on the positive side or in the plane is discarded; one on the negative side is
// left as it is. kEsitoFallito when memory ran out: the face is then empty and
// discarded.
EsitoVR clipToPlane(PoligonoVR& face, const double piano[4]);

// The face's part on the negative side into `negativa`, on the positive side into
// `positiva`, both fresh records (initPoligonoVR). The face's vertices are left turned
// flat: pass a face whose vertices are no longer needed. A part that comes out empty
// is marked `cancellato`. A face without a plane ("Faccia NULLA") gives two empty,
// discarded parts. False when an allocation failed; the parts are then empty.
bool splitByPlane(PoligonoVR& face, const double piano[4], PoligonoVR& negativa, PoligonoVR& positiva);

// Fills the fresh record `rettangolo` with one contour: the rectangle of the face's
// plane over the face's box grown by `margine`, laid on the plane by whichever
// coordinate the plane can be solved for. A face whose normal is null is marked
// `cancellato` and the rectangle stays without contours. False when the allocation
// failed.
bool planeRectangle(PoligonoVR& face, PoligonoVR& rettangolo, double margine);

// x on the plane at (y, z).
double solvePlaneX(const double piano[4], double z, double y);

#endif // DIVISIONEPIANI_H
