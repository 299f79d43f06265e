// The polygon tessellator the 3D builders call: outlines with holes in, triangles out.
// It keeps the calls and types of the tessellation library the builders were written
// against and runs them on GLU's tessellator, which needs no GL context. Only polygon
// output is offered; it always comes as triangles, padded with TESS_UNDEF up to the
// requested polygon size, which every caller that fans polygons already accepts.
#ifndef TESSELATOR_H
#define TESSELATOR_H

typedef float TESSreal;
typedef int TESSindex;
typedef struct TESStesselator TESStesselator;

enum TessWindingRule {
    TESS_WINDING_ODD,
    TESS_WINDING_NONZERO,
    TESS_WINDING_POSITIVE,
    TESS_WINDING_NEGATIVE,
    TESS_WINDING_ABS_GEQ_TWO,
};

enum TessElementType {
    TESS_POLYGONS,
    TESS_CONNECTED_POLYGONS, // not offered: tessTesselate fails
    TESS_BOUNDARY_CONTOURS,  // not offered: tessTesselate fails
};

// Marks the unused slots of an output polygon and the vertices a tessellation made.
#define TESS_UNDEF (~(TESSindex)0)

// Allocation of the tessellator object. Without memrealloc, extraVertices bounds the
// vertices one tessellation may add where edges cross; a tessellation that needs more
// fails. The bucket sizes are accepted for the callers' sake and not needed here.
typedef struct TESSalloc {
    void* (*memalloc)(void* userData, unsigned int size);
    void* (*memrealloc)(void* userData, void* ptr, unsigned int size);
    void (*memfree)(void* userData, void* ptr);
    void* userData;
    int meshEdgeBucketSize;
    int meshVertexBucketSize;
    int meshFaceBucketSize;
    int dictNodeBucketSize;
    int regionBucketSize;
    int extraVertices;
} TESSalloc;

// A new tessellator (null when it cannot be allocated); null `alloc` uses the heap.
TESStesselator* tessNewTess(TESSalloc* alloc);
void tessDeleteTess(TESStesselator* tess);

// Adds one contour of `count` vertices of `size` (2 or 3) floats, `stride` bytes apart.
// A contour with a non-finite coordinate makes the next tessTesselate fail.
void tessAddContour(TESStesselator* tess, int size, const void* pointer, int stride, int count);

// Tessellates the contours added so far; 1 on success, 0 on failure (no contour, a bad
// argument, an element type not offered, GLU's error, too many added vertices). `normal`
// may be null: the plane is then found from the contours and the output triangles keep
// the turning sense of the outline.
int tessTesselate(TESStesselator* tess, int windingRule, int elementType, int polySize, int vertexSize,
                  const TESSreal* normal);

// Results of the last successful tessTesselate.
int tessGetVertexCount(TESStesselator* tess);
const TESSreal* tessGetVertices(TESStesselator* tess);
// Input index of each output vertex, TESS_UNDEF for a vertex the tessellation made.
const TESSindex* tessGetVertexIndices(TESStesselator* tess);
int tessGetElementCount(TESStesselator* tess);
const TESSindex* tessGetElements(TESStesselator* tess);

#endif // TESSELATOR_H
