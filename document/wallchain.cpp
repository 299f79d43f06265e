/*
 * Grows a run of wall from a seed record, stepping in turn onto an opening and a wall piece in
 * line with it, first from the p1 end and then from the p2 end. The constructor hashes the records
 * by the cells of their ends; at each step vicini turns the current end into a short list of
 * unused indexes and candidato applies the exact test. The hashes hold list positions, so neither
 * list may be reordered or shortened while the chain lives.
 */
#include "document/wallchain.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// Cells beyond this index would overflow the key; such coordinates are far outside any
// drawing and share the border cells.
constexpr qint64 kCellaMassima = (qint64(1) << 30);

} // namespace

WallChain::WallChain(QList<WallRecord>& walls, QList<OpeningRecord>& openings) : m_walls(walls), m_openings(openings)
{
    for (int i = 0; i < m_walls.size(); ++i)
        indicizza(m_indiceMuri, m_walls.at(i).axis, i);
    for (int j = 0; j < m_openings.size(); ++j)
        indicizza(m_indiceAperture, m_openings.at(j).axis, j);
}

qint64 WallChain::cella(double v)
{
    // Cells are 10 wide, and floor keeps those around zero equally wide: 23 falls in cell 2, -3 in
    // cell -1.
    const double c = std::floor(v / (2 * kFinestra));
    // Written negated so that a NaN also ends here instead of reaching the integer conversion.
    if (!(c > -double(kCellaMassima)))
        return -kCellaMassima;
    if (!(c < double(kCellaMassima)))
        return kCellaMassima;
    return qint64(c);
}

quint64 WallChain::chiaveCella(qint64 cx, qint64 cy)
{
    // The offset moves both indexes into 0 to 2^31, so each fits its 32-bit half and different
    // cells never share a key.
    return (quint64(cx + kCellaMassima) << 32) | quint64(cy + kCellaMassima);
}

void WallChain::indicizza(IndiceEstremi& indice, const QLineF& pezzo, int i)
{
    const QPointF estremi[2] = {pezzo.p1(), pezzo.p2()};
    quint64 prima = 0;
    for (int k = 0; k < 2; ++k) {
        const QPointF& p = estremi[k];
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            return;
        const quint64 chiave = chiaveCella(cella(p.x()), cella(p.y()));
        // A short piece with both ends in one cell is listed once, so it takes one place of the
        // cell's quota.
        if (k == 1 && chiave == prima)
            break;
        indice[chiave].indici.append(i);
        prima = chiave;
    }
}

template <typename Record>
QVector<int> WallChain::vicini(IndiceEstremi& indice, const QList<Record>& record, QPointF estremo)
{
    QVector<int> trovati;
    // The search square can straddle cells: x = 23 gives 18 to 28, hence cells 1 and 2.
    const qint64 x0 = cella(estremo.x() - kFinestra), x1 = cella(estremo.x() + kFinestra);
    const qint64 y0 = cella(estremo.y() - kFinestra), y1 = cella(estremo.y() + kFinestra);
    for (qint64 cx = x0; cx <= x1; ++cx) {
        for (qint64 cy = y0; cy <= y1; ++cy) {
            const auto it = indice.find(chiaveCella(cx, cy));
            if (it == indice.end())
                continue;
            Cella& c = *it;
            // The advance is kept between calls, which holds only as long as no `used` mark is
            // cleared during the chain's life.
            while (c.inizio < c.indici.size() && record.at(c.indici.at(c.inizio)).used)
                ++c.inizio;
            const int fine = int(qMin<qsizetype>(c.indici.size(), c.inizio + kMassimoPerCella));
            for (int k = c.inizio; k < fine; ++k) {
                if (!record.at(c.indici.at(k)).used)
                    trovati.append(c.indici.at(k));
            }
        }
    }
    // Cells are visited by position, and a piece with ends in two of them is found twice.
    std::sort(trovati.begin(), trovati.end());
    trovati.erase(std::unique(trovati.begin(), trovati.end()), trovati.end());
    return trovati;
}

double WallChain::distanzaDallaLinea(QPointF p) const
{
    // Measured from the endless line through the axis as grown so far, so points beyond its ends
    // can be in line: with an axis from (0,0) to (100,0), the point (150,0.005) is 0.005 away.
    const QPointF d = axis.p2() - axis.p1();
    const double lunghezza = std::hypot(d.x(), d.y());
    const QPointF v = p - axis.p1();
    if (lunghezza == 0)
        return std::hypot(v.x(), v.y());
    return std::abs(d.x() * v.y() - d.y() * v.x()) / lunghezza;
}

bool WallChain::candidato(const QLineF& pezzo, QPointF estremo, QPointF& lontano) const
{
    const QPointF a1 = pezzo.p1(), a2 = pezzo.p2();
    // A piece stored right to left is found as well as one stored left to right.
    if (!(std::min(a1.x(), a2.x()) < estremo.x() + kFinestra && std::max(a1.x(), a2.x()) > estremo.x() - kFinestra))
        return false;
    if (!(estremo.y() + kFinestra >= std::min(a1.y(), a2.y()) && std::max(a1.y(), a2.y()) >= estremo.y() - kFinestra))
        return false;
    if (!(distanzaDallaLinea(a1) < kTolleranza && distanzaDallaLinea(a2) < kTolleranza))
        return false;
    const QPointF v1 = a1 - estremo, v2 = a2 - estremo;
    // With the chain ending at x = 100, a piece from 180 to 100 moves the end to 180.
    lontano = std::hypot(v2.x(), v2.y()) > std::hypot(v1.x(), v1.y()) ? a2 : a1;
    return true;
}

bool WallChain::estendiLato(int lato, int seme)
{
    QPointF estremo = lato == 1 ? m_walls.at(seme).axis.p1() : m_walls.at(seme).axis.p2();
    int muroCorrente = seme;
    bool dopoApertura = false;
    for (;;) {
        // Wall pieces and openings alternate: after a wall piece only an opening may
        // follow, after an opening only a wall piece. Only a joined piece moves the end.
        bool trovato = false;
        QPointF lontano;
        if (dopoApertura) {
            for (int i : vicini(m_indiceMuri, m_walls, estremo)) {
                WallRecord& muro = m_walls[i];
                if (i == muroCorrente || muro.used || !candidato(muro.axis, estremo, lontano))
                    continue;
                muro.used = true;
                muroCorrente = i;
                dopoApertura = false;
                trovato = true;
                break;
            }
        } else {
            for (int j : vicini(m_indiceAperture, m_openings, estremo)) {
                OpeningRecord& apertura = m_openings[j];
                if (apertura.used || !candidato(apertura.axis, estremo, lontano))
                    continue;
                apertura.used = true;
                dopoApertura = true;
                trovato = true;
                break;
            }
        }
        if (!trovato)
            break;
        estremo = lontano;
        if (lato == 1)
            axis.setP1(estremo);
        else
            axis.setP2(estremo);
    }
    // After a trailing opening this is still the last wall piece joined, although the axis already
    // reaches the opening's far end.
    if (lato == 1)
        side1Record = muroCorrente + 1;
    else
        side2Record = muroCorrente + 1;
    return !dopoApertura;
}

bool WallChain::chainFrom(int n)
{
    const int seme = n - 1;
    if (seme < 0 || seme >= m_walls.size())
        return false;
    axis = m_walls.at(seme).axis;
    side1Record = side2Record = n;
    // The seed is taken before the sides grow, so neither side can join it again.
    m_walls[seme].used = true;
    // Both calls stand apart from the `&&`, which would otherwise skip side 2 whenever side 1
    // ended on an opening.
    const bool lato1 = estendiLato(1, seme);
    const bool lato2 = estendiLato(2, seme);
    return lato1 && lato2;
}
