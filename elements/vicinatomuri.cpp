/*
 * Keeps a grid index of the walls under one container, so that those near a point are found
 * without going through all of them. Walls are entries of m_voci, and the cells, m_posizione and
 * m_fuoriGriglia refer to them by index. The newest index is the active one, on which annuncia and
 * dimentica act; an announced wall waits until a query places it. Entries are plain pointers that
 * queries dereference, so a wall must be passed to dimentica before it is freed.
 */
#include "elements/vicinatomuri.h"

#include "core/globaliunit.h"
#include "elements/ctipomurrec.h"

#include <QGraphicsItem>
#include <QLineF>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
VicinatoMuri* g_vicinatoAttivo = nullptr;

// Cells are padded by this (cm) on every side of a wall's axis and of a query, so that
// rounding never leaves a wall out of a cell it touches.
constexpr qreal kMargineCelle = 1;

bool eMuro(const QGraphicsItem* item)
{
    return item && item->type() == tipoItem(TYPE_WALL);
}

// Column in the high 32 bits, row in the low ones. The step through quint32 keeps a negative row
// from spreading its sign over the column: column 2, row -1 gives 0x00000002FFFFFFFF.
quint64 chiaveCella(qint64 cx, qint64 cy)
{
    return (quint64(quint32(qint32(cx))) << 32) | quint64(quint32(qint32(cy)));
}

// The cell column (or row) of a coordinate; false when it is out of any sensible range.
bool cella(qreal v, qint64& c)
{
    constexpr qreal kLimite = 1e9;
    // The negated comparison also refuses NaN, which a plain "greater or equal" test would let
    // through. The limit keeps cell numbers within the 32 bits chiaveCella leaves them.
    if (!(std::abs(v) < kLimite * VicinatoMuri::kLatoCella))
        return false;
    // Rounding is downwards, not towards zero: half a cell below zero belongs to cell -1, or cell
    // 0 would be twice as wide.
    c = qint64(std::floor(v / VicinatoMuri::kLatoCella));
    return true;
}
} // namespace

VicinatoMuri::VicinatoMuri(QGraphicsItem* contenitore)
    : m_contenitore(contenitore)
    , m_precedente(g_vicinatoAttivo)
{
    g_vicinatoAttivo = this;
    if (!contenitore)
        return;
    const QList<QGraphicsItem*> figli = contenitore->childItems();
    for (QGraphicsItem* figlio : figli) {
        auto* muro = eMuro(figlio) ? dynamic_cast<CTipoMurRec*>(figlio) : nullptr;
        if (!muro)
            continue;
        m_posizione.insert(muro, qsizetype(m_voci.size()));
        m_voci.push_back(Voce{muro});
        piazza(qsizetype(m_voci.size()) - 1);
        if (muro->inFusione())
            m_segnatiAllInizio.append(muro);
    }
}

VicinatoMuri::~VicinatoMuri()
{
    // Nested indices should end in the reverse order of their construction, each handing the
    // active place back to the one it replaced.
    if (g_vicinatoAttivo == this)
        g_vicinatoAttivo = m_precedente;
}

// Only the innermost index is looked at: one for another container gives null, even if an outer
// index covers this container.
VicinatoMuri* VicinatoMuri::attivo(const QGraphicsItem* contenitore)
{
    return g_vicinatoAttivo && contenitore && g_vicinatoAttivo->m_contenitore == contenitore ? g_vicinatoAttivo
                                                                                             : nullptr;
}

void VicinatoMuri::annuncia(CTipoMurRec* muro)
{
    // Its axis is not set yet when a wall is built: it is placed at the next query.
    if (g_vicinatoAttivo && muro && muro->parentItem() == g_vicinatoAttivo->m_contenitore
        && !g_vicinatoAttivo->m_posizione.contains(muro) && !g_vicinatoAttivo->m_annunciati.contains(muro))
        g_vicinatoAttivo->m_annunciati.append(muro);
}

void VicinatoMuri::dimentica(CTipoMurRec* muro)
{
    if (!g_vicinatoAttivo || !muro)
        return;
    g_vicinatoAttivo->m_annunciati.removeAll(muro);
    const auto trovato = g_vicinatoAttivo->m_posizione.constFind(muro);
    if (trovato != g_vicinatoAttivo->m_posizione.constEnd()) {
        // The entry is emptied rather than erased, because erasing would shift the indices held by
        // the cells and by m_fuoriGriglia. Code that walks m_voci must therefore expect a null
        // wall.
        g_vicinatoAttivo->m_voci[std::size_t(*trovato)].muro = nullptr;
        g_vicinatoAttivo->m_posizione.erase(trovato);
    }
    g_vicinatoAttivo->m_segnatiAllInizio.removeAll(muro);
}

void VicinatoMuri::piazzaAnnunciati()
{
    const QList<CTipoMurRec*> annunciati = std::exchange(m_annunciati, {});
    for (CTipoMurRec* muro : annunciati) {
        // Walls that left the floor again before the query stay out.
        if (muro->parentItem() != m_contenitore || m_posizione.contains(muro))
            continue;
        m_posizione.insert(muro, qsizetype(m_voci.size()));
        m_voci.push_back(Voce{muro});
        piazza(qsizetype(m_voci.size()) - 1);
    }
}

// Enters a wall in the cells its padded axis touches. Going row by row, a diagonal wall fills a
// narrow band instead of its whole bounding rectangle. The keys reach m_celle only at the end, so
// a wall found too long midway goes to m_fuoriGriglia without leaving traces in the cells.
void VicinatoMuri::piazza(qsizetype indice)
{
    const QLineF asse = m_voci[std::size_t(indice)].muro->getAxeScene();
    const qreal yMin = std::min(asse.y1(), asse.y2()) - kMargineCelle;
    const qreal yMax = std::max(asse.y1(), asse.y2()) + kMargineCelle;
    qint64 rigaMin = 0;
    qint64 rigaMax = 0;
    if (!cella(yMin, rigaMin) || !cella(yMax, rigaMax) || !std::isfinite(asse.x1()) || !std::isfinite(asse.x2())
        || rigaMax - rigaMin >= kMaxCellePerMuro) {
        m_fuoriGriglia.append(indice);
        return;
    }
    // Row by row, the stretch of the axis inside the row's band, padded.
    QVector<quint64> chiavi;
    const qreal dy = asse.y2() - asse.y1();
    for (qint64 riga = rigaMin; riga <= rigaMax; ++riga) {
        const qreal bandaMin = std::max(yMin, qreal(riga) * kLatoCella);
        const qreal bandaMax = std::min(yMax, qreal(riga + 1) * kLatoCella);
        qreal x1 = asse.x1();
        qreal x2 = asse.x2();
        // A horizontal axis keeps its full x range, which also avoids dividing by zero. Otherwise,
        // for an axis from (0,0) to (100,200) and a band from 50 to 100, t1 is 0.25 and t2 0.5, so
        // x runs from 25 to 50.
        if (dy != 0) {
            // The axis's x where it crosses the band's edges, clamped to the axis.
            const qreal t1 = std::clamp((bandaMin - asse.y1()) / dy, qreal(0), qreal(1));
            const qreal t2 = std::clamp((bandaMax - asse.y1()) / dy, qreal(0), qreal(1));
            x1 = asse.x1() + (asse.x2() - asse.x1()) * t1;
            x2 = asse.x1() + (asse.x2() - asse.x1()) * t2;
        }
        qint64 colonnaMin = 0;
        qint64 colonnaMax = 0;
        if (!cella(std::min(x1, x2) - kMargineCelle, colonnaMin) || !cella(std::max(x1, x2) + kMargineCelle, colonnaMax)
            || chiavi.size() + (colonnaMax - colonnaMin) >= kMaxCellePerMuro) {
            m_fuoriGriglia.append(indice);
            return;
        }
        for (qint64 colonna = colonnaMin; colonna <= colonnaMax; ++colonna)
            chiavi.append(chiaveCella(colonna, riga));
    }
    for (quint64 chiave : std::as_const(chiavi))
        m_celle[chiave].append(indice);
}

// Waiting walls are placed first so that the count includes them. The result separates the walls
// known now from later ones, and fits both as the limite of vicini and as the da of piazzatiDa.
qsizetype VicinatoMuri::segno()
{
    piazzaAnnunciati();
    return qsizetype(m_voci.size());
}

// Walls are dereferenced untested, so callers must leave out emptied entries. The last comparison,
// by index, settles ties that std::sort would leave in no fixed order.
void VicinatoMuri::ordina(QVector<qsizetype>& indici) const
{
    // The children's order: those stacked behind their parent first, then by z, then in
    // the order they became children.
    std::sort(indici.begin(), indici.end(), [this](qsizetype a, qsizetype b) {
        const CTipoMurRec* ma = m_voci[std::size_t(a)].muro;
        const CTipoMurRec* mb = m_voci[std::size_t(b)].muro;
        const bool dietroA = ma->flags() & QGraphicsItem::ItemStacksBehindParent;
        const bool dietroB = mb->flags() & QGraphicsItem::ItemStacksBehindParent;
        if (dietroA != dietroB)
            return dietroA;
        if (ma->zValue() != mb->zValue())
            return ma->zValue() < mb->zValue();
        return a < b;
    });
}

QList<CTipoMurRec*> VicinatoMuri::muriDi(const QVector<qsizetype>& indici) const
{
    QList<CTipoMurRec*> muri;
    muri.reserve(indici.size());
    for (qsizetype i : indici)
        muri.append(m_voci[std::size_t(i)].muro);
    return muri;
}

// Returns candidates, not exact matches: whole cells are taken and no distance is measured. Only
// entries with an index below limite are considered.
QList<CTipoMurRec*> VicinatoMuri::vicini(QPointF punto, qreal raggio, qsizetype limite)
{
    piazzaAnnunciati();
    QVector<qsizetype> trovati;
    auto prendi = [&](qsizetype i) {
        // A wall moved to another parent keeps its entry, hence the parent test at each query.
        const CTipoMurRec* muro = m_voci[std::size_t(i)].muro;
        if (i < limite && muro && muro->parentItem() == m_contenitore)
            trovati.append(i);
    };
    // Walls outside the grid have no cell to be found by, so they are candidates wherever the
    // point is.
    for (qsizetype i : std::as_const(m_fuoriGriglia))
        prendi(i);
    const qreal r = std::max(raggio, qreal(0)) + kMargineCelle;
    qint64 c0 = 0, c1 = 0, r0 = 0, r1 = 0;
    // The cells visited are capped by the number of entries: 10 walls allow 56, so a block of 7 by
    // 8 is searched and one of 8 by 8 goes to the full scan, as does a coordinate cella refuses.
    if (cella(punto.x() - r, c0) && cella(punto.x() + r, c1) && cella(punto.y() - r, r0) && cella(punto.y() + r, r1)
        && (c1 - c0 + 1) * (r1 - r0 + 1) <= qint64(m_voci.size()) * 4 + 16) {
        for (qint64 riga = r0; riga <= r1; ++riga) {
            for (qint64 colonna = c0; colonna <= c1; ++colonna) {
                const auto celle = m_celle.constFind(chiaveCella(colonna, riga));
                if (celle == m_celle.constEnd())
                    continue;
                for (qsizetype i : *celle)
                    prendi(i);
            }
        }
    } else {
        // A radius wider than the index is worth: every wall.
        trovati.clear();
        for (qsizetype i = 0; i < qsizetype(m_voci.size()); ++i)
            prendi(i);
    }
    // A wall spanning several cells is found several times, and std::unique drops only adjacent
    // repeats, so indices are sorted before the children's order is applied.
    std::sort(trovati.begin(), trovati.end());
    trovati.erase(std::unique(trovati.begin(), trovati.end()), trovati.end());
    ordina(trovati);
    return muriDi(trovati);
}

QList<CTipoMurRec*> VicinatoMuri::piazzatiDa(qsizetype da)
{
    piazzaAnnunciati();
    QVector<qsizetype> indici;
    for (qsizetype i = std::max(da, qsizetype(0)); i < qsizetype(m_voci.size()); ++i) {
        const CTipoMurRec* muro = m_voci[std::size_t(i)].muro;
        if (muro && muro->parentItem() == m_contenitore)
            indici.append(i);
    }
    ordina(indici);
    return muriDi(indici);
}

// Walls not indexed, or now under another parent, are dropped and repeats collapse, so the result
// can be shorter than the input.
QList<CTipoMurRec*> VicinatoMuri::nellOrdineDeiFigli(const QList<CTipoMurRec*>& muri)
{
    piazzaAnnunciati();
    QVector<qsizetype> indici;
    for (const CTipoMurRec* muro : muri) {
        const auto trovato = m_posizione.constFind(muro);
        if (trovato != m_posizione.constEnd() && muro->parentItem() == m_contenitore)
            indici.append(*trovato);
    }
    std::sort(indici.begin(), indici.end());
    indici.erase(std::unique(indici.begin(), indici.end()), indici.end());
    ordina(indici);
    return muriDi(indici);
}

// Stops at massimo, so that result means "at least this many". Waiting walls are not placed here:
// they count only through aggiunti, which should not repeat walls below limite, as those would
// count twice.
int VicinatoMuri::contaVivi(qsizetype limite, const QList<CTipoMurRec*>& aggiunti, int massimo)
{
    auto vivo = [](const CTipoMurRec* muro) { return muro && eMuro(muro) && muro->isVisible() && !muro->deleted(); };
    int conta = 0;
    for (const CTipoMurRec* muro : aggiunti) {
        if (vivo(muro) && ++conta >= massimo)
            return conta;
    }
    const qsizetype n = std::min(limite, qsizetype(m_voci.size()));
    if (n <= 0)
        return conta;
    // Deleted walls stay deleted while the index lives: starting where the last count found
    // a live wall keeps the counts of a whole deletion about linear.
    const qsizetype inizio = m_cursoreVivi < n ? m_cursoreVivi : 0;
    bool primo = true;
    // The walk wraps around: with n 5 and a start at 3 it visits 3, 4, 0, 1, 2, so entries before
    // the cursor are still counted.
    for (qsizetype k = 0; k < n; ++k) {
        const qsizetype i = (inizio + k) % n;
        const CTipoMurRec* muro = m_voci[std::size_t(i)].muro;
        if (!vivo(muro) || muro->parentItem() != m_contenitore)
            continue;
        if (primo) {
            m_cursoreVivi = i;
            primo = false;
        }
        if (++conta >= massimo)
            return conta;
    }
    return conta;
}

// Hands the list over and leaves it empty: a second call returns nothing.
QList<CTipoMurRec*> VicinatoMuri::prendiSegnatiAllInizio()
{
    return std::exchange(m_segnatiAllInizio, {});
}
