// The arithmetic of the drawing toolkit's progress meter: steps counted against a
// limit, and the progress bar moved only when the percentage has grown by more than
// kSogliaAggiornamento points since the last move, so that a long read repaints at
// most about 140 times. A step past the limit doubles the limit.
#ifndef MISURATOREAVANZAMENTO_H
#define MISURATOREAVANZAMENTO_H

#include "core/globaliunit.h"

#include <optional>

class MisuratoreAvanzamento
{
public:
    // Growth of the percentage, in tenths of a point, that the bar must exceed to move.
    static constexpr qint64 kSogliaAggiornamentoDecimi = 7;

    // Starts counting against `max` steps (100 per cent).
    void setLimit(qint32 max);
    // Counts one step. The percentage to show when the bar must move (computed against
    // the limit before any doubling of this step), else nothing. A limit of 0 or below
    // never moves the bar.
    std::optional<int> meterProgress();

    qint32 limite() const { return m_MeterLimit; }
    qint32 corrente() const { return m_MeterCurrent; }
    qint32 ultimoAggiornamento() const { return m_MeterOld; }

private:
    qint32 m_MeterLimit = 0;
    qint32 m_MeterCurrent = 0;
    qint32 m_MeterOld = 0;
};

#endif // MISURATOREAVANZAMENTO_H
