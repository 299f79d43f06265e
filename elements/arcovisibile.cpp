/*
 * Cuts a painter path down to the curve pieces that may touch an area, so a huge circle need not
 * be carried whole. pezziNellArea walks the path's elements in order and feeds them to one Taglio,
 * which halves each curve until a piece can be dropped or kept. Lines and curves share its
 * m_staccato flag, which says that the output has a gap before the next piece.
 */
#include "elements/arcovisibile.h"

#include <QPointF>

#include <algorithm>
#include <array>

namespace arcoVisibile {
namespace {
// Deep enough to bring a quarter of a circle of 2^30 pixels to a tile's size.
constexpr int kProfonditaMassima = 48;

using Curva = std::array<QPointF, 4>;

// The box is that of the control points, which always encloses the curve. It may be larger, so a
// piece kept can still miss the area, but one dropped cannot touch it.
QRectF scatola(const Curva& c)
{
    const auto [minX, maxX] = std::minmax({c[0].x(), c[1].x(), c[2].x(), c[3].x()});
    const auto [minY, maxY] = std::minmax({c[0].y(), c[1].y(), c[2].y(), c[3].y()});
    return QRectF(QPointF(minX, minY), QPointF(maxX, maxY));
}

// Writes into a path owned by the caller, which must outlive it. Pieces have to arrive in path
// order, since each continues from the last one written unless m_staccato is set.
class Taglio
{
public:
    Taglio(const QRectF& area, QPainterPath& pezzi)
        : m_area(area)
        , m_lato(std::max(area.width(), area.height()))
        , m_pezzi(pezzi)
    {
    }

    void curva(const Curva& c, int profondita)
    {
        // Closed comparisons: a straight piece has a box of no width or no height.
        const QRectF s = scatola(c);
        if (s.left() > m_area.right() || s.right() < m_area.left() || s.top() > m_area.bottom()
            || s.bottom() < m_area.top()) {
            m_staccato = true;
            return;
        }
        const bool dentro = s.left() >= m_area.left() && s.right() <= m_area.right() && s.top() >= m_area.top()
            && s.bottom() <= m_area.bottom();
        // A piece is kept once it is inside or no larger than the area's longer side: for a 100 by
        // 50 area, a box 160 wide is halved again, while one 90 wide is kept even if it sticks
        // out. The depth limit bounds the recursion.
        if (profondita >= kProfonditaMassima || dentro || std::max(s.width(), s.height()) <= m_lato) {
            if (m_staccato)
                m_pezzi.moveTo(c[0]);
            m_staccato = false;
            m_pezzi.cubicTo(c[1], c[2], c[3]);
            return;
        }
        // de Casteljau at the half.
        const QPointF a = (c[0] + c[1]) / 2, b = (c[1] + c[2]) / 2, d = (c[2] + c[3]) / 2;
        const QPointF e = (a + b) / 2, f = (b + d) / 2;
        // For x values 0, 0, 8, 8 the halves are 0, 0, 2, 4 and 4, 6, 8, 8, meeting at `m`.
        const QPointF m = (e + f) / 2;
        // The first half must go first: the second starts where it ends, so two kept halves join
        // without a moveTo.
        curva({c[0], a, e, m}, profondita + 1);
        curva({m, f, d, c[3]}, profondita + 1);
    }

    // Lines are passed on whole, without a test against the area.
    void linea(QPointF da, QPointF a)
    {
        if (m_staccato)
            m_pezzi.moveTo(da);
        m_staccato = false;
        m_pezzi.lineTo(a);
    }

    void nuovoTratto() { m_staccato = true; }

private:
    QRectF m_area;
    qreal m_lato;
    QPainterPath& m_pezzi;
    bool m_staccato = true;
};
} // namespace

QPainterPath pezziNellArea(const QPainterPath& percorso, const QRectF& area)
{
    QPainterPath pezzi;
    Taglio taglio(area, pezzi);
    QPointF corrente;
    for (int i = 0; i < percorso.elementCount(); ++i) {
        const QPainterPath::Element e = percorso.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            // Nothing is written yet, so a subpath made only of dropped curves leaves no trace in
            // the result.
            taglio.nuovoTratto();
            corrente = e;
            break;
        case QPainterPath::LineToElement:
            taglio.linea(corrente, e);
            corrente = e;
            break;
        case QPainterPath::CurveToElement:
            // A cubic takes three elements, this one and two data elements holding the second
            // control point and the end; skipping two below keeps those from being visited.
            if (i + 2 < percorso.elementCount()) {
                const QPointF fine = percorso.elementAt(i + 2);
                taglio.curva({corrente, QPointF(e), QPointF(percorso.elementAt(i + 1)), fine}, 0);
                corrente = fine;
                i += 2;
            }
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    return pezzi;
}

} // namespace arcoVisibile
