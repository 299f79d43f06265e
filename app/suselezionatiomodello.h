// The settings of the properties panel that take no undo entry apply to every selected
// element of one kind, or to that kind's default element when none of it is selected.
#ifndef SUSELEZIONATIOMODELLO_H
#define SUSELEZIONATIOMODELLO_H

#include "scene/scene.h"

#include <QGraphicsItem>

template <class T, class Imposta>
void suSelezionatiOModello(Scene* scena, T* modello, Imposta imposta)
{
    bool qualcuno = false;
    if (scena) {
        const QList<QGraphicsItem*> selezionati = scena->selectedItems();
        for (QGraphicsItem* item : selezionati) {
            if (auto* elemento = dynamic_cast<T*>(item)) {
                imposta(elemento);
                qualcuno = true;
            }
        }
    }
    if (!qualcuno && modello)
        imposta(modello);
}

#endif // SUSELEZIONATIOMODELLO_H
