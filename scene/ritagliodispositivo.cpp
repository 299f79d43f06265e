#include "scene/ritagliodispositivo.h"

#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPen>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {
// The engine hands a stroke to its threads from about 96 spans on; a cosmetic line makes a
// span a pixel along its longer side, two when antialiased. Shorter lines are left alone:
// setting a clip costs more than they do.
constexpr qreal kPixelStradaLenta = 64;
constexpr qreal kPixelStradaLentaAntialias = 32;
constexpr int kAlfaOpaco = 255;

// The most `t` stretches a length in any direction: a pen no wider than a pixel after it
// is no wider than a pixel however the engine measures the scale.
qreal massimoAllungamento(const QTransform& t)
{
    return std::sqrt(std::max(t.m11() * t.m11() + t.m12() * t.m12(), t.m21() * t.m21() + t.m22() * t.m22())
                     + std::abs(t.m11() * t.m21() + t.m12() * t.m22()));
}
} // namespace

namespace ritaglioDispositivo {

bool lineaLenta(const QPainter& painter, const QPen& penna, const QLineF& linea)
{
    // Opaque aliased pixels are written directly; translucent or antialiased ones are
    // blended in spans, the road that can be slow. Wider pens go through the general
    // stroker, which the clip does not speed up.
    const bool antialias = painter.testRenderHint(QPainter::Antialiasing);
    const bool miscelata = painter.opacity() < 1 || penna.color().alpha() < kAlfaOpaco || antialias;
    // A pen of its own width is drawn as a cosmetic one when it covers a pixel at most on
    // the device, which a plan's thin pens do once the view is zoomed out. Antialiased, such
    // a line does not keep its pixels under a clip.
    const bool unPixel = penna.widthF() == 0
                         || (penna.isCosmetic() ? penna.widthF() <= 1
                                                : !antialias && penna.widthF() * massimoAllungamento(painter.transform()) <= 1);
    // Only the raster engine has that road; a printer or a recording would only store the
    // clip with every line.
    const QPaintEngine* motore = painter.paintEngine();
    if (!miscelata || !unPixel || penna.style() == Qt::NoPen || painter.hasClipping() || !motore
        || motore->type() != QPaintEngine::Raster)
        return false;
    const QLineF schermo = painter.transform().map(linea);
    return std::max(std::abs(schermo.dx()), std::abs(schermo.dy()))
           >= (antialias ? kPixelStradaLentaAntialias : kPixelStradaLenta);
}

void ritagliaAlDispositivo(QPainter& painter)
{
    const QPaintDevice* dispositivo = painter.device();
    const QPaintEngine* motore = painter.paintEngine();
    if (!dispositivo || !motore || motore->type() != QPaintEngine::Raster || painter.hasClipping())
        return;
    // The device's rectangle in its own pixels, whatever the painter's transform.
    const QTransform trasformazione = painter.worldTransform();
    painter.resetTransform();
    painter.setClipRect(QRect(0, 0, dispositivo->width(), dispositivo->height()));
    painter.setWorldTransform(trasformazione);
}

} // namespace ritaglioDispositivo
