/*
 * Gives property commands one way to reach the window, its scene, the selection and the undo
 * history. A null window or scene yields a null or empty result, or no action.
 */
#include "commands/cambioproprieta.h"

#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "scene/scene.h"

#include <QUndoStack>
#include <QtDebug>

namespace cambioproprieta {

Scene* scenaDi(MainWindow* win, const char* comando)
{
    Scene* scena = win ? win->getScene() : nullptr;
    if (!scena)
        qCWarning(logComandi) << comando << ": the window has no plan to change";
    return scena;
}

void richiedi3D(MainWindow* win)
{
    if (win)
        win->daAggiornare3D = true;
}

void segnaModificato(MainWindow* win)
{
    if (win)
        win->setWindowModified(true);
}

MainWindow* finestra(Scene* scena)
{
    return scena ? scena->mainWin() : nullptr;
}

QList<QGraphicsItem*> selezione(Scene* scena)
{
    return scena ? scena->selectedItems() : QList<QGraphicsItem*>{};
}

// Takes over comando, which must not be null, in both outcomes: the stack receives it or it is
// deleted here. push also runs its redo, so the caller must not touch it afterwards.
bool spingi(Scene* scena, QUndoCommand* comando)
{
    MainWindow* win = finestra(scena);
    if (!win || !win->undoStack) {
        qCWarning(logComandi) << "property change: no undo history to record" << comando->text();
        delete comando;
        return false;
    }
    win->undoStack->push(comando);
    return true;
}

} // namespace cambioproprieta
