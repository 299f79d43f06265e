#pragma once
#include <cstdint>
#include <vector>

// The points as the view hands them to GL: 16 bytes a point instead of the block's 28,
// in an order that keeps neighbours in space next to each other in the buffer.
//
// The order matters on a software rasteriser: it bins every point into the screen tile it
// falls in and then reads the bins tile by tile, so points scattered through the buffer
// make every read a cache miss. Near points kept together make a frame of a scattered
// cloud about three times cheaper. Within one cell of the grid the file order is kept.
struct VerticeGpu
{
    float x, y, z;
    // The colour channels as bytes, not normalised: the shader divides red, green and
    // blue by 256 and alpha by 255, which gives back the block's floats exactly.
    std::uint8_t colore[4];
};
static_assert(sizeof(VerticeGpu) == 16, "one point is 16 bytes in the GPU buffer");

namespace verticigpu {

// Offset of the colour bytes and distance between points, for the attribute pointers.
constexpr int offsetColore = 3 * int(sizeof(float));
constexpr int passo = int(sizeof(VerticeGpu));

// Writes the punti points of an interleaved array (floatPerPunto floats a point: x, y,
// z, red, green, blue, alpha) into out along a Z-order curve through a grid of 128
// cells a side over their box; the points of one cell keep their order.
void riempi(const float *vertici, int punti, int floatPerPunto, VerticeGpu *out);

// The step through the buffer that draws at most budget of totale points; 1 (every
// point) when they fit or for a budget of 0 or less.
int passoCampione(long long totale, int budget);
// Every passo-th point of a buffer filled by riempi: along the Z-order that is an even
// thinning of the cloud, with no region left out.
std::vector<VerticeGpu> campione(const VerticeGpu *vertici, int punti, int passo);

} // namespace verticigpu
