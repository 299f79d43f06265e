#include "scene/contornosecchiello.h"

#include "core/xgeometriaunit.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace contornoSecchiello {

namespace {

// Directions closer than this count as parallel (cross product over the two lengths).
constexpr qreal kSenoParallele = 1e-12;
// A piece this close to upright is never the start of a trace: the vertical line runs
// along it.
constexpr qreal kQuasiVerticaleTraccia = 1e-11;
// Turns smaller than this are no turn at all (going back along the same piece).
constexpr qreal kAngoloNullo = 1e-7;
// Cells per side of the grid of the crossings, at most: a few long lines must not make
// a grid of millions of cells.
constexpr qreal kMaxCelleLato = 4096;

// Cells of a uniform grid, keyed by their two indices.
class GrigliaCelle
{
public:
    GrigliaCelle(qreal lato, QPointF origine) : m_lato(lato), m_origine(origine) {}

    void aggiungi(const QRectF& box, int indice)
    {
        const Indici i = indici(box);
        for (qint64 x = i.x0; x <= i.x1; ++x)
            for (qint64 y = i.y0; y <= i.y1; ++y)
                m_celle[chiave(x, y)].push_back(indice);
    }

    // Calls f(indice) for every entry of every cell the box touches; an entry may come
    // more than once.
    template <class F> void perOgni(const QRectF& box, F&& f) const
    {
        const Indici i = indici(box);
        for (qint64 x = i.x0; x <= i.x1; ++x)
            for (qint64 y = i.y0; y <= i.y1; ++y) {
                auto it = m_celle.find(chiave(x, y));
                if (it == m_celle.end())
                    continue;
                for (int indice : it->second)
                    f(indice);
            }
    }

private:
    struct Indici {
        qint64 x0, x1, y0, y1;
    };
    Indici indici(const QRectF& box) const
    {
        return {cella(box.left() - m_origine.x()), cella(box.right() - m_origine.x()),
                cella(box.top() - m_origine.y()), cella(box.bottom() - m_origine.y())};
    }
    qint64 cella(qreal v) const { return qint64(std::floor(v / m_lato)); }
    static std::uint64_t chiave(qint64 x, qint64 y)
    {
        return (std::uint64_t(std::uint32_t(x)) << 32) | std::uint32_t(y);
    }

    qreal m_lato;
    QPointF m_origine;
    std::unordered_map<std::uint64_t, std::vector<int>> m_celle;
};

QRectF boxLinea(const QLineF& l, qreal margine)
{
    return QRectF(l.p1(), l.p2()).normalized().adjusted(-margine, -margine, margine, margine);
}

QRectF boxPunto(const QPointF& p, qreal margine)
{
    return QRectF(p.x() - margine, p.y() - margine, 2 * margine, 2 * margine);
}

// By x ascending; upright ones by y descending on the plan (ascending with y pointing up).
QLineF ordinata(const QLineF& l)
{
    if (std::abs(l.x1() - l.x2()) < kQuasiVerticaleTraccia)
        return l.y1() >= l.y2() ? l : QLineF(l.p2(), l.p1());
    return l.x1() < l.x2() ? l : QLineF(l.p2(), l.p1());
}

bool nelBoxAllargato(const QPointF& g, const QLineF& l, qreal tolleranza)
{
    return std::min(l.x1(), l.x2()) < g.x() + tolleranza && std::max(l.x1(), l.x2()) > g.x() - tolleranza
        && std::min(l.y1(), l.y2()) < g.y() + tolleranza && std::max(l.y1(), l.y2()) > g.y() - tolleranza;
}

// The crossing of the two infinite lines; false when they are parallel.
bool incrocioRette(const QLineF& a, const QLineF& b, QPointF& g)
{
    const QPointF da = a.p2() - a.p1();
    const QPointF db = b.p2() - b.p1();
    const qreal croce = da.x() * db.y() - da.y() * db.x();
    if (std::abs(croce) <= kSenoParallele * std::hypot(da.x(), da.y()) * std::hypot(db.x(), db.y()))
        return false;
    const QPointF ab = b.p1() - a.p1();
    const qreal t = (ab.x() * db.y() - ab.y() * db.x()) / croce;
    g = a.p1() + t * da;
    return true;
}

qreal distanzaPunti(const QPointF& a, const QPointF& b)
{
    return std::hypot(b.x() - a.x(), b.y() - a.y());
}

// Direction of p seen from o in [0, 2π), upright directions handled apart.
qreal direzione(const QPointF& p, const QPointF& o)
{
    constexpr qreal kScalaVerticale = 1e12;
    const qreal dx = p.x() - o.x();
    if (std::min(std::abs(p.x()), std::abs(o.x())) >= std::abs(dx) * kScalaVerticale)
        return o.y() > p.y() ? 3 * M_PI_2 : M_PI_2;
    qreal a = std::atan((p.y() - o.y()) / dx);
    if (o.x() > p.x())
        a += M_PI;
    else if (o.y() > p.y())
        a += 2 * M_PI;
    return a;
}

// The turn at o from the direction o→b to the direction o→a, in [0, 2π).
qreal svolta(const QPointF& a, const QPointF& o, const QPointF& b)
{
    qreal theta = direzione(a, o) - direzione(b, o);
    if (theta < 0)
        theta += 2 * M_PI;
    if (theta > 2 * M_PI - kAngoloNullo)
        theta = 0;
    return theta;
}

// The grid's cell: about the mean length of a line, so that a line touches a few cells
// and a cell holds a few lines.
qreal latoCella(const QList<QLineF>& linee, const QRectF& estensione, qreal tolleranza)
{
    qreal somma = 0;
    for (const QLineF& l : linee)
        somma += std::abs(l.dx()) + std::abs(l.dy());
    qreal lato = std::max(somma / std::max<qsizetype>(1, linee.size()), 4 * tolleranza);
    const qreal latoMassimo = std::max(estensione.width(), estensione.height());
    return std::max(lato, latoMassimo / kMaxCelleLato);
}

QRectF estensioneDi(const QList<QLineF>& linee)
{
    QRectF r;
    for (const QLineF& l : linee)
        r |= QRectF(l.p1(), l.p2()).normalized().adjusted(0, 0, 1e-9, 1e-9);
    return r;
}

} // namespace

QList<QLineF> spezzaAgliIncroci(const QList<QLineF>& linee, qreal tolleranza)
{
    QList<QLineF> ordinate;
    ordinate.reserve(linee.size());
    for (const QLineF& l : linee)
        ordinate.append(ordinata(l));
    const QRectF estensione = estensioneDi(ordinate);
    GrigliaCelle griglia(latoCella(ordinate, estensione, tolleranza), estensione.topLeft());
    for (int i = 0; i < ordinate.size(); ++i)
        griglia.aggiungi(boxLinea(ordinate.at(i), tolleranza), i);

    // The crossing of a pair is computed once and shared, so that the pieces of both
    // lines end on the very same point.
    std::vector<std::vector<QPointF>> tagli(std::size_t(ordinate.size()));
    std::vector<int> vistoDa(std::size_t(ordinate.size()), -1);
    for (int i = 0; i < ordinate.size(); ++i) {
        const QLineF& s = ordinate.at(i);
        griglia.perOgni(boxLinea(s, tolleranza), [&](int j) {
            if (j <= i || vistoDa[std::size_t(j)] == i)
                return;
            vistoDa[std::size_t(j)] = i;
            const QLineF& r = ordinate.at(j);
            QPointF g;
            if (!incrocioRette(s, r, g) || !nelBoxAllargato(g, s, tolleranza) || !nelBoxAllargato(g, r, tolleranza))
                return;
            tagli[std::size_t(i)].push_back(g);
            tagli[std::size_t(j)].push_back(g);
        });
    }

    QList<QLineF> pezzi;
    pezzi.reserve(ordinate.size());
    for (int i = 0; i < ordinate.size(); ++i) {
        const QLineF& s = ordinate.at(i);
        const QPointF d = s.p2() - s.p1();
        const qreal d2 = QPointF::dotProduct(d, d);
        std::vector<std::pair<qreal, QPointF>> punti{{0.0, s.p1()}, {1.0, s.p2()}};
        for (const QPointF& g : tagli[std::size_t(i)])
            punti.emplace_back(d2 > 0 ? QPointF::dotProduct(g - s.p1(), d) / d2 : 0.0, g);
        std::stable_sort(punti.begin(), punti.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t k = 1; k < punti.size(); ++k) {
            const QLineF pezzo(punti[k - 1].second, punti[k].second);
            if (std::abs(pezzo.dx()) < tolleranza && std::abs(pezzo.dy()) < tolleranza)
                continue;
            pezzi.append(pezzo);
        }
    }
    return pezzi;
}

QList<QLineF> togliEstremiLiberi(const QList<QLineF>& pezzi, qreal tolleranza)
{
    const int n = int(pezzi.size());
    const QRectF estensione = estensioneDi(pezzi);
    GrigliaCelle griglia(std::max(4 * tolleranza, std::max(estensione.width(), estensione.height()) / kMaxCelleLato),
                         estensione.topLeft());
    auto estremo = [&](int indice) { return indice % 2 ? pezzi.at(indice / 2).p2() : pezzi.at(indice / 2).p1(); };
    for (int e = 0; e < 2 * n; ++e)
        griglia.aggiungi(boxPunto(estremo(e), 0), e);
    auto vicino = [&](const QPointF& a, const QPointF& b) {
        return std::abs(a.x() - b.x()) < tolleranza && std::abs(a.y() - b.y()) < tolleranza;
    };
    // The pieces with an end near `p`, each once, `escluso` left out.
    std::vector<int> visto(std::size_t(n), -1);
    int turno = 0;
    auto vicini = [&](const QPointF& p, int escluso, const std::vector<bool>& vivo) {
        std::vector<int> trovati;
        ++turno;
        griglia.perOgni(boxPunto(p, tolleranza), [&](int e) {
            const int j = e / 2;
            if (j == escluso || !vivo[std::size_t(j)] || visto[std::size_t(j)] == turno || !vicino(estremo(e), p))
                return;
            visto[std::size_t(j)] = turno;
            trovati.push_back(j);
        });
        return trovati;
    };

    // How many other pieces meet each end; a piece goes when one of its ends meets none,
    // and the pieces it met lose one meeting.
    std::vector<bool> vivo(std::size_t(n), true);
    std::vector<int> incontri(std::size_t(2 * n), 0);
    std::vector<int> daTogliere;
    for (int e = 0; e < 2 * n; ++e) {
        incontri[std::size_t(e)] = int(vicini(estremo(e), e / 2, vivo).size());
        if (incontri[std::size_t(e)] == 0)
            daTogliere.push_back(e / 2);
    }
    while (!daTogliere.empty()) {
        const int i = daTogliere.back();
        daTogliere.pop_back();
        if (!vivo[std::size_t(i)])
            continue;
        vivo[std::size_t(i)] = false;
        for (int e = 2 * i; e < 2 * i + 2; ++e) {
            // Each end of another piece near this one loses the meeting once, whichever of
            // this piece's ends it met.
            std::vector<int> estremiToccati;
            griglia.perOgni(boxPunto(estremo(e), tolleranza), [&](int f) {
                if (f / 2 == i || !vivo[std::size_t(f / 2)] || !vicino(estremo(f), estremo(e)))
                    return;
                estremiToccati.push_back(f);
            });
            for (int f : estremiToccati) {
                // Met both this piece's ends: counted when the first end is handled.
                if (e == 2 * i + 1 && vicino(estremo(f), estremo(2 * i)))
                    continue;
                if (--incontri[std::size_t(f)] == 0)
                    daTogliere.push_back(f / 2);
            }
        }
    }
    QList<QLineF> restano;
    for (int i = 0; i < n; ++i)
        if (vivo[std::size_t(i)])
            restano.append(pezzi.at(i));
    return restano;
}

QPolygonF tracciaContorno(const QList<QLineF>& pezzi, const QPointF& click, qreal tolleranza)
{
    const int n = int(pezzi.size());
    const QRectF estensione = estensioneDi(pezzi);
    GrigliaCelle estremi(std::max(4 * tolleranza, std::max(estensione.width(), estensione.height()) / kMaxCelleLato),
                         estensione.topLeft());
    for (int i = 0; i < n; ++i) {
        estremi.aggiungi(boxPunto(pezzi.at(i).p1(), 0), i);
        estremi.aggiungi(boxPunto(pezzi.at(i).p2(), 0), i);
    }
    std::vector<bool> vivo(std::size_t(n), true);
    int restanti = n;

    // A closed outline needs three pieces at least.
    constexpr int kMinimoPezzi = 3;
    while (restanti >= kMinimoPezzi) {
        // The piece crossed nearest by the vertical line through the click, above or below.
        int partenza = -1;
        qreal distanzaMinima = 0;
        for (int i = 0; i < n; ++i) {
            if (!vivo[std::size_t(i)])
                continue;
            const QLineF& l = pezzi.at(i);
            if (std::abs(l.dx()) < kQuasiVerticaleTraccia)
                continue;
            const QPointF p(click.x(), l.y1() + (click.x() - l.x1()) * l.dy() / l.dx());
            if (!PtInternoSegDbl(p, l))
                continue;
            const qreal d = std::abs(p.y() - click.y());
            if (partenza < 0 || d < distanzaMinima) {
                partenza = i;
                distanzaMinima = d;
            }
        }
        if (partenza < 0)
            return {};

        const QPointF p1 = pezzi.at(partenza).p1();
        const QPointF p2 = pezzi.at(partenza).p2();
        QPolygonF contorno{p2};
        QPointF corrente = p2;
        QPointF precedente = p1;
        const bool sinistra = PosizionePtRettaDbl(click, p1, p2) > 0;
        bool chiuso = false;
        std::vector<int> usati;
        std::vector<int> candidati;
        while (!chiuso) {
            candidati.clear();
            estremi.perOgni(boxPunto(corrente, tolleranza), [&](int j) {
                if (vivo[std::size_t(j)])
                    candidati.push_back(j);
            });
            std::sort(candidati.begin(), candidati.end());
            candidati.erase(std::unique(candidati.begin(), candidati.end()), candidati.end());
            // From the last piece to the first; on equal turns the later one stays chosen.
            qreal migliore = sinistra ? 1e20 : -1e20;
            int scelto = -1;
            QPointF prossimo;
            for (auto it = candidati.rbegin(); it != candidati.rend(); ++it) {
                const QLineF& h = pezzi.at(*it);
                // Its second end is tried only when its first did not win.
                for (int lato = 0; lato < 2; ++lato) {
                    const QPointF vicino = lato ? h.p2() : h.p1();
                    const QPointF altro = lato ? h.p1() : h.p2();
                    if (distanzaPunti(corrente, vicino) >= tolleranza)
                        continue;
                    const qreal theta = svolta(precedente, corrente, altro);
                    if (theta > kAngoloNullo && (sinistra ? theta < migliore : theta > migliore)) {
                        migliore = theta;
                        prossimo = altro;
                        scelto = *it;
                        break;
                    }
                }
            }
            if (scelto < 0)
                break;
            // A piece is walked once: it leaves the trace's choices at once.
            vivo[std::size_t(scelto)] = false;
            --restanti;
            usati.push_back(scelto);
            // Ends that miss the start by less than the tolerance still close the outline.
            if (distanzaPunti(prossimo, p1) < tolleranza) {
                chiuso = true;
                contorno.append(p1);
            } else {
                contorno.append(prossimo);
            }
            precedente = corrente;
            corrente = prossimo;
        }
        if (usati.empty())
            return {};
        if (chiuso && contorno.containsPoint(click, Qt::OddEvenFill)) {
            return contorno.size() >= kMinimoPezzi ? contorno : QPolygonF();
        }
        // An island, or an outline that never closed: its starting piece goes too, so
        // that the next search starts from another piece.
        if (vivo[std::size_t(partenza)]) {
            vivo[std::size_t(partenza)] = false;
            --restanti;
        }
    }
    return {};
}

} // namespace contornoSecchiello
