#include "core/registroitem.h"

#include <QSet>

namespace registroItem {

namespace {
// Items live and die on the GUI thread only: no lock.
QSet<const QGraphicsItem*>& itemVivi()
{
    static QSet<const QGraphicsItem*> vivi;
    return vivi;
}
}

void registra(const QGraphicsItem* item)
{
    if (item)
        itemVivi().insert(item);
}

void rimuovi(const QGraphicsItem* item)
{
    itemVivi().remove(item);
}

bool vivo(const QGraphicsItem* item)
{
    return item && itemVivi().contains(item);
}

}
