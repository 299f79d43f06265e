/*
 * The constructor orders the ends of each segment and files its position under their cells.
 * trovaCatena() then takes bases in turn, asks candidato() for a neighbour of each growing end and
 * marks what it uses through prendi(). Taken entries are flagged, not erased, so positions stay
 * valid for segmento() and for chains already returned.
 */
#include "core/congiuntoresegmenti.h"

#include "core/xgeometriaunit.h"
#include "elements/ctiposegrec.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace {
// Cells a little wider than the tolerance: the distance is measured in single precision,
// whose rounding must not put a near end two cells away.
constexpr qreal kMargineCella = 1e-6;
constexpr qreal kLatoCellaMinimo = 1e-9;
// Cell indices are kept inside this range, so that far points still have a cell.
constexpr qreal kIndiceCellaMassimo = 1e18;

// Distance below the tolerance, measured as the joins always have: the differences in
// single precision.
bool vicinoCongiunzione(const QPointF& a, const QPointF& b, qreal tolleranza)
{
    const float dx = float(a.x() - b.x());
    const float dy = float(a.y() - b.y());
    return qreal(std::hypot(dx, dy)) < tolleranza;
}

bool puntoFinito(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// Rounding down, not towards zero, keeps the cells around zero as wide as the others: with a side
// of 0.5, -0.2 falls in cell -1 and 0.2 in cell 0.
qint64 indiceCella(qreal v, qreal lato)
{
    return qint64(std::clamp(std::floor(v / lato), -kIndiceCellaMassimo, kIndiceCellaMassimo));
}
}

CongiuntoreSegmenti::CongiuntoreSegmenti(const QList<CTipoSegRec*>& segmenti, qreal tolleranza, bool soloOmogenei)
    : m_tolleranza(tolleranza)
    , m_soloOmogenei(soloOmogenei)
{
    // Otherwise the side stays at its default of 1, so the cell division still works while
    // trovaCatena() refuses to join.
    if (tolleranza > 0)
        m_latoCella = std::max(tolleranza * (1 + kMargineCella), kLatoCellaMinimo);
    m_voci.reserve(std::size_t(segmenti.size()));
    m_celle.reserve(std::size_t(segmenti.size()) * 2);
    for (CTipoSegRec* s : segmenti) {
        if (!s)
            continue;
        Voce v;
        v.segmento = s;
        QLineF linea(s->getP1Scene(), s->getP2Scene());
        const bool scambiati = OrdinaSegmentoCm(linea);
        v.p1 = linea.p1();
        v.p2 = linea.p2();
        // Each vertex keeps the height of its own end, whichever end comes first.
        v.z1 = scambiati ? s->z2() : s->z1();
        v.z2 = scambiati ? s->z1() : s->z2();
        const int posizione = int(m_voci.size());
        m_voci.push_back(v);
        // An end that is not a number meets nothing and has no cell.
        const bool finito1 = puntoFinito(v.p1);
        const bool finito2 = puntoFinito(v.p2);
        const quint64 c1 = finito1 ? chiaveCella(v.p1, 0, 0) : 0;
        if (finito1)
            m_celle[c1].push_back(posizione);
        if (finito2) {
            const quint64 c2 = chiaveCella(v.p2, 0, 0);
            // When both ends share a cell the position is filed there once, so it is not measured
            // twice.
            if (!finito1 || c2 != c1)
                m_celle[c2].push_back(posizione);
        }
    }
    m_rimasti = int(m_voci.size());
    m_ultimo = m_rimasti - 1;
}

quint64 CongiuntoreSegmenti::chiaveCella(const QPointF& p, int dx, int dy) const
{
    // Two cells that share a key only share a bucket: every candidate is measured anyway.
    const quint64 x = quint64(indiceCella(p.x(), m_latoCella) + dx);
    const quint64 y = quint64(indiceCella(p.y(), m_latoCella) + dy);
    quint64 h = x * 0x9E3779B97F4A7C15ULL;
    h ^= y + 0x7F4A7C159E3779B9ULL + (h << 6) + (h >> 2);
    return h;
}

bool CongiuntoreSegmenti::omogenei(const Voce& a, const Voce& b) const
{
    const CTipoSegRec* s = a.segmento;
    const CTipoSegRec* t = b.segmento;
    return s->spessore() == t->spessore() && s->pen().color() == t->pen().color() && s->z1() == t->z1()
           && s->z2() == t->z2() && s->codice() == t->codice();
}

int CongiuntoreSegmenti::candidato(int base, const QPointF& corrente, QPointF& altroEstremo) const
{
    if (!puntoFinito(corrente))
        return -1;
    int trovato = -1;
    // A cell is wider than the tolerance, so an end near enough lies in the point's cell or in one
    // next to it: with tolerance 0.5, x values 0.6 and 0.4 fall in cells 1 and 0.
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const auto it = m_celle.find(chiaveCella(corrente, dx, dy));
            if (it == m_celle.end())
                continue;
            for (int pos : it->second) {
                // The backward scan meets the latest position first.
                if (pos <= base || pos <= trovato)
                    continue;
                const Voce& v = m_voci.at(std::size_t(pos));
                if (v.preso || !PtInternoSegDbl(corrente, QLineF(v.p1, v.p2)))
                    continue;
                // The comparison is with the base, not with the segment joined last, so the whole
                // chain matches one segment.
                if (m_soloOmogenei && !omogenei(m_voci.at(std::size_t(base)), v))
                    continue;
                if (vicinoCongiunzione(corrente, v.p1, m_tolleranza) || vicinoCongiunzione(corrente, v.p2, m_tolleranza))
                    trovato = pos;
            }
        }
    }
    if (trovato >= 0) {
        // If both ends are within the tolerance, p1 counts as the joined one and the chain goes on
        // from p2.
        const Voce& v = m_voci.at(std::size_t(trovato));
        altroEstremo = vicinoCongiunzione(corrente, v.p1, m_tolleranza) ? v.p2 : v.p1;
    }
    return trovato;
}

// Call it once per position, since each call lowers the count. If positions 3 and 4 of 0 to 4 are
// taken, m_ultimo drops to 2.
void CongiuntoreSegmenti::prendi(int posizione)
{
    m_voci.at(std::size_t(posizione)).preso = true;
    --m_rimasti;
    while (m_ultimo >= 0 && m_voci.at(std::size_t(m_ultimo)).preso)
        --m_ultimo;
}

bool CongiuntoreSegmenti::trovaCatena(Catena& catena)
{
    // The negated test also refuses a tolerance that is not a number.
    if (m_rimasti < 2 || !(m_tolleranza > 0))
        return false;
    // The last segment left has none after it to join, so it cannot serve as a base.
    for (int base = m_primaBase; base < m_ultimo; ++base) {
        Voce& b = m_voci.at(std::size_t(base));
        if (b.preso || b.sterile)
            continue;
        QVector<QPointF> davanti;   // grows away from p1, nearest first
        QVector<QPointF> dietro;    // grows away from p2, nearest first
        QList<int> presi;
        // The p1 side grows to its end before the p2 side starts, so a segment that could join
        // either goes to p1. Each candidate is taken at once, or the next search could return it
        // again.
        for (int lato = 0; lato < 2; ++lato) {
            QPointF corrente = lato == 0 ? b.p1 : b.p2;
            QVector<QPointF>& aggiunti = lato == 0 ? davanti : dietro;
            QPointF prossimo;
            for (int pos = candidato(base, corrente, prossimo); pos >= 0; pos = candidato(base, corrente, prossimo)) {
                aggiunti.append(prossimo);
                presi.append(pos);
                prendi(pos);
                corrente = prossimo;
            }
        }
        if (presi.isEmpty()) {
            b.sterile = true;
            continue;
        }
        // The result is touched only once a chain exists: a false return leaves the caller's
        // Catena unchanged.
        catena.vertici.clear();
        catena.quote.clear();
        catena.vertici.reserve(davanti.size() + dietro.size() + 2);
        catena.quote.reserve(davanti.size() + dietro.size() + 2);
        // These points were gathered outwards from p1, so they are read backwards: A then B beyond
        // p1 gives B, A, p1, p2.
        for (auto it = davanti.crbegin(); it != davanti.crend(); ++it) {
            catena.vertici.append(*it);
            catena.quote.append(0);
        }
        catena.vertici << b.p1 << b.p2;
        // Only the base's two vertices carry real heights; every joined vertex gets 0, which keeps
        // one height per vertex.
        catena.quote << b.z1 << b.z2;
        for (const QPointF& p : std::as_const(dietro)) {
            catena.vertici.append(p);
            catena.quote.append(0);
        }
        catena.base = base;
        catena.candidati = presi;
        prendi(base);
        m_primaBase = base + 1;
        return true;
    }
    return false;
}

QList<CTipoSegRec*> CongiuntoreSegmenti::rimanenti() const
{
    QList<CTipoSegRec*> elenco;
    elenco.reserve(m_rimasti);
    for (const Voce& v : m_voci) {
        if (!v.preso)
            elenco.append(v.segmento);
    }
    return elenco;
}
