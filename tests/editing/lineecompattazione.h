// Drawings for the compaction: straight lines cut into pieces that overlap, touch or
// stop 0.5 cm short of the next, at every slope, among scattered segments; the same
// seed gives the same drawing.
#ifndef LINEECOMPATTAZIONE_H
#define LINEECOMPATTAZIONE_H

#include "scene/qlinefex.h"

#include <QLineF>
#include <QList>
#include <QRandomGenerator>
#include <QtMath>

struct DisegnoCompattazione
{
    QList<QLineF> segmenti;
    // The whole line each group of pieces lies on, from its first end to its last.
    QList<QLineF> rette;
};

constexpr qreal kPezzoCompattazione = 100;   // cm
constexpr qreal kAreaCompattazione = 10000;  // cm, side of the square drawn in

inline DisegnoCompattazione disegnoCompattazione(int rette, int pezzi, int sparsi, quint32 seme)
{
    QRandomGenerator caso(seme);
    DisegnoCompattazione d;
    auto reale = [&caso](qreal da, qreal a) { return da + caso.generateDouble() * (a - da); };
    for (int r = 0; r < rette; ++r) {
        const qreal angolo = qDegreesToRadians(r % 4 == 0 ? 0.0 : reale(0, 180));
        const QPointF direzione(std::cos(angolo), std::sin(angolo));
        const QPointF origine(reale(0, kAreaCompattazione), reale(0, kAreaCompattazione));
        auto punto = [&](qreal t) { return origine + direzione * t; };
        for (int k = 0; k < pezzi; ++k) {
            // Overlapping the previous piece, stopping short of it, or touching it.
            const qreal inizio = k == 0 ? 0 : k * kPezzoCompattazione + (k % 3 == 0 ? -3.0 : k % 3 == 1 ? 0.5 : 0.0);
            const qreal fine = (k + 1) * kPezzoCompattazione;
            // Some pieces are drawn backwards.
            d.segmenti.append(k % 4 == 2 ? QLineF(punto(fine), punto(inizio)) : QLineF(punto(inizio), punto(fine)));
        }
        d.rette.append(QLineF(punto(0), punto(pezzi * kPezzoCompattazione)));
    }
    for (int s = 0; s < sparsi; ++s) {
        const QPointF a(reale(0, kAreaCompattazione), reale(0, kAreaCompattazione));
        const qreal angolo = reale(0, 2 * M_PI);
        const qreal lunghezza = reale(5, 200);
        d.segmenti.append(QLineF(a, a + QPointF(std::cos(angolo), std::sin(angolo)) * lunghezza));
    }
    // Pieces of one line apart in the list, as an import leaves them.
    for (int i = d.segmenti.size() - 1; i > 0; --i)
        d.segmenti.swapItemsAt(i, int(caso.bounded(i + 1)));
    return d;
}

inline QList<QLineFEx> recordCompattazione(const QList<QLineF>& segmenti)
{
    QList<QLineFEx> linee;
    linee.reserve(segmenti.size());
    for (const QLineF& s : segmenti)
        linee.append(QLineFEx(s, nullptr));
    return linee;
}

#endif // LINEECOMPATTAZIONE_H
