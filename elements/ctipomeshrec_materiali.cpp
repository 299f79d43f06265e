// The mesh's material change from the window's material list: one undo entry for this
// mesh alone.
#include "elements/ctipomeshrec.h"

#include "app/mainwindow.h"
#include "commands/comandimesh.h"
#include "core/categorielog.h"

#include <QUndoStack>

void CTipoMeshRec::modificaMateriali(int index)
{
    MainWindow* win = myDocument();
    if (!win || !win->undoStack)
        return;
    if (index < 0 || index >= win->materiale.size()) {
        qCWarning(logElementi) << "CTipoMeshRec::modificaMateriali: there is no material" << index;
        return;
    }
    auto* comando = new ChangeMaterialMeshCommand({this}, win->materiale.at(index), win);
    // Many elements may change at once: the page is left as it is.
    comando->setChiamaUserFill(false);
    win->undoStack->push(comando);
}
