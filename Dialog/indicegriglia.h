// A uniform grid over rectangles that answers "which entries may touch this rectangle"
// in entry order, so a search through it tries candidates in the same order as a walk
// of the whole list would. Entries spanning too many cells are kept apart and always
// returned.
#ifndef INDICEGRIGLIA_H
#define INDICEGRIGLIA_H

#include <QHash>
#include <QRectF>
#include <QVector>

class IndiceGriglia
{
public:
    // The cell side follows the entries' mean size, so most entries fill a few cells;
    // `latoMinimo` sets it for entries much smaller than the rectangles asked about.
    explicit IndiceGriglia(const QVector<QRectF>& rettangoli, qreal latoMinimo = 0);

    // Entry indexes whose rectangle may meet `r` (borders included), ascending.
    QVector<int> cerca(const QRectF& r) const;

private:
    static constexpr int kMaxCelle = 256;
    bool celle(const QRectF& r, int& x0, int& y0, int& x1, int& y1) const;
    // Both coordinates' bits side by side; shifted unsigned, as a negative one may not be.
    static qint64 chiave(int x, int y) { return qint64((quint64(quint32(x)) << 32) | quint64(quint32(y))); }

    qreal m_lato = 1;
    int m_numero = 0;
    QHash<qint64, QVector<int>> m_celle;
    QVector<int> m_grandi;
};

#endif // INDICEGRIGLIA_H
