#include "scene/azionifinestra.h"

#include "core/globaliunit.h"

#include <QAction>
#include <QObject>

namespace azioniFinestra {

QAction* azione(const QObject* finestra, const QString& nome)
{
    return finestra ? finestra->findChild<QAction*>(nome) : nullptr;
}

}
