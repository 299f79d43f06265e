#include "commands/servizicomandi.h"

#include "app/mainwindow.h"
#include "core/avvisounico.h"
#include "core/categorielog.h"

#include <QDebug>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QString>

#include <algorithm>

namespace serviziComandi {

MainWindow* finestraDellaScena(const QGraphicsScene* scena)
{
    return scena ? qobject_cast<MainWindow*>(scena->parent()) : nullptr;
}

bool avvisaSeNonDisponibile(const QGraphicsItem* item, const char* passo, std::initializer_list<int> tipi)
{
    if (!item || std::find(tipi.begin(), tipi.end(), item->type()) == tipi.end())
        return false;
    // Said once per step and kind: an undo/redo run repeats the same message otherwise.
    const QString chiave = QStringLiteral("%1/%2").arg(QLatin1String(passo)).arg(item->type());
    AVVISO_UNA_VOLTA(logComandi, chiave).noquote()
        << QStringLiteral("%1: the element of kind %2 is only shown or hidden; what depends on it (wall, frame, "
                          "3D model, panel) is not updated in this version")
               .arg(QLatin1String(passo))
               .arg(item->type());
    return true;
}

void avvisaNonDisponibile(const char* passo, const char* cosa)
{
    const QString chiave = QStringLiteral("%1/%2").arg(QLatin1String(passo), QLatin1String(cosa));
    AVVISO_UNA_VOLTA(logComandi, chiave).noquote()
        << QStringLiteral("%1: %2 is not available in this version").arg(QLatin1String(passo), QLatin1String(cosa));
}

}
