/*
 * Joins plan points into chains by stepping from each chain's end to the nearest point left, and
 * separately picks the corners out of a polygon by their angles. tracciaCatene() filters and sorts
 * the points, then hands them to the full scan or to the grid search, which both count on a list
 * that is finite, sorted and not empty. The grid itself stays as built: removed points are marked
 * in TracciaIndicizzata, whose live flags and counts must change together.
 */
#include "pointcloud/tracciasezione.h"

#include <QLineF>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace {

// The distance the tracing compares, computed the one way both scans compute it.
double distanza(const QPointF& a, const QPointF& b)
{
    const double dx = a.x() - b.x();
    const double dz = a.y() - b.y();
    return std::sqrt(dx * dx + dz * dz);
}

// The scan of every remaining point, as the tracing is defined.
QList<QPolygonF> tracciaCompleta(std::vector<QPointF> lista, double distanzaMin, double distanzaMax)
{
    QList<QPolygonF> catene;
    QPointF c = lista.front();
    lista.erase(lista.begin());
    QPolygonF catena({c});
    while (!lista.empty()) {
        double migliore = DBL_MAX;
        qsizetype candidato = -1;
        // The index moves on only when nothing is erased, because erasing brings the next point to
        // position i. The candidate lies before i, so its index stays right.
        for (size_t i = 0; i < lista.size();) {
            const double d = distanza(c, lista[i]);
            if (d < distanzaMin) {
                lista.erase(lista.begin() + qsizetype(i));
                continue;
            }
            // The strict comparison keeps the earlier of two points at the same distance.
            if (d < migliore) {
                migliore = d;
                candidato = qsizetype(i);
            }
            ++i;
        }
        if (candidato < 0)
            break;
        const QPointF p = lista[size_t(candidato)];
        lista.erase(lista.begin() + candidato);
        // With limits 0.1 and 1 and points at 0, 0.05, 0.5 and 3 on a line, 0.05 is dropped, 0.5
        // extends the chain and 3, which is 2.5 away, starts a new one. A distance equal to
        // distanzaMax also starts a new one.
        if (migliore >= distanzaMax) {
            catene.append(catena);
            catena.clear();
        }
        catena.append(p);
        c = p;
    }
    // The last chain is still open here and holds at least the point c.
    catene.append(catena);
    return catene;
}

// The same choices through a grid: the search square around the chain's end grows
// until it holds the nearest point and every point nearer than distanzaMin.
class TracciaIndicizzata
{
public:
    // The points are kept by reference, so the vector must outlive this object and stay unchanged.
    TracciaIndicizzata(const std::vector<QPointF>& punti, double distanzaMin)
        : m_punti(punti)
        , m_distanzaMin(distanzaMin)
        , m_vivo(punti.size(), 1)
    {
        m_griglia.costruisci(qint64(punti.size()), latoCella(punti), [&](qint64 i, double& x, double& z) {
            x = punti[size_t(i)].x();
            z = punti[size_t(i)].y();
        });
        // Each cell starts with the number of points filed in it; prossimo() skips the cells whose
        // count has dropped to zero.
        m_viviInCella.assign(size_t(m_griglia.numeroCelle()), 0);
        for (int r = 0; r < m_griglia.righe(); ++r) {
            for (int col = 0; col < m_griglia.colonne(); ++col)
                m_viviInCella[size_t(m_griglia.indiceCella(col, r))] =
                    quint32(m_griglia.fine(col, r) - m_griglia.inizio(col, r));
        }
        m_rimasti = punti.size();
    }

    bool vuota() const { return m_rimasti == 0; }

    void togli(quint32 i)
    {
        // Taking a point out twice would lower the unsigned counts twice and could wrap them
        // round.
        if (!m_vivo[i])
            return;
        m_vivo[i] = 0;
        --m_rimasti;
        const QPointF& p = m_punti[i];
        // The cell is worked out again from the coordinates, so it has to be the one the grid
        // filed the point in; otherwise a cell with live points could be skipped.
        --m_viviInCella[size_t(m_griglia.indiceCella(m_griglia.colonna(p.x()), m_griglia.riga(p.y())))];
    }

    // The nearest remaining point not nearer than distanzaMin (ties to the lower
    // index), dropping the nearer ones; -1 when none is left. `migliore` its distance.
    qint64 prossimo(const QPointF& c, double& migliore)
    {
        migliore = DBL_MAX;
        qint64 candidato = -1;
        // Starting from at least distanzaMin makes the first square cover every point that must be
        // dropped. A limit that is not finite cannot serve as a radius, so the cell side takes its
        // place.
        double raggio = std::isfinite(m_distanzaMin) ? std::max(m_distanzaMin, m_griglia.lato()) : m_griglia.lato();
        for (;;) {
            const double m = GrigliaPianta::margine(c.x(), c.y(), raggio);
            const int c0 = m_griglia.colonna(c.x() - raggio - m);
            const int c1 = m_griglia.colonna(c.x() + raggio + m);
            const int r0 = m_griglia.riga(c.y() - raggio - m);
            const int r1 = m_griglia.riga(c.y() + raggio + m);
            for (int r = r0; r <= r1; ++r) {
                for (int col = c0; col <= c1; ++col) {
                    if (m_viviInCella[size_t(m_griglia.indiceCella(col, r))] == 0)
                        continue;
                    // togli() only marks points and leaves the cell's list as it is, so dropping
                    // one inside this loop does not disturb v.
                    for (const quint32* v = m_griglia.inizio(col, r); v != m_griglia.fine(col, r); ++v) {
                        if (!m_vivo[*v])
                            continue;
                        const double d = distanza(c, m_punti[*v]);
                        if (d < m_distanzaMin) {
                            togli(*v);
                            continue;
                        }
                        // Cells are visited by row and column, not by point index, so ties need
                        // their own test: if 7 is found first and 3 lies at the same distance, 3
                        // replaces it.
                        if (d < migliore || (d == migliore && qint64(*v) < candidato)) {
                            migliore = d;
                            candidato = qint64(*v);
                        }
                    }
                }
            }
            const bool tutta = c0 == 0 && r0 == 0 && c1 == m_griglia.colonne() - 1 && r1 == m_griglia.righe() - 1;
            // A point outside the square is farther away than raggio, so a candidate within raggio
            // cannot be beaten. With raggio 1, one found near a corner at 1.4 is not final, since
            // a point at 1.1 may lie just past a side; the square doubles and is searched again. A
            // square that covers the whole grid ends the search in any case.
            if (tutta || (candidato >= 0 && migliore <= raggio))
                return candidato;
            raggio *= 2;
        }
    }

private:
    // Cells of about the mean spacing of the points over their extent.
    static double latoCella(const std::vector<QPointF>& punti)
    {
        const QRectF r = QPolygonF(QVector<QPointF>(punti.begin(), punti.end())).boundingRect();
        const double n = double(punti.size());
        // The second term serves points in a line along an axis, where the area is zero: 100
        // points over a length of 50 give cells of 0.5. If all points coincide both terms are zero
        // and the side becomes 1.
        const double lato = std::max(std::sqrt(r.width() * r.height() / n), std::max(r.width(), r.height()) / n);
        return lato > 0 ? lato : 1;
    }

    const std::vector<QPointF>& m_punti;
    double m_distanzaMin;
    GrigliaPianta m_griglia;
    std::vector<char> m_vivo;
    std::vector<quint32> m_viviInCella;
    size_t m_rimasti = 0;
};

QList<QPolygonF> tracciaConGriglia(const std::vector<QPointF>& punti, double distanzaMin, double distanzaMax)
{
    TracciaIndicizzata indice(punti, distanzaMin);
    QList<QPolygonF> catene;
    QPointF c = punti.front();
    // Point 0 starts the first chain and must not be found again as its own neighbour.
    indice.togli(0);
    QPolygonF catena({c});
    while (!indice.vuota()) {
        double migliore = 0;
        const qint64 candidato = indice.prossimo(c, migliore);
        if (candidato < 0)
            break;
        const QPointF p = punti[size_t(candidato)];
        // prossimo() leaves its candidate alive. Without this call and with a distanzaMin of 0,
        // the point would be its own nearest at distance 0 for ever.
        indice.togli(quint32(candidato));
        if (migliore >= distanzaMax) {
            catene.append(catena);
            catena.clear();
        }
        catena.append(p);
        c = p;
    }
    catene.append(catena);
    return catene;
}

} // namespace

QList<QPolygonF> tracciaCatene(QVector<QPointF> punti, double distanzaMin, double distanzaMax,
                               ScansionePunti scansione)
{
    std::vector<QPointF> lista;
    lista.reserve(size_t(punti.size()));
    // A point that is no number is never the nearest nor near: it could never leave the
    // list and the tracing would not end.
    for (const QPointF& p : std::as_const(punti)) {
        if (std::isfinite(p.x()) && std::isfinite(p.y()))
            lista.push_back(p);
    }
    punti = {};
    if (lista.empty())
        return {};
    // The order settles both the starting point and the ties, so equal x must keep the order of
    // the input.
    std::stable_sort(lista.begin(), lista.end(), [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    // The grid stores indices as quint32, so a longer list goes to the full scan.
    if (scansione == ScansionePunti::Completa || lista.size() > 0xFFFFFFFFu)
        return tracciaCompleta(std::move(lista), distanzaMin, distanzaMax);
    return tracciaConGriglia(lista, distanzaMin, distanzaMax);
}

QPolygonF filtraSpigoliPoligono(const QPolygonF& polygon, double limiteA, double limiteB, double tolleranza)
{
    QPolygonF p = polygon;
    const double tolleranza2 = tolleranza * tolleranza;
    auto vicini = [&](const QPointF& a, const QPointF& b) {
        const QPointF d = a - b;
        return QPointF::dotProduct(d, d) <= tolleranza2;
    };
    // A closed polygon repeats its first vertex at the end. If it stayed, the two copies would
    // count as near neighbours and the corner would be lost altogether.
    if (p.size() >= 2 && vicini(p.last(), p.first()))
        p.removeLast();
    if (p.size() < 3)
        return {};
    constexpr double kGradi = 180.0 / M_PI;
    QPolygonF spigoli;
    const qsizetype n = p.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF& prima = p.at((i + n - 1) % n);
        const QPointF& punto = p.at(i);
        const QPointF& dopo = p.at((i + 1) % n);
        // Neighbours are taken from p and not from the corners kept so far, so both vertices of a
        // close pair go. The test also leaves a and b longer than zero for the division below.
        if (vicini(punto, prima) || vicini(punto, dopo))
            continue;
        const QPointF a = prima - punto;
        const QPointF b = dopo - punto;
        const double coseno = QPointF::dotProduct(a, b) / std::sqrt(QPointF::dotProduct(a, a) * QPointF::dotProduct(b, b));
        // Rounding can push the cosine slightly past 1 or -1, where acos gives no number; hence
        // the clamp.
        const double angolo = std::acos(std::clamp(coseno, -1.0, 1.0)) * kGradi;
        // Both limits are upper bounds and the smaller one decides. With both at 175, a
        // right-angled corner gives 90 and stays, while a vertex on a straight run gives 180 and
        // goes.
        if (angolo < limiteB && !(angolo > limiteA))
            spigoli.append(punto);
    }
    return spigoli;
}
