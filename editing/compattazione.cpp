#include "editing/compattazione.h"

#include "core/utilitytavem.h"

#include <QRectF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace compattazione {
namespace {

// How far an end may lie from the other segment and still pass the overlap test: the
// test wants the end within 0.01 cm of the other line and inside its box, which puts it
// within 0.01·√2 of the segment; the margin only widens the cells looked at.
constexpr qreal kVicinanzaSovrapposte = 0.05;
// Cells are never smaller than this (cm), so that coordinates stay far inside the keys.
constexpr qreal kLatoMinimo = 1;
// A segment spanning more cells than this is looked at from every record instead.
constexpr qreal kCampioniMassimi = 100000;
constexpr qint64 kCellaMassima = std::numeric_limits<qint32>::max() - 2;

bool finito(QPointF p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// Cells of side `lato` holding record indices. A record the cells cannot hold (not finite,
// too long) goes to `ovunque` and is a candidate of every record, and every record of it.
class Griglia
{
public:
    Griglia(qreal lato, int record) : m_lato(std::max(lato, kLatoMinimo))
    {
        m_teste.reserve(2 * record);
        m_voci.reserve(2 * record);
    }

    void aggiungiPunto(QPointF p, int indice) { aggiungi(chiave(cella(p.x()), cella(p.y())), indice); }

    // Every cell within one cell of a point of the segment.
    void aggiungiSegmento(const QLineF& l, int indice)
    {
        celleSegmento(l, m_chiavi);
        for (qint64 k : m_chiavi)
            aggiungi(k, indice);
    }

    void raccogliCella(QPointF p, std::vector<int>& esito) const { raccogli(chiave(cella(p.x()), cella(p.y())), esito); }

    void raccogliIntorno(QPointF p, std::vector<int>& esito) const
    {
        const qint64 cx = cella(p.x());
        const qint64 cy = cella(p.y());
        for (qint64 dx = -1; dx <= 1; ++dx)
            for (qint64 dy = -1; dy <= 1; ++dy)
                raccogli(chiave(cx + dx, cy + dy), esito);
    }

    void raccogliSegmento(const QLineF& l, std::vector<int>& esito)
    {
        celleSegmento(l, m_chiavi);
        for (qint64 k : m_chiavi)
            raccogli(k, esito);
    }

    // Whether the segment can be held in cells at all.
    bool segmentoGestibile(const QLineF& l) const
    {
        return finito(l.p1()) && finito(l.p2()) && l.length() / m_lato < kCampioniMassimi;
    }

private:
    qint64 cella(qreal c) const
    {
        const qreal n = std::floor(c / m_lato);
        return static_cast<qint64>(std::clamp<qreal>(n, -kCellaMassima, kCellaMassima));
    }
    // Shifted as unsigned: a negative cell index has no defined left shift.
    static qint64 chiave(qint64 cx, qint64 cy)
    {
        return qint64((quint64(cx) << 32) ^ (quint64(cy) & 0xffffffffULL));
    }

    // A cell is a chain through m_voci, newest first: one allocation a cell at most.
    void aggiungi(qint64 k, int indice)
    {
        auto [it, nuova] = m_teste.try_emplace(k, -1);
        Q_UNUSED(nuova);
        m_voci.push_back({indice, it->second});
        it->second = int(m_voci.size()) - 1;
    }
    void raccogli(qint64 k, std::vector<int>& esito) const
    {
        const auto it = m_teste.find(k);
        if (it == m_teste.end())
            return;
        for (int v = it->second; v >= 0; v = m_voci[v].second)
            esito.push_back(m_voci[v].first);
    }

    // Samples a cell apart put every point of the segment within half a cell of one; the
    // 3x3 block around each sample then covers everything within half a cell of the
    // segment.
    void celleSegmento(const QLineF& l, std::vector<qint64>& chiavi) const
    {
        chiavi.clear();
        const int passi = std::max(1, static_cast<int>(std::ceil(l.length() / m_lato)));
        for (int k = 0; k <= passi; ++k) {
            const QPointF p = l.pointAt(static_cast<qreal>(k) / passi);
            const qint64 cx = cella(p.x());
            const qint64 cy = cella(p.y());
            for (qint64 dx = -1; dx <= 1; ++dx)
                for (qint64 dy = -1; dy <= 1; ++dy)
                    chiavi.push_back(chiave(cx + dx, cy + dy));
        }
        std::sort(chiavi.begin(), chiavi.end());
        chiavi.erase(std::unique(chiavi.begin(), chiavi.end()), chiavi.end());
    }

    qreal m_lato;
    std::unordered_map<qint64, int> m_teste;   // cell -> its newest entry in m_voci
    std::vector<std::pair<int, int>> m_voci;   // record index, next entry of the cell (-1: none)
    std::vector<qint64> m_chiavi; // reused: one segment's cells
};

// The later records a record can fuse with in one phase.
class Candidati
{
public:
    virtual ~Candidati() = default;
    virtual void aggiungi(const QList<QLineFEx>& linee, int indice) = 0;
    // Live indices above `i1`, in no order, possibly repeated.
    virtual void raccogli(const QList<QLineFEx>& linee, int i1, std::vector<int>& esito) = 0;

    // `i1` and `i2` became `risultato`. The result lies on the union of the two, so the
    // cells of its parts already reach it: their entries stand for it from now on.
    // Indexing each result anew instead made a line cut into n pieces cost n² entries,
    // as every piece fused into a longer and longer result.
    void fusi(int i1, int i2, int risultato)
    {
        if (m_inoltro.size() <= std::size_t(risultato))
            m_inoltro.resize(std::size_t(risultato) + 1, -1);
        m_inoltro[std::size_t(i1)] = risultato;
        m_inoltro[std::size_t(i2)] = risultato;
    }

protected:
    void tuttiDopo(const QList<QLineFEx>& linee, int i1, std::vector<int>& esito)
    {
        for (int j = i1 + 1; j < linee.size(); ++j)
            esito.push_back(j);
    }
    // Sorting is left to the caller: it only wants the lowest index that fuses.
    void soloVivi(int i1, std::vector<int>& esito)
    {
        for (int& j : esito)
            j = vivo(j);
        esito.erase(std::remove_if(esito.begin(), esito.end(), [i1](int j) { return j <= i1; }), esito.end());
    }
    std::vector<int> m_ovunque;

private:
    // The record standing for `i` now, shortening the chain on the way.
    int vivo(int i)
    {
        int radice = i;
        while (std::size_t(radice) < m_inoltro.size() && m_inoltro[std::size_t(radice)] >= 0)
            radice = m_inoltro[std::size_t(radice)];
        while (std::size_t(i) < m_inoltro.size() && m_inoltro[std::size_t(i)] >= 0) {
            const int prossimo = m_inoltro[std::size_t(i)];
            m_inoltro[std::size_t(i)] = radice;
            i = prossimo;
        }
        return radice;
    }
    std::vector<int> m_inoltro; // fused record -> the record made of it (-1: still live)
};

// Phase 2: one end of a record lies on the other segment. Ends are indexed by the cell
// they fall in, segments by the cells around them.
class CandidatiSovrapposti : public Candidati
{
public:
    CandidatiSovrapposti(qreal lato, int record) : m_estremi(lato, record), m_segmenti(lato, record) {}

    void aggiungi(const QList<QLineFEx>& linee, int indice) override
    {
        const QLineF l = linee.at(indice).linea();
        if (!m_segmenti.segmentoGestibile(l)) {
            m_ovunque.push_back(indice);
            return;
        }
        m_estremi.aggiungiPunto(l.p1(), indice);
        m_estremi.aggiungiPunto(l.p2(), indice);
        m_segmenti.aggiungiSegmento(l, indice);
    }

    void raccogli(const QList<QLineFEx>& linee, int i1, std::vector<int>& esito) override
    {
        esito.clear();
        const QLineF l = linee.at(i1).linea();
        if (!m_segmenti.segmentoGestibile(l)) {
            tuttiDopo(linee, i1, esito);
            return;
        }
        m_segmenti.raccogliCella(l.p1(), esito);
        m_segmenti.raccogliCella(l.p2(), esito);
        m_estremi.raccogliSegmento(l, esito);
        esito.insert(esito.end(), m_ovunque.begin(), m_ovunque.end());
        soloVivi(i1, esito);
    }

private:
    Griglia m_estremi;
    Griglia m_segmenti;
};

// Phase 3: two ends closer than the distance; cells at least that wide.
class CandidatiContigui : public Candidati
{
public:
    CandidatiContigui(qreal distanza, int record) : m_estremi(distanza, record) {}

    void aggiungi(const QList<QLineFEx>& linee, int indice) override
    {
        const QLineFEx& l = linee.at(indice);
        if (!finito(l.p1()) || !finito(l.p2())) {
            m_ovunque.push_back(indice);
            return;
        }
        m_estremi.aggiungiPunto(l.p1(), indice);
        m_estremi.aggiungiPunto(l.p2(), indice);
    }

    void raccogli(const QList<QLineFEx>& linee, int i1, std::vector<int>& esito) override
    {
        esito.clear();
        const QLineFEx& l = linee.at(i1);
        if (!finito(l.p1()) || !finito(l.p2())) {
            tuttiDopo(linee, i1, esito);
            return;
        }
        m_estremi.raccogliIntorno(l.p1(), esito);
        m_estremi.raccogliIntorno(l.p2(), esito);
        esito.insert(esito.end(), m_ovunque.begin(), m_ovunque.end());
        soloVivi(i1, esito);
    }

private:
    Griglia m_estremi;
};

// Cells about as wide as the records are apart: a few records a cell, few cells a record.
qreal latoSovrapposte(const QList<QLineFEx>& linee)
{
    QRectF box;
    int n = 0;
    for (const QLineFEx& l : linee) {
        if (!finito(l.p1()) || !finito(l.p2()))
            continue;
        box |= QRectF(l.p1(), l.p2()).normalized().adjusted(0, 0, 1e-9, 1e-9);
        ++n;
    }
    if (n == 0)
        return kLatoMinimo;
    const qreal area = box.width() * box.height();
    return std::max({kLatoMinimo, std::sqrt(area / n), (box.width() + box.height()) / n,
                     4 * kVicinanzaSovrapposte});
}

// The focus refresh: called when the phase's percentage moves on.
class Avanzamento
{
public:
    explicit Avanzamento(const std::function<void()>& avanza) : m_avanza(avanza) {}
    void passo(int indice, int totale)
    {
        if (totale <= 0)
            return;
        const int percento = static_cast<int>((100LL * indice) / totale);
        if (percento != m_ultimo) {
            m_ultimo = percento;
            if (m_avanza)
                m_avanza();
        }
    }

private:
    const std::function<void()>& m_avanza;
    int m_ultimo = 0;
};

using Prova = std::function<bool(const QLineFEx&, const QLineFEx&, QLineFEx&)>;

struct Stato
{
    QList<QLineFEx>& linee;
    QList<bool>& cancellate;
    const ControlliCompattazione& controlli;

    bool interrotta() const { return controlli.interrompi && controlli.interrompi(); }
    // Both tests are pure: the cheap geometry goes first, the owners' test only for the
    // pairs it lets through.
    bool fondibili(int i1, int i2, const Prova& prova, QLineFEx& risultato) const
    {
        if (cancellate.at(i1) || cancellate.at(i2))
            return false;
        risultato = linee.at(i1);
        if (!prova(linee.at(i1), linee.at(i2), risultato))
            return false;
        return !controlli.fondibili || controlli.fondibili(linee.at(i1), linee.at(i2));
    }
    // The result takes the lower record's owner and comes after every record.
    void fondi(int i1, int i2, QLineFEx risultato)
    {
        risultato.setParent(linee.at(i1).parent());
        risultato.m_aggiunto = true;
        cancellate[i1] = true;
        cancellate[i2] = true;
        linee[i1].m_aggiunto = false;
        linee[i2].m_aggiunto = false;
        linee.append(risultato);
        cancellate.append(false);
    }
};

// Phases 2 and 3 as the plain scan of every pair; phase 2 asks about Escape at every pair.
bool fasePerCoppie(Stato& s, const Prova& prova, bool escapeInterno)
{
    Avanzamento avanzamento(s.controlli.avanza);
    for (int i1 = 0; i1 < s.linee.size(); ++i1) {
        if (s.interrotta())
            return false;
        avanzamento.passo(i1, s.linee.size());
        for (int i2 = i1 + 1; i2 < s.linee.size(); ++i2) {
            if (escapeInterno && s.interrotta())
                return false;
            QLineFEx risultato;
            if (s.fondibili(i1, i2, prova, risultato))
                s.fondi(i1, i2, risultato);
        }
    }
    return true;
}

// The same phase through the cells. The flag polled at each pair cannot change within a
// phase (no events run there), so asking once a record asks when the pair scan would.
bool faseIndicizzata(Stato& s, const Prova& prova, Candidati& candidati)
{
    for (int i = 0; i < s.linee.size(); ++i)
        candidati.aggiungi(s.linee, i);
    Avanzamento avanzamento(s.controlli.avanza);
    std::vector<int> vicini;
    std::vector<int> provatoDa; // record -> the i1 that last tested it, +1
    for (int i1 = 0; i1 < s.linee.size(); ++i1) {
        if (s.interrotta())
            return false;
        avanzamento.passo(i1, s.linee.size());
        if (s.cancellate.at(i1))
            continue;
        candidati.raccogli(s.linee, i1, vicini);
        // The scan of every pair fuses i1 with the lowest later record that passes: the
        // tests are pure, so testing the candidates in any order and keeping the lowest
        // that passes gives the same pair, without sorting long candidate lists.
        provatoDa.resize(std::size_t(s.linee.size()), 0);
        int primo = -1;
        QLineFEx risultatoPrimo;
        for (int i2 : vicini) {
            if ((primo >= 0 && i2 >= primo) || provatoDa[std::size_t(i2)] == i1 + 1)
                continue;
            provatoDa[std::size_t(i2)] = i1 + 1;
            QLineFEx risultato;
            if (s.fondibili(i1, i2, prova, risultato)) {
                primo = i2;
                risultatoPrimo = risultato;
            }
        }
        if (primo >= 0) {
            s.fondi(i1, primo, risultatoPrimo);
            candidati.fusi(i1, primo, int(s.linee.size()) - 1);
        }
    }
    return true;
}

} // namespace

bool compattaLinee(QList<QLineFEx>& linee, QList<bool>& cancellate, const ParametriCompattazione& parametri,
                   const ControlliCompattazione& controlli, ScansioneCompattazione scansione)
{
    cancellate = QList<bool>(linee.size(), false);
    if (linee.size() < 2)
        return true;
    Stato s{linee, cancellate, controlli};
    const auto avanza = [&controlli] {
        if (controlli.avanza)
            controlli.avanza();
    };
    avanza();

    if (parametri.anchePunti) {
        const int iniziali = linee.size();
        Avanzamento avanzamento(controlli.avanza);
        for (int i = 0; i < iniziali; ++i) {
            if (s.interrotta())
                return false;
            avanzamento.passo(i, iniziali);
            if (linee.at(i).length() < kLunghezzaPunto)
                cancellate[i] = true;
        }
    }
    avanza();

    const bool perCoppie = scansione == ScansioneCompattazione::Coppie;
    if (parametri.ancheSovrapposti) {
        const Prova sovrapposte = [](const QLineFEx& a, const QLineFEx& b, QLineFEx& r) {
            return utility::unionLines(a, b, r, kMargineSovrapposte);
        };
        CandidatiSovrapposti candidati(latoSovrapposte(linee), int(linee.size()));
        if (!(perCoppie ? fasePerCoppie(s, sovrapposte, true) : faseIndicizzata(s, sovrapposte, candidati)))
            return false;
    }

    if (controlli.traFasi)
        controlli.traFasi();

    if (parametri.ricongiungi) {
        const qreal angolo = parametri.angCoass;
        const qreal distanza = parametri.precCm;
        const Prova contigue = [angolo, distanza](const QLineFEx& a, const QLineFEx& b, QLineFEx& r) {
            return utility::unionAdjoiningLines(a, b, r, angolo, distanza);
        };
        CandidatiContigui candidati(distanza, int(linee.size()));
        if (!(perCoppie ? fasePerCoppie(s, contigue, false) : faseIndicizzata(s, contigue, candidati)))
            return false;
    }
    avanza();
    return true;
}

} // namespace compattazione
