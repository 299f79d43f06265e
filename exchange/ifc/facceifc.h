// How the IFC export asks the mesh builder for a solid's faces.
#ifndef FACCEIFC_H
#define FACCEIFC_H

#include "view3d/cspliface.h"

// Triangles: the builder turns every one of them outward, which its polygon faces
// (a box's top and bottom wound alike) do not promise; a faceted solid needs it.
constexpr modoSpli kModoFacceIfc = kSpliTriangoli;

#endif // FACCEIFC_H
