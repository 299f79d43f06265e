// The second visibility phase: neighbouring pieces of one flat surface in one colour
// lose the edges between them and, with real union on, become one polygon each.
#ifndef SECONDAFASEVR_H
#define SECONDAFASEVR_H

#include "RemoveHidden/memoriavr.h"
#include "RemoveHidden/poligonovr.h"

class MainWindow;

// The phase over `poligoniVisibiliVR` into `poligoniUnitiVR` (the first phase run first
// when asked). False when it stopped (`erroreVR` says why).
bool mergeCoplanarVR(MainWindow* finestra);

// The two faces may be merged: same colour, normals within the union angle.
bool canMerge(const PoligonoVR& p, const PoligonoVR& q);

// Removes thin triangles, spikes and doubled points from a merged face (x and y
// only), telling each on the standard output. It allocates nothing, so it cannot
// stop: false means the face kept too few vertices and is now `cancellato`.
bool scartaVertici(PoligonoVR& face);

#endif // SECONDAFASEVR_H
