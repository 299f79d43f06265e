/*
 * Joins two neighbouring rings of a sweep by intersecting their offset lines point by point.
 */
#include "generators/dialogsuperpipe.h"

#include "core/xgeometriaunit.h"

// The geometry helpers hold the one implementation, which the toolbox's sweeps call too.
bool DialogSuperPipe::TrovaIntersezione(const tPunto& a1, const tPunto& a2, const tPunto& b1, const tPunto& b2,
                                        tPunto& risultato)
{
    // The leading :: selects the global function; without it the member would call itself without
    // end.
    return ::TrovaIntersezione(a1, a2, b1, b2, risultato);
}

QVector<tPunto> DialogSuperPipe::mitraAnelli(const QVector<tPunto>& q1, const QVector<tPunto>& p1,
                                             const QVector<tPunto>& p2, const QVector<tPunto>& q2,
                                             const QVector<tPunto>& ripiego)
{
    // Sets the point count, so the other four rings need at least as many.
    QVector<tPunto> anello = ripiego;
    for (int v = 0; v < anello.size(); ++v) {
        tPunto punto;
        if (TrovaIntersezione(q1.at(v), p1.at(v), p2.at(v), q2.at(v), punto))
            anello[v] = punto;
    }
    return anello;
}
