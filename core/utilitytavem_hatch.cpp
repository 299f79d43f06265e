// The toolbox's hatching: one family of parallel lines inside a polygon.
#include "core/utilitytavem.h"

#include "core/globaliunit.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTransform>
#include <QVarLengthArray>

#include <cmath>

namespace {
// Crossings of one hatch line held without a heap allocation.
constexpr int kIncrociPrevisti = 16;
// Hatch segments of one polygon held without a heap allocation.
constexpr int kSegmentiPrevisti = 64;

// Scene length of one device pixel: the scale of the painter's inverted world transform.
qreal lunghezzaPixel(const QPainter& painter)
{
    const QTransform inversa = painter.worldTransform().inverted();
    return std::hypot(inversa.m11(), inversa.m12());
}

// Width of the pen in device pixels: the unit in which Qt measures its dashes.
qreal larghezzaPennaPixel(const QPen& penna, qreal pixelScena)
{
    qreal larghezza = penna.widthF();
    if (!penna.isCosmetic() && pixelScena > 0)
        larghezza /= pixelScena;
    return larghezza > 0 ? larghezza : 1.0;
}
}

void utility::Hatch_Poligon(QPainter& painter, const QPolygonF& polygon, qreal dist, qreal offset,
                            qreal dashPattern, qreal ang)
{
    // A spacing that never advances would never end; the callers never pass one.
    if (!(dist > 0) || !std::isfinite(dist) || !std::isfinite(offset) || !std::isfinite(ang)
        || polygon.size() < 2)
        return;

    const qreal s = std::sin(ang);
    const qreal c = std::cos(ang);
    const int n = int(polygon.size());
    QVector<qreal> xr(n + 1);
    QVector<qreal> yr(n + 1);
    qreal ymin = 1e30;
    qreal ymax = -1e30;
    for (int i = 0; i < n; ++i) {
        const QPointF& p = polygon.at(i);
        xr[i] = p.x() * c + p.y() * s;
        yr[i] = -p.x() * s + p.y() * c;
        ymin = qMin(ymin, yr[i]);
        ymax = qMax(ymax, yr[i]);
    }
    xr[n] = xr[0];
    yr[n] = yr[0];
    if (!std::isfinite(ymin) || !std::isfinite(ymax))
        return;

    // The ordinates run from ymin - dist^2 + offset in steps of dist; those below ymin
    // cross nothing, so the first one tried is the first of that series at or above it.
    const qreal base = ymin - dist * dist + offset;
    const qreal primo = base + std::ceil((ymin - base) / dist) * dist;
    const qreal numeroLinee = std::floor((ymax - primo) / dist) + 1;

    auto contorno = [&polygon] {
        QPainterPath percorso;
        percorso.addPolygon(polygon);
        percorso.closeSubpath();
        return percorso;
    };
    if (numeroLinee > kMaxLineeTratteggio) {
        // Too dense to tell the lines apart anyway: a tint of the pen's colour.
        painter.save();
        QColor tinta = painter.pen().color();
        tinta.setAlphaF(tinta.alphaF() * utility::kOpacitaTintaTratteggio);
        painter.fillPath(contorno(), tinta);
        painter.restore();
        return;
    }

    // The segments first: a polygon that no line crosses (the usual case for a narrow
    // piece seen from afar) is left without setting the clip, which costs the raster
    // engine a pass over the whole device.
    QVarLengthArray<QLineF, kSegmentiPrevisti> segmenti;
    QVarLengthArray<qreal, kIncrociPrevisti> incroci;
    for (int k = 0; k < int(numeroLinee); ++k) {
        const qreal t = primo + k * dist;
        incroci.clear();
        for (int i = 1; i <= n; ++i) {
            const qreal y0 = yr[i - 1];
            const qreal y1 = yr[i];
            // An edge lying on the ordinate has no single crossing: the edges beside it give the span.
            if (y0 == y1 || t < qMin(y0, y1) || t > qMax(y0, y1))
                continue;
            const qreal x = xr[i - 1] - (y0 - t) * (xr[i - 1] - xr[i]) / (y0 - y1);
            // Largest first; an equal value goes after the ones already there.
            int pos = 0;
            while (pos < incroci.size() && incroci[pos] >= x)
                ++pos;
            incroci.insert(pos, x);
        }
        // Kept in the rotated frame (x along the line, y its ordinate) until drawn.
        for (int j = 0; j + 1 < incroci.size(); j += 2)
            segmenti.append(QLineF(incroci[j], t, incroci[j + 1], t));
    }
    if (segmenti.isEmpty())
        return;

    painter.save();
    painter.setClipPath(contorno(), Qt::ReplaceClip);
    QPen penna = painter.pen();
    const qreal pixelScena = lunghezzaPixel(painter);
    // Qt counts dash lengths and offsets in pen widths, the caller in device pixels.
    const qreal larghezzaPixel = larghezzaPennaPixel(penna, pixelScena);
    const bool tratteggiata = dashPattern != 0 && pixelScena > 0;
    for (QLineF& segmento : segmenti) {
        const qreal xa = segmento.x1();
        const qreal xb = segmento.x2();
        const qreal t = segmento.y1();
        segmento = QLineF(QPointF(xa * c - t * s, xa * s + t * c), QPointF(xb * c - t * s, xb * s + t * c));
        if (tratteggiata) {
            // Each line starts its dashes where the pattern, run from the rotated origin, is.
            const qreal giri = xa / (dashPattern * pixelScena);
            const qreal fase = dashPattern - (giri - std::trunc(giri)) * dashPattern;
            penna.setDashOffset(fase / larghezzaPixel);
            painter.setPen(penna);
            painter.drawLine(segmento);
        }
    }
    // Solid lines go in one call: each call costs far more than a line.
    if (!tratteggiata)
        painter.drawLines(segmenti.constData(), int(segmenti.size()));
    painter.restore();
}
