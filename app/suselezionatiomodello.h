// The settings of the properties panel that take no undo entry apply to every selected
// element of one kind, or to that kind's default element when none of it is selected.
// The elements changed are repainted, and the document is marked modified: with no undo
// entry nothing else would ask to save it.
#ifndef SUSELEZIONATIOMODELLO_H
#define SUSELEZIONATIOMODELLO_H

#include "app/mainwindow.h"
#include "scene/scene.h"

#include <QGraphicsItem>

// `accetta` gives the element an item stands for, or null for items of other kinds.
template <class T, class Accetta, class Imposta>
void suSelezionatiOModello(Scene* scena, T* modello, Accetta accetta, Imposta imposta)
{
    bool qualcuno = false;
    if (scena) {
        const QList<QGraphicsItem*> selezionati = scena->selectedItems();
        for (QGraphicsItem* item : selezionati) {
            if (T* elemento = accetta(item)) {
                imposta(elemento);
                item->update();
                qualcuno = true;
            }
        }
    }
    if (!qualcuno && modello)
        imposta(modello);
    if (MainWindow* win = scena ? scena->mainWin() : nullptr; win && (qualcuno || modello))
        win->setWindowModified(true);
}

template <class T, class Imposta>
void suSelezionatiOModello(Scene* scena, T* modello, Imposta imposta)
{
    suSelezionatiOModello<T>(
        scena, modello, [](QGraphicsItem* item) { return dynamic_cast<T*>(item); }, imposta);
}

#endif // SUSELEZIONATIOMODELLO_H
