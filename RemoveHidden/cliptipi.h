// The records of the polygon clipper. They are plain fixed-layout records whose arrays
// come from malloc and go back with free (freeClipPolygon): the hidden-line engine
// copies whole records to move ownership and grows the arrays with realloc.
//
// A hidden-line face ends with the three fields of ClipPolygon; a face record derives
// from ClipPolygon, so a face is handed to the clipper as subject, clip or result and
// the clipper touches only these three fields of it.
//
// Failures: no operation of the clipper ends the process. An allocation that fails
// prints "gpc malloc failure: <step>" on the standard error stream and the operation
// reports it to its caller (false, or a negative count where the result is a count),
// leaving its arguments as they came in; the caller stops, frees what it made and
// tells the user.
#ifndef CLIPTIPI_H
#define CLIPTIPI_H

#include <cstdint>

struct ClipVertex {
    double x;
    double y;
    // Carried for the hidden-line engine; the clipper writes 0 on its output.
    double z;
    // The engine's flag for the edge that starts at this vertex; the clipper leaves it
    // 0 on its output and the engine sets it where it needs it.
    int16_t mark;
};

// Closed implicitly: the last vertex joins the first.
struct ClipContour {
    int32_t numVertici;
    ClipVertex* vertici; // null when numVertici is 0
};

struct ClipPolygon {
    int32_t numContorni;
    int32_t* buchi;        // one flag per contour, nonzero = hole
    ClipContour* contorni; // one per contour
};

enum ClipOp : int32_t {
    kClipDifference = 0, // subject minus clip
    kClipIntersection = 1,
    kClipXor = 2,
    kClipUnion = 3,
};

#endif // CLIPTIPI_H
