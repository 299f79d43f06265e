/*
 * Supplies the points, directions and colours of the render as plain value types: operators take
 * copies and return new vectors, and the compound assignments write back to their first argument.
 * Products of two V3 work per component, as filtering a colour needs, while dot, cross and
 * normalizza serve directions. Base carries a direction from axes built around a normal into the
 * world's.
 */
#pragma once
// Small single-precision vectors for the path tracer: the render loop does all its maths
// in these, inline, without allocation.

#include <algorithm>
#include <cmath>

namespace osp::interno {

struct V2 {
    float x = 0, y = 0;
};

struct V3 {
    float x = 0, y = 0, z = 0;
    V3() = default;
    constexpr V3(float a, float b, float c) : x(a), y(b), z(c) {}
    explicit constexpr V3(float s) : x(s), y(s), z(s) {}
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
};

struct V4 {
    float x = 0, y = 0, z = 0, w = 0;
    V3 rgb() const { return {x, y, z}; }
};

inline V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline V3 operator-(V3 a) { return {-a.x, -a.y, -a.z}; }
inline V3 operator*(V3 a, V3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline V3 operator*(V3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline V3 operator*(float s, V3 a) { return {a.x * s, a.y * s, a.z * s}; }
inline V3 operator/(V3 a, float s) { return a * (1.0f / s); }
inline V3 &operator+=(V3 &a, V3 b) { a = a + b; return a; }
inline V3 &operator*=(V3 &a, V3 b) { a = a * b; return a; }
inline V3 &operator*=(V3 &a, float s) { a = a * s; return a; }

inline float dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline V3 cross(V3 a, V3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float lunghezza(V3 a) { return std::sqrt(dot(a, a)); }
// A zero vector comes back as zero instead of NaN, so the result is not always of unit length.
inline V3 normalizza(V3 a)
{
    const float l = lunghezza(a);
    return l > 0 ? a / l : V3(0.0f);
}
inline float massimo(V3 a) { return std::max(a.x, std::max(a.y, a.z)); }
inline float luminanza(V3 a) { return 0.2126f * a.x + 0.7152f * a.y + 0.0722f * a.z; }
// Negative channels count as black too; one positive channel is enough for false.
inline bool nullo(V3 a) { return a.x <= 0 && a.y <= 0 && a.z <= 0; }
inline V3 esponenziale(V3 a) { return {std::exp(a.x), std::exp(a.y), std::exp(a.z)}; }
inline V3 logaritmo(V3 a)
{
    // Clamped so a black attenuation colour absorbs fully instead of giving -inf * 0.
    return {std::log(std::max(a.x, 1e-6f)), std::log(std::max(a.y, 1e-6f)),
            std::log(std::max(a.z, 1e-6f))};
}
// Needs a unit n: d = (1, -1, 0) on n = (0, 1, 0) has dot -1 and leaves as (1, 1, 0).
inline V3 riflesso(V3 d, V3 n) { return d - n * (2.0f * dot(d, n)); }

// An orthonormal frame around a unit normal (Duff et al., branchless).
struct Base {
    V3 t, b, n;
    explicit Base(V3 normale) : n(normale)
    {
        // Taking the sign of n.z keeps segno + n.z at magnitude 1 or more, so the division holds
        // even for n = (0, 0, -1): a = 0.5, t = (1, 0, 0), b = (0, -1, 0).
        const float segno = std::copysign(1.0f, n.z);
        const float a = -1.0f / (segno + n.z);
        const float c = n.x * n.y * a;
        t = {1.0f + segno * n.x * n.x * a, segno * c, -segno * n.x};
        b = {c, segno + n.y * n.y * a, -n.y};
    }
    V3 inMondo(V3 v) const { return t * v.x + b * v.y + n * v.z; }
};

constexpr float kPi = 3.14159265358979f;

} // namespace osp::interno
