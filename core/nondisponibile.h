// The one way of telling the user that a command they chose is not available yet in this
// version: it says so in a box and leaves a line in the log. Nothing else happens, so
// nothing of the drawing is touched.
#ifndef NONDISPONIBILE_H
#define NONDISPONIBILE_H

#include "core/globaliunit.h"

#include <QString>

class QAction;

namespace nonDisponibile {

// The text the user reads, naming the command as the interface shows it.
QString messaggio(const QString& nome);

// A command (menu entry, toolbar or palette button): a box through the prompter, which
// the user closes.
void comando(const QString& nome);

// A command whose action is checkable: the action takes back the check the trigger gave
// it, since nothing was switched, then the box says why.
void comando(QAction* azione);

// How the user knows `azione`: its text in a menu (after the submenu's title), its
// tooltip on a bar.
QString nomeAzione(const QAction* azione);

// An action's or button's text as a name: without mnemonic marks, the trailing dots of
// an entry that opens a dialog and extra blanks.
QString nomeDaTesto(const QString& testo);

}

#endif // NONDISPONIBILE_H
