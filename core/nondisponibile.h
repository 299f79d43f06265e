// The one way of telling the user that something they chose is not available yet in
// this version: a command says it in a box, a drawing tool on the status bar, and both
// leave a line in the log. Nothing else happens, so nothing of the drawing is touched.
#ifndef NONDISPONIBILE_H
#define NONDISPONIBILE_H

#include "core/globaliunit.h"

#include <QString>

class QAction;
class QWidget;

namespace nonDisponibile {

// How long the status bar keeps a tool's notice.
constexpr int kDurataAvvisoStrumentoMs = 6000;

// The text the user reads, naming the command or tool as the interface shows it.
QString messaggio(const QString& nome);

// A command (menu entry, toolbar or palette button): a box through the prompter, which
// the user closes.
void comando(const QString& nome);

// A command whose action is checkable: the action takes back the check the trigger gave
// it, since nothing was switched, then the box says why.
void comando(QAction* azione);

// A drawing tool: the status bar of the window holding `dove` shows the notice for a
// few seconds, so the user can go on choosing.
void strumento(QWidget* dove, const QString& nome);

// How the user knows `azione`: its text in a menu (after the submenu's title), its
// tooltip on a bar.
QString nomeAzione(const QAction* azione);

// An action's or button's text as a name: without mnemonic marks, the trailing dots of
// an entry that opens a dialog and extra blanks.
QString nomeDaTesto(const QString& testo);

}

#endif // NONDISPONIBILE_H
