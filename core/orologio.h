// The program's one source of the current local time, so that what depends on it
// (the names of backup copies, the clock check before old backups are deleted) can be
// driven by a test; and of a clock that only goes forward, for measuring intervals
// (the pace of the 3D camera's steps) whatever the user does to the system time.
#ifndef OROLOGIO_H
#define OROLOGIO_H

#include "core/globaliunit.h"

#include <QDateTime>

#include <functional>

namespace orologio {

// The current local date and time, from the installed source or the system clock.
QDateTime adesso();

// The same moment in milliseconds since the epoch. The system clock is read without the
// local time, whose time zone lookup every press and pointer move would pay.
qint64 millisecondiDallEpoca();

// Makes `sorgente` answer adesso() from now on; an empty function restores the
// system clock.
void imposta(std::function<QDateTime()> sorgente);

// Milliseconds from an arbitrary start, never going back: the installed source's, or
// the system's steady clock.
qint64 millisecondiMonotoni();

// Makes `sorgente` answer millisecondiMonotoni() from now on; an empty function
// restores the steady clock.
void impostaMonotono(std::function<qint64()> sorgente);

// Back to the system clocks (both).
void ripristina();

}

#endif // OROLOGIO_H
