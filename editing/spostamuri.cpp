/*
 * Walls are moved in two passes over the same list. In the first, the callback moves each wall
 * while a hidden copy stays at its old place; in the second, the moved walls are merged into the
 * floor, once the copies have been cancelled and freed. One MoveCommand for the whole list is
 * pushed before anything moves.
 */
#include "editing/spostamuri.h"

#include "app/mainwindow.h"
#include "commands/movecommand.h"
#include "core/ctipielementi.h"
#include "elements/ctipomurrec.h"
#include "scene/scene.h"

#include <QScopedValueRollback>
#include <QUndoStack>

void spostaMuriERiunisci(MainWindow* win, const QList<CTipoMurRec*>& muri,
                         const std::function<void(CTipoMurRec*)>& sposta)
{
    Scene* scena = win->getScene();
    QList<CTipiElementi*> daRegistrare(muri.cbegin(), muri.cend());
    win->undoStack->push(new MoveCommand(scena, daRegistrare, nullptr, false));
    QList<CTipoMurRec*> vecchiPosti;
    for (CTipoMurRec* muro : muri) {
        if (muro->deleted())
            continue;
        // Copied before `sposta` runs, so the copy keeps the old position for CancellaMuro below.
        auto* vecchio = new CTipoMurRec(muro, muro->parentItem());
        sposta(muro);
        vecchio->setDeleted(true);
        vecchio->hide();
        vecchio->removeFrom3D();
        vecchiPosti.append(vecchio);
    }
    for (CTipoMurRec* vecchio : std::as_const(vecchiPosti)) {
        vecchio->setItemChangeSelection(false);
        vecchio->CancellaMuro();
        vecchio->setItemChangeSelection(true);
        if (vecchio->scene())
            vecchio->scene()->removeItem(vecchio);
        delete vecchio;
    }
    // Holds just for the merging pass; the rollback restores the earlier value on leaving the
    // function.
    QScopedValueRollback<bool> ultimo(win->gPOG.selUltimoElem, true);
    for (CTipoMurRec* muro : muri) {
        if (muro->deleted() || !muro->isVisible())
            continue;
        muro->setItemChangeSelection(false);
        muro->aggiornaPos();
        muro->recalculateOpeningPos();
        CTipoMurRec::fondiMuroNelPiano(muro);
        muro->setItemChangeSelection(true);
    }
}
