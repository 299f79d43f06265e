// The opening's material change from the window's material list: one material for both
// slots, as two undo entries.
#include "elements/ctipoaperturarec.h"

#include "app/mainwindow.h"
#include "commands/comandiapertura.h"
#include "core/categorielog.h"

#include <QUndoStack>

void CTipoAperturaRec::modificaMateriali(int index)
{
    MainWindow* win = myDocument();
    if (!win || !win->undoStack)
        return;
    if (index < 0 || index >= win->materiale.size()) {
        qCWarning(logElementi) << "CTipoAperturaRec::modificaMateriali: there is no material" << index;
        return;
    }
    CTipoMateriale* materiale = win->materiale.at(index);
    for (int slot = 0; slot < 2; ++slot) {
        auto* comando = new ChangeMaterialAperturaCommand({this}, slot, materiale, win);
        // Many elements may change at once: the page is left as it is.
        comando->setChiamaUserFill(false);
        win->undoStack->push(comando);
    }
}
