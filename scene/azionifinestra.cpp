#include "scene/azionifinestra.h"

#include "core/globaliunit.h"

#include <QAction>
#include <QObject>

namespace azioniFinestra {

QAction* azione(const QObject* finestra, const QString& nome)
{
    if (!finestra)
        return nullptr;
    // The form makes its actions children of the window itself: asked first among those,
    // the lookup spares a walk through every widget of the window at each change of tool.
    if (auto* propria = finestra->findChild<QAction*>(nome, Qt::FindDirectChildrenOnly))
        return propria;
    return finestra->findChild<QAction*>(nome);
}

}
