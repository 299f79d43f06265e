// The parallel shift of the selection and its growth or shrinkage.
#include "editing/sub1_unit.h"

#include "app/mainwindow.h"
#include "commands/addcommand.h"
#include "commands/deletecommand.h"
#include "commands/espandiriduci.h"
#include "commands/macroannullabile.h"
#include "core/ctipielementi.h"
#include "core/globaliunit.h"
#include "editing/spostamuri.h"
#include "elements/ctipomurrec.h"
#include "scene/scene.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QUndoStack>

namespace {

// Shifts elements parallel to themselves, or grows and shrinks them, in the window of the first
// non-null element of the list. The recorded shift swaps each ordinary element for a reshaped copy
// through a delete and an add command, while walls are gathered and moved together afterwards.
// With undo suspended or no stack, the elements themselves are shifted. Growth is left to a single
// command.
MainWindow* finestraDelPrimo(const QList<CTipiElementi*>& lista)
{
    for (CTipiElementi* elemento : lista) {
        if (elemento)
            return elemento->myDocument();
    }
    return nullptr;
}

// The shifted copy of one element, with its grips and labels, not yet on the stack.
CTipiElementi* copiaParallela(CTipiElementi* elemento, qreal offset, bool lungo)
{
    CTipiElementi* copia = elemento->newclone();
    QGraphicsItem* item = copia ? copia->graphicsItem() : nullptr;
    if (!item)
        return nullptr;
    // Geometry notifications stay off while the copy is reshaped, so that it does not react to
    // intermediate positions; the saved flags come back before grips and labels are added.
    const QGraphicsItem::GraphicsItemFlags flags = item->flags();
    item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    copia->elaboraParallelo(offset, lungo);
    item->setFlags(flags);
    copia->addHandles();
    copia->addLabels();
    return copia;
}

} // namespace

void elaBoraParalleloSelezioneCm(QList<CTipiElementi*> listItem, const qreal offset, bool ruotaTraslazParallela)
{
    if (listItem.isEmpty())
        return;
    MainWindow* win = finestraDelPrimo(listItem);
    if (!win || !win->undoStack || win->sospendiUndoRedo()) {
        for (CTipiElementi* elemento : std::as_const(listItem)) {
            if (elemento)
                elemento->elaboraParallelo(offset, ruotaTraslazParallela);
        }
        return;
    }
    Scene* scena = win->getScene();
    QUndoStack* pila = win->undoStack;
    // Lives to the end of the function, so the wall moves further down land in the same undo entry
    // as the copies.
    const MacroAnnullabile macro(pila, QCoreApplication::translate("sub1_unit", "Duplicazione parallelo"));
    QList<CTipiElementi*> daSpostare;
    for (CTipiElementi* elemento : std::as_const(listItem)) {
        if (elemento && !elemento->bloccato())
            daSpostare.append(elemento);
    }
    QList<CTipiElementi*> copie;
    QList<CTipoMurRec*> muri;
    for (CTipiElementi* elemento : std::as_const(daSpostare)) {
        QGraphicsItem* item = elemento->graphicsItem();
        if (!item || !item->parentItem())
            continue;
        // Walls get no copy here: they wait in their own list and move themselves in one go, once
        // the copies are in place.
        if (elemento->type() == tipoItem(TYPE_WALL)) {
            if (auto* muro = dynamic_cast<CTipoMurRec*>(elemento))
                muri.append(muro);
            continue;
        }
        // The copy is made before the deletion is pushed, so an element that yields none stays
        // where it is.
        CTipiElementi* copia = copiaParallela(elemento, offset, ruotaTraslazParallela);
        if (!copia)
            continue;
        pila->push(new DeleteCommand(item));
        QGraphicsItem* itemCopia = copia->graphicsItem();
        pila->push(new AddCommand(itemCopia, scena, itemCopia->parentItem(), true));
        copie.append(copia);
    }
    for (CTipiElementi* copia : std::as_const(copie)) {
        copia->setSelectableMovable();
        copia->selectItem();
        // An opening hangs from its wall, so replacing it also calls for a 3D update of that
        // parent.
        if (copia->type() == tipoItem(TYPE_OPENING)) {
            if (auto* muro = dynamic_cast<CTipiElementi*>(copia->graphicsItem()->parentItem()))
                muro->update3D();
        }
    }
    if (!muri.isEmpty()) {
        spostaMuriERiunisci(win, muri, [offset, ruotaTraslazParallela](CTipoMurRec* muro) {
            muro->elaboraParallelo(offset, ruotaTraslazParallela);
        });
    }
    // Read last, since the pushes and the wall moves above can change what is selected.
    win->m_statoSelezione = win->verificaSelezione(false);
    win->m_list_currentSelection = scena->listSelectedItem(true, false);
}

void espandiRiduciSelezioneCm(QList<CTipiElementi*> listItem, const QPointF valesprid)
{
    if (listItem.isEmpty())
        return;
    MainWindow* win = finestraDelPrimo(listItem);
    auto* comando = new EspandiRiduci(listItem, valesprid);
    // Pushing hands the command over to the stack, which runs redo() at once; without a stack it
    // is run and deleted here.
    if (win && win->undoStack) {
        win->undoStack->push(comando);
        return;
    }
    comando->redo();
    delete comando;
}
