// The program's one source of the current local time, so that what depends on it
// (the names of backup copies, the clock check before old backups are deleted) can be
// driven by a test.
#ifndef OROLOGIO_H
#define OROLOGIO_H

#include "core/globaliunit.h"

#include <QDateTime>

#include <functional>

namespace orologio {

// The current local date and time, from the installed source or the system clock.
QDateTime adesso();

// Makes `sorgente` answer adesso() from now on; an empty function restores the
// system clock.
void imposta(std::function<QDateTime()> sorgente);

// Back to the system clock.
void ripristina();

}

#endif // OROLOGIO_H
