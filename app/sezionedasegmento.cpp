#include "app/sezionedasegmento.h"

#include "Dialog/dialogusaassesez.h"
#include "core/categorielog.h"

#include <QDebug>

#include <cmath>
#include <utility>

namespace {
// A run this short makes the segment vertical; its slope then stands at this value.
constexpr qreal kRunNullo = 1e-12;
constexpr qreal kPendenzaVerticale = 1e20;
// Below this a slope counts as horizontal, and a perpendicular's as vertical.
constexpr qreal kPendenzaNulla = 1e-10;
}

namespace sezioneDaSegmento {

Posa posa(const QLineF& linea, int verso)
{
    const QPointF m = linea.center();
    const qreal dx = linea.dx();
    const qreal dy = linea.dy();
    const qreal pendenza = std::abs(dx) <= kRunNullo ? (dy > 0 ? kPendenzaVerticale : -kPendenzaVerticale) : dy / dx;
    qCDebug(logApp) << "coefangola" << std::abs(pendenza) << kPendenzaNulla;

    qreal g = 0;
    QPointF a, b;
    if (std::abs(pendenza) > kPendenzaNulla) {
        // Either way up, a vertical segment has a horizontal perpendicular: -1/m would
        // leave a y step of 1e-18 that, near y = 0, turns the camera to the wrong side.
        g = std::abs(pendenza) == kPendenzaVerticale ? 0 : -1 / pendenza;
        const qreal passo = kDistanzaCamera / std::sqrt(1 + g * g);
        a = QPointF(m.x() - passo, m.y() - g * passo);
        b = QPointF(m.x() + passo, m.y() + g * passo);
    } else {
        a = QPointF(m.x(), m.y() - kDistanzaCamera);
        b = QPointF(m.x(), m.y() + kDistanzaCamera);
    }

    // A horizontal perpendicular (a vertical segment) is oriented by x, any other by y.
    const bool perpendicolareOrizzontale = std::abs(g) < kPendenzaNulla;
    if (verso == DialogUsaAsseSez::kVersoAlto) {
        if (perpendicolareOrizzontale && a.x() > b.x())
            std::swap(a, b);
        if (b.y() > a.y())
            std::swap(a, b);
    } else {
        if (perpendicolareOrizzontale && b.x() > a.x())
            std::swap(a, b);
        if (a.y() > b.y())
            std::swap(a, b);
    }
    return Posa{a, b};
}

}
