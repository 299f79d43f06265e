// The tone mapper: a filmic curve on each colour channel,
//     f(x) = x^a / ((x^a)^d · b + c),  x = exposure · colour,
// with a = contrast, d = shoulder, and b, c solved so that the curve passes through
// (midIn, midOut) and reaches 1 at hdrMax:
//     b = (h·o − m) / ((h_d − m_d) · o),   c = (h_d · m − h · m_d · o) / ((h_d − m_d) · o),
//     m = midIn^a, h = hdrMax^a, m_d = midIn^(a·d), h_d = hdrMax^(a·d), o = midOut.
// With acesColor the curve runs in the ACES working space (AP1 primaries): linear sRGB is
// turned into it before and back after. The result is clamped to [0, 1]; alpha is kept.

#include "platform/osp/ospframebuffer.h"

namespace osp::interno {

namespace {

struct Matrice3 {
    float m[3][3];
    V3 per(V3 v) const
    {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
                m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
};

const Matrice3 kSrgbAAp1{{{0.613097f, 0.339523f, 0.047379f},
                          {0.070194f, 0.916354f, 0.013452f},
                          {0.020616f, 0.109570f, 0.869815f}}};
const Matrice3 kAp1ASrgb{{{1.704859f, -0.621715f, -0.083299f},
                          {-0.130078f, 1.140734f, -0.010560f},
                          {-0.023964f, -0.128975f, 1.153013f}}};

} // namespace

void tonemapper(const StatoOperazione &op, std::vector<float> &rgba)
{
    const double a = std::max(op.contrast, 1e-4f), d = std::max(op.shoulder, 1e-4f);
    const double mi = std::max(op.midIn, 1e-6f), o = std::max(op.midOut, 1e-6f);
    const double hmax = std::max(double(op.hdrMax), mi * 1.0001);
    const double m = std::pow(mi, a), h = std::pow(hmax, a);
    const double md = std::pow(mi, a * d), hd = std::pow(hmax, a * d);
    const double den = (hd - md) * o;
    const float b = den != 0.0 ? float((h * o - m) / den) : 0.0f;
    const float c = den != 0.0 ? float((hd * m - h * md * o) / den) : 1.0f;
    const float fa = float(a), fad = float(a * d);
    auto curva = [&](float x) {
        if (!(x > 0.0f))
            return 0.0f;
        const float xa = std::pow(x, fa);
        const float den2 = std::pow(x, fad) * b + c;
        return den2 > 0.0f ? std::clamp(xa / den2, 0.0f, 1.0f) : 1.0f;
    };
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        V3 x{rgba[i] * op.exposure, rgba[i + 1] * op.exposure, rgba[i + 2] * op.exposure};
        if (op.acesColor)
            x = kSrgbAAp1.per(x);
        V3 y{curva(x.x), curva(x.y), curva(x.z)};
        if (op.acesColor)
            y = kAp1ASrgb.per(y);
        rgba[i] = std::clamp(y.x, 0.0f, 1.0f);
        rgba[i + 1] = std::clamp(y.y, 0.0f, 1.0f);
        rgba[i + 2] = std::clamp(y.z, 0.0f, 1.0f);
    }
}

} // namespace osp::interno
