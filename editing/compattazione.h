// The decisions of the segment compaction, taken on line records alone: which records
// drop out, which fuse, and the records their fusions append. Nothing here touches a
// scene; EseguiCompattazioneSegmenti applies the outcome.
//
// The order of the fusions is that of a scan of every pair (i1, i2 > i1) over a list
// that grows with its results. A grid of cells finds, for each record, the later records
// that can pass a test at all, and visits them in index order: the pairs it skips are
// pairs the tests refuse, so the outcome is the pair scan's.
#ifndef COMPATTAZIONE_H
#define COMPATTAZIONE_H

#include "scene/qlinefex.h"

#include <QList>

#include <functional>

struct ParametriCompattazione
{
    bool anchePunti = false;       // phase 1: drop records shorter than kLunghezzaPunto
    bool ancheSovrapposti = false; // phase 2: fuse overlapping collinear records
    bool ricongiungi = false;      // phase 3: join nearly collinear records whose ends meet
    qreal precCm = 1;              // phase 3: ends closer than this meet
    qreal angCoass = 1;            // phase 3: lines closer than this angle (degrees) are collinear
};

struct ControlliCompattazione
{
    // Asked at each step where the user may stop; true stops the compaction.
    std::function<bool()> interrompi;
    // Whether the owners of two records may fuse (alike, same floor); null lets any pair.
    std::function<bool(const QLineFEx&, const QLineFEx&)> fondibili;
    // Called when a phase's percentage moves on, and at the start of each phase.
    std::function<void()> avanza;
    // Called once between phases 2 and 3.
    std::function<void()> traFasi;
};

enum class ScansioneCompattazione {
    Indicizzata, // through the grid (what the program runs)
    Coppie,      // every pair: the reference the grid must agree with
};

namespace compattazione {

constexpr qreal kLunghezzaPunto = 1e-6;  // cm: shorter records are points
constexpr qreal kMargineSovrapposte = 1; // cm: an end counts inside the other record past this

// Runs the phases over `linee`; `cancellate` receives one flag a record (true: dropped
// or fused away). Fusions append their results to `linee`, owned by the owner of the
// lower-index record and marked m_aggiunto. False when `interrompi` stopped it: the
// lists are then partial and must not be applied. Fewer than two records: nothing done.
bool compattaLinee(QList<QLineFEx>& linee, QList<bool>& cancellate, const ParametriCompattazione& parametri,
                   const ControlliCompattazione& controlli,
                   ScansioneCompattazione scansione = ScansioneCompattazione::Indicizzata);

} // namespace compattazione

#endif // COMPATTAZIONE_H
