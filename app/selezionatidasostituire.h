// The elements a length or angle edit of the properties panel replaces: the selected
// ones of one kind that stand on a floor (or in a group) and are not deleted.
#ifndef SELEZIONATIDASOSTITUIRE_H
#define SELEZIONATIDASOSTITUIRE_H

#include "scene/scene.h"

#include <QGraphicsItem>
#include <QList>

template <class T>
QList<T*> selezionatiDaSostituire(Scene* scena, int tipo)
{
    QList<T*> elementi;
    if (!scena)
        return elementi;
    const QList<QGraphicsItem*> selezionati = scena->selectedItems();
    for (QGraphicsItem* item : selezionati) {
        if (item->type() != tipo || !item->parentItem())
            continue;
        if (auto* elemento = dynamic_cast<T*>(item); elemento && !elemento->deleted())
            elementi << elemento;
    }
    return elementi;
}

#endif // SELEZIONATIDASOSTITUIRE_H
