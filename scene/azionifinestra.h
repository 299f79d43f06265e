// The main window's form actions that the plan reaches by their object names
// ("actionCancella", "actionStrumento_misura", ...). An action the window does not
// have yet is simply not there: callers skip it.
#ifndef AZIONIFINESTRA_H
#define AZIONIFINESTRA_H

#include "core/globaliunit.h"

#include <QString>

class QAction;
class QObject;

namespace azioniFinestra {

// The action named `nome` among the window's children; null when there is none.
QAction* azione(const QObject* finestra, const QString& nome);

}

#endif // AZIONIFINESTRA_H
