// Returning groups of settings to the program's defaults: every reader falls back to the
// program's copy or to its built-in values when the user's file is missing, so a reset
// deletes the group's files from the user's settings folder. What the running program
// holds in memory stays until the next start.
#ifndef RESETPREFERENZE_H
#define RESETPREFERENZE_H

#include <QString>

#include "core/globaliunit.h"

namespace resetPreferenze {

struct Gruppi {
    bool ambienteOperativo = false;
    bool materiali = false;
    bool riempimenti = false;
    bool moduli = false;
};

// Deletes the files of the chosen groups from `cartella` (the user's settings folder);
// `lingua` is the language subfolder, ending with "/". A file that the user should not
// lose silently and that cannot be removed is reported with the system's reason, and
// the next file is still tried.
void elimina(const Gruppi& gruppi, const QString& cartella, const QString& lingua);

}

#endif // RESETPREFERENZE_H
