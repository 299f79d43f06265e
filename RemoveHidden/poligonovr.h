// The hidden-line engine's face record and section line, and the operations on one
// face that every stage of the engine shares.
//
// The engine is procedural: faces are fixed-layout records kept in arrays that are
// allocated, grown and freed explicitly; copying a record moves the ownership of its
// arrays (the source is not freed afterwards). A face is at the same time a polygon of
// the clipper: its clipper fields (`numContorni`, `buchi`, `contorni`) come from
// ClipPolygon, so a face is handed to the clipper as subject, clip or result.
//
// Frames: lengths in centimetres. Collected faces are in the world frame (x = plan x,
// y = height, z = plan y); projected faces have drawing x and y and a depth z, larger
// z nearer to the viewer.
//
// Vertex marks: a vertex's mark is about the edge that starts at it: 1 = drawn as an
// outline, other values = not drawn (made by a cut, or shared with a neighbour).
//
// Nothing here allocates; the engine's rule for failed allocations is in memoriavr.h.
#ifndef POLIGONOVR_H
#define POLIGONOVR_H

#include "RemoveHidden/cliptipi.h"

#include <cstdint>

struct PoligonoVR : ClipPolygon {
    int32_t idParte;    // mesh-builder part the face comes from, -1 = none
    int32_t numPiano;   // floor index in the main window's floor list
    int16_t riservatoA; // 0 in every face the engine makes; kept with the face
    int16_t ritagliato; // 1 once the first visibility phase cut it by an occluder
    int32_t numFaccia;  // 1-based number given at collection; split parts inherit it
    int32_t numCelle;   // grid cells the face was entered into
    int16_t cancellato; // 1 = discarded
    double piano[4];      // unit normal a, b, c and d: a·x + b·y + c·z + d = 0 on the plane
    double pianoVista[4]; // the plane in view space, before any perspective projection
    double maxX, maxY, maxZ, minX, minY, minZ;
    float colore[4]; // r, g, b, alpha (1 = opaque)
    int16_t riservatoB; // 0 in every face the engine makes; kept with the face
};

// One section line: the trace of a face on the near plane, in drawing coordinates,
// with the identifiers and colour of the face it comes from.
struct SegmentoVR {
    double x1, y1, x2, y2;
    int32_t idParte;
    int32_t numPiano;
    float colore[4];
    int16_t riservatoB;
};

// Every field zero, the polygon empty, alpha 1. Frees nothing: call it on fresh
// memory or after freeClipPolygon.
void initPoligonoVR(PoligonoVR& face);
// Box over every vertex of every contour; no vertex leaves max -1e20, min +1e20.
void computeBox(PoligonoVR& face);
// Plane from contour 0; a face whose first contour is missing, degenerate (coincident
// or collinear points) or whose normal comes out null is marked `cancellato`.
void setPlaneToPol(PoligonoVR& face);
// Newell's plane of contour 0 through the centroid of its vertices. False, `piano`
// untouched, when the normal is null (no plane can be defined).
bool newellPlane(PoligonoVR& face);
// Every vertex through a row-major 4×4 matrix acting on column vectors, with the
// division by the fourth component; marks unchanged.
void transformPoligonoVR(PoligonoVR& face, const double matrice[4][4]);

// Comparisons of two face indices into `poligoniVR` for a stable sort: maxZ, maxX and
// maxY descending, minX and minY ascending; 0 when the keys are equal or unordered.
int compareMaxZ(const int32_t* i, const int32_t* j);
int compareMinX(const int32_t* i, const int32_t* j);
int compareMinY(const int32_t* i, const int32_t* j);
int compareMaxX(const int32_t* i, const int32_t* j);
int compareMaxY(const int32_t* i, const int32_t* j);

#endif // POLIGONOVR_H
