/*
 * Reduces a long list of rectangles to strips that still cover them. copri returns a short list
 * normalised, one for one; a longer one goes to coperturaGriglia, which finds the common bounds,
 * marks the grid cells each finite area meets and turns the strips from rettangoliDiCelle back
 * into coordinates. The last gridded list and its result are kept per thread for the next call.
 */
#include "scene/coperturaregioni.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <utility>

namespace coperturaRegioni {

// Sweeps the rows downwards: aperti holds the rectangles that reach the previous row, ancora those
// that reach this one. A run with exactly the same first and last column lengthens an open
// rectangle; whatever stays in aperti is finished. With columns 0 to 1 marked in rows 0 and 1, row
// 0 opens (0,0)-(1,0) and row 1 stretches it to (0,0)-(1,1).
std::vector<QRect> rettangoliDiCelle(int lato, const std::function<bool(int riga, int colonna)>& segnata)
{
    std::vector<QRect> rettangoli;
    std::vector<QRect> aperti;
    // The extra pass at r == lato reads no cell: it closes the rectangles that touch the last row.
    for (int r = 0; r <= lato; ++r) {
        std::vector<QRect> ancora;
        for (int c = 0; r < lato && c < lato;) {
            if (!segnata(r, c)) {
                ++c;
                continue;
            }
            int fine = c;
            while (fine + 1 < lato && segnata(r, fine + 1))
                ++fine;
            const auto gia = std::find_if(aperti.begin(), aperti.end(),
                                          [&](const QRect& a) { return a.left() == c && a.right() == fine; });
            if (gia != aperti.end()) {
                ancora.push_back(gia->adjusted(0, 0, 0, 1));
                aperti.erase(gia);
            } else {
                ancora.emplace_back(QPoint(c, r), QPoint(fine, r));
            }
            c = fine + 1;
        }
        rettangoli.insert(rettangoli.end(), aperti.begin(), aperti.end());
        aperti = std::move(ancora);
    }
    return rettangoli;
}

bool finito(const QRectF& r)
{
    return std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.right()) && std::isfinite(r.bottom());
}

namespace {

// The cell of `coordinata` along one side of the grid, within it.
int cella(qreal coordinata, qreal origine, qreal passo)
{
    if (passo <= 0)
        return 0;
    // The far bound falls one past the end: with origin 0 and step 10, coordinate 640 gives 64,
    // brought back to 63.
    return std::clamp(int(std::floor((coordinata - origine) / passo)), 0, kCelleLato - 1);
}

std::vector<QRectF> coperturaGriglia(const QList<QRectF>& regioni);

} // namespace

std::vector<QRectF> copri(const QList<QRectF>& regioni)
{
    std::vector<QRectF> copertura;
    if (regioni.size() <= kRegioniUnaAUna) {
        for (const QRectF& r : regioni)
            copertura.push_back(r.normalized());
        return copertura;
    }
    // One report goes to every floor and to every view: it is gathered once. The report
    // kept here holds its data, which then can be neither freed nor changed in place.
    thread_local QList<QRectF> ultimoRapporto;
    thread_local std::vector<QRectF> ultimaCopertura;
    // The same buffer and length mean the same areas, so no element is compared; an equal list in
    // another buffer is gathered afresh.
    if (regioni.constData() == ultimoRapporto.constData() && regioni.size() == ultimoRapporto.size())
        return ultimaCopertura;
    copertura = coperturaGriglia(regioni);
    ultimoRapporto = regioni;
    ultimaCopertura = copertura;
    return copertura;
}

namespace {

std::vector<QRectF> coperturaGriglia(const QList<QRectF>& regioni)
{
    std::vector<QRectF> copertura;
    bool unaFinita = false;
    qreal sinistra = 0, sopra = 0, destra = 0, sotto = 0;
    for (const QRectF& r : regioni) {
        const QRectF n = r.normalized();
        if (!finito(n)) {
            // An infinite or NaN area would spoil the bounds and the step, so it goes straight to
            // the result.
            copertura.push_back(n);
            continue;
        }
        if (!unaFinita) {
            sinistra = n.left(), sopra = n.top(), destra = n.right(), sotto = n.bottom();
            unaFinita = true;
            continue;
        }
        sinistra = std::min(sinistra, n.left());
        sopra = std::min(sopra, n.top());
        destra = std::max(destra, n.right());
        sotto = std::max(sotto, n.bottom());
    }
    if (!unaFinita)
        return copertura;
    const qreal passoX = (destra - sinistra) / kCelleLato;
    const qreal passoY = (sotto - sopra) / kCelleLato;
    std::bitset<kCelleLato * kCelleLato> toccate;
    for (const QRectF& r : regioni) {
        const QRectF n = r.normalized();
        if (!finito(n))
            continue;
        // Both end cells count, so even an area of no width marks one. With origin 0 and step 10,
        // an area from 25 to 40 marks columns 2 to 4.
        const int c0 = cella(n.left(), sinistra, passoX), c1 = cella(n.right(), sinistra, passoX);
        const int r0 = cella(n.top(), sopra, passoY), r1 = cella(n.bottom(), sopra, passoY);
        for (int riga = r0; riga <= r1; ++riga)
            for (int c = c0; c <= c1; ++c)
                toccate.set(std::size_t(riga * kCelleLato + c));
    }
    // A cell's edges as computed may round inside an area's edge: each strip is widened by
    // a trifle of a cell, which only ever adds to what is covered.
    const qreal margineX = passoX * 1e-6 + std::abs(sinistra) * 1e-12;
    // The second term still counts where the step is zero or tiny beside the coordinates.
    const qreal margineY = passoY * 1e-6 + std::abs(sopra) * 1e-12;
    auto bordo = [](qreal origine, qreal passo, int i, qreal fine) { return i >= kCelleLato ? fine : origine + passo * i; };
    const auto celle = rettangoliDiCelle(
        kCelleLato, [&](int riga, int colonna) { return toccate.test(std::size_t(riga * kCelleLato + colonna)); });
    // Cell rectangles include their last cell, hence the + 1: columns 2 to 4 at step 10 span 20 to
    // 50 before the margin.
    for (const QRect& c : celle)
        copertura.emplace_back(QPointF(bordo(sinistra, passoX, c.left(), destra) - margineX,
                                       bordo(sopra, passoY, c.top(), sotto) - margineY),
                               QPointF(bordo(sinistra, passoX, c.right() + 1, destra) + margineX,
                                       bordo(sopra, passoY, c.bottom() + 1, sotto) + margineY));
    return copertura;
}

} // namespace

} // namespace coperturaRegioni
