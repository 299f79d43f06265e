// The hidden-line parameters that other parts of the program read. The planarity
// tolerance also decides, for the 3D mesh builder, whether a face may stay one polygon.
#ifndef PARAMETRIVR_H
#define PARAMETRIVR_H

#include "core/globaliunit.h"

// Largest distance (cm) of a vertex from its polygon's plane for the polygon to count
// as planar.
double getTolleranzaPlanarita();
void setTolleranzaPlanarita(double tolleranza);

#endif // PARAMETRIVR_H
