// The animated prompt that greets a start without a document.
#ifndef PROMPTAVVIO_H
#define PROMPTAVVIO_H

#include "Dialog/dialogprompt.h"
#include "core/globaliunit.h"

class QWidget;

namespace promptAvvio {

// Whether the prompt plays: only for a start with no argument at all (`argc` 1; a
// document or a second instance's "new" has more) and no update waiting to install.
bool daMostrare(int argc, bool aggiornamentoInAttesa);

// Shows the prompt over `finestra`, frameless, when it is due and its animation loaded;
// it then deletes itself when it closes. Null when nothing is shown: no prompt stays
// behind to block the window.
DialogPrompt* mostra(QWidget* finestra, int argc, bool aggiornamentoInAttesa,
                     const QString& animazione = DialogPrompt::kAnimazione);

}

#endif // PROMPTAVVIO_H
