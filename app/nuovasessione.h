// Starting another program detached: another instance of this one, for a new drawing or
// for a document that should not replace the one in use, or Updater. The start goes
// through one replaceable point so that a test can see what would be started without
// starting anything.
#ifndef NUOVASESSIONE_H
#define NUOVASESSIONE_H

#include "core/globaliunit.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace nuovaSessione {

// Second argument of every new instance: it tells the program it was started by another.
inline constexpr char kArgomentoNuova[] = "new";

using Lanciatore = std::function<bool(const QString& programma, const QStringList& argomenti)>;

// Starts `programma` detached with `argomenti` through the installed launcher, else
// directly (never through a shell); false when it could not be started.
bool lancia(const QString& programma, const QStringList& argomenti);

// Makes `lanciatore` start programs from now on; an empty function restores the real start.
void imposta(Lanciatore lanciatore);
void ripristina();

}

#endif // NUOVASESSIONE_H
