#include "Dialog/indicegriglia.h"

#include <QtMath>

#include <algorithm>
#include <numeric>

namespace {
// Below this a cell would be finer than any tolerance the callers use.
constexpr qreal kLatoMinimo = 1.0;
// Queries are widened by this, so an outline equal within rounding finds its twin
// across a cell border.
constexpr qreal kMargine = 1e-6;
// Coordinates past this are kept apart rather than risk an overflowing cell number.
constexpr qreal kCellaMassima = 1e9;
}

IndiceGriglia::IndiceGriglia(const QVector<QRectF>& rettangoli, qreal latoMinimo)
    : m_numero(int(rettangoli.size()))
{
    qreal somma = 0;
    for (const QRectF& r : rettangoli)
        somma += qMax(r.width(), r.height());
    m_lato = qMax(qMax(kLatoMinimo, latoMinimo), rettangoli.isEmpty() ? 0 : somma / rettangoli.size());
    for (int i = 0; i < rettangoli.size(); ++i) {
        int x0, y0, x1, y1;
        if (!celle(rettangoli.at(i), x0, y0, x1, y1)) {
            m_grandi.append(i);
            continue;
        }
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                m_celle[chiave(x, y)].append(i);
    }
}

bool IndiceGriglia::celle(const QRectF& r, int& x0, int& y0, int& x1, int& y1) const
{
    const QRectF n = r.normalized();
    const qreal limite = kCellaMassima * m_lato;
    if (!(qAbs(n.left()) < limite && qAbs(n.right()) < limite && qAbs(n.top()) < limite
          && qAbs(n.bottom()) < limite))
        return false; // NaN or far away
    x0 = qFloor(n.left() / m_lato);
    y0 = qFloor(n.top() / m_lato);
    x1 = qFloor(n.right() / m_lato);
    y1 = qFloor(n.bottom() / m_lato);
    return qint64(x1 - x0 + 1) * qint64(y1 - y0 + 1) <= kMaxCelle;
}

QVector<int> IndiceGriglia::cerca(const QRectF& r) const
{
    QVector<int> trovati;
    int x0, y0, x1, y1;
    if (!celle(r.normalized().adjusted(-kMargine, -kMargine, kMargine, kMargine), x0, y0, x1, y1)) {
        trovati.resize(m_numero);
        std::iota(trovati.begin(), trovati.end(), 0);
        return trovati;
    }
    trovati = m_grandi;
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) {
            const auto it = m_celle.constFind(chiave(x, y));
            if (it != m_celle.constEnd())
                trovati += *it;
        }
    std::sort(trovati.begin(), trovati.end());
    trovati.erase(std::unique(trovati.begin(), trovati.end()), trovati.end());
    return trovati;
}
