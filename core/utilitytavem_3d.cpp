// What the 3D view asks of the toolbox: a light's aim point and whether a texture
// needs blending.
#include "core/utilitytavem.h"

#include "core/globaliunit.h"

#include <QImage>

#include <cmath>

namespace {
// A light aims at a point this far along its direction (cm).
constexpr float kDistanzaMira = 100.0f;
constexpr int kAlfaPieno = 255;
}

QVector3D utility::calculateDirection(const QVector3D center, float teta, float gamma)
{
    const QVector3D direzione(std::cos(gamma) * std::cos(teta), std::sin(gamma), std::cos(gamma) * std::sin(teta));
    return center + kDistanzaMira * direzione.normalized();
}

bool utility::hasTransparency(const QImage& img)
{
    if (!img.hasAlphaChannel())
        return false;
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* riga = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(riga[x]) < kAlfaPieno)
                return true;
        }
    }
    return false;
}
