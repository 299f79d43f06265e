#include "scene/geometriaaggancio.h"

#include "core/globaliunit.h"
#include "core/xgeometriaunit.h"
#include "scene/qlinefex.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A crossing is computed with a rounding error: the filter keeps the lines that reach
// a square wider by this fraction of the point's size, far above that error.
constexpr qreal kMargineRelativo = kZeroExt6;

// A line ready for the pair test: its start, its run (p2 - p1), the run reversed
// (p1 - p2, as the crossing formula takes it) and its owner.
struct LineaVicina {
    qreal x1, y1;
    qreal dx, dy;
    qreal rx, ry;
    const CTipiElementi* proprietario;
};

// True when the segment reaches the axis-aligned box: its extent overlaps the box and
// the box's corners do not all lie on one side of its line.
bool toccaRiquadro(const QLineF& l, qreal minX, qreal minY, qreal maxX, qreal maxY)
{
    if (std::max(l.x1(), l.x2()) < minX || std::min(l.x1(), l.x2()) > maxX
        || std::max(l.y1(), l.y2()) < minY || std::min(l.y1(), l.y2()) > maxY)
        return false;
    const qreal dx = l.dx();
    const qreal dy = l.dy();
    const auto lato = [&](qreal x, qreal y) { return dx * (y - l.y1()) - dy * (x - l.x1()); };
    const qreal a = lato(minX, minY);
    const qreal b = lato(maxX, minY);
    const qreal c = lato(maxX, maxY);
    const qreal d = lato(minX, maxY);
    const bool tuttiSopra = a > 0 && b > 0 && c > 0 && d > 0;
    const bool tuttiSotto = a < 0 && b < 0 && c < 0 && d < 0;
    return !tuttiSopra && !tuttiSotto;
}

// The bounded crossing of two lines, computed as QLineF::intersects computes it, so
// that the point found is the one every other caller of that test sees.
bool incrocioLimitato(const LineaVicina& l, const LineaVicina& m, QPointF& incrocio)
{
    const qreal cx = l.x1 - m.x1;
    const qreal cy = l.y1 - m.y1;
    const qreal denominatore = l.dy * m.rx - l.dx * m.ry;
    if (denominatore == 0 || !std::isfinite(denominatore))
        return false;
    const qreal reciproco = 1 / denominatore;
    const qreal na = (m.ry * cx - m.rx * cy) * reciproco;
    if (na < 0 || na > 1)
        return false;
    const qreal nb = (l.dx * cy - l.dy * cx) * reciproco;
    if (nb < 0 || nb > 1)
        return false;
    incrocio = QPointF(l.x1 + l.dx * na, l.y1 + l.dy * na);
    return true;
}

} // namespace

bool findIntersection(const QList<QLineFEx>* lines, QPointF& point, qreal eps)
{
    if (!lines || lines->size() < 2 || !(eps > 0))
        return false;
    const qreal margine = kMargineRelativo * (1 + std::abs(point.x()) + std::abs(point.y()));
    const qreal raggio = eps + margine;
    const qreal minX = point.x() - raggio;
    const qreal maxX = point.x() + raggio;
    const qreal minY = point.y() - raggio;
    const qreal maxY = point.y() + raggio;

    // A crossing inside the square lies on both lines, so a line that misses the square
    // can pair with none; the survivors keep their order, and with it the pair that wins.
    std::vector<LineaVicina> vicine;
    for (const QLineFEx& l : *lines) {
        if (!toccaRiquadro(l, minX, minY, maxX, maxY))
            continue;
        vicine.push_back({l.x1(), l.y1(), l.dx(), l.dy(), l.x1() - l.x2(), l.y1() - l.y2(), l.parent()});
    }
    const std::size_t n = vicine.size();
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const LineaVicina& l = vicine[i];
        for (std::size_t j = i + 1; j < n; ++j) {
            const LineaVicina& m = vicine[j];
            if (l.proprietario == m.proprietario)
                continue;
            QPointF incrocio;
            if (!incrocioLimitato(l, m, incrocio))
                continue;
            if (std::abs(point.x() - incrocio.x()) < eps && std::abs(point.y() - incrocio.y()) < eps) {
                point = incrocio;
                return true;
            }
        }
    }
    return false;
}

namespace geometriaAggancio {

QPointF arrotondaGriglia(const QPointF& p, qreal passo)
{
    if (!(passo > 0))
        return p;
    return QPointF(std::lround(p.x() / passo) * passo, std::lround(p.y() / passo) * passo);
}

TipoSelezione agganciaOrigine(const QPointF& p, const QPointF& origine, qreal eps,
                              TipoSelezione tipoOrigine, QPointF& risultato)
{
    const bool suOrizzontale = std::abs(p.y() - origine.y()) < eps;
    const bool suVerticale = std::abs(p.x() - origine.x()) < eps;
    if (suOrizzontale && suVerticale) {
        risultato = origine;
        return tipoOrigine;
    }
    if (suOrizzontale) {
        risultato = QPointF(p.x(), origine.y());
        return kAsse;
    }
    if (suVerticale) {
        risultato = QPointF(origine.x(), p.y());
        return kAsse;
    }
    return kNulla;
}

bool incontroAssi(const QLineF& asseNuovo, const QLineF& asseMuro, QPointF& punto)
{
    QPointF incontro;
    if (asseNuovo.intersects(asseMuro, &incontro) == QLineF::NoIntersection)
        return false;
    if (!PtInternoSegDbl(incontro, asseMuro))
        return false;
    punto = incontro;
    return true;
}

} // namespace geometriaAggancio
