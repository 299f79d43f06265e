// The polygon's material change from the window's material list: one material for the
// three parts of the slab, as three undo entries.
#include "elements/ctiposolspezrec.h"

#include "app/mainwindow.h"
#include "commands/comandipoligono.h"
#include "core/categorielog.h"

#include <QUndoStack>

void CTipoSolSpezRec::modificaMateriali(int index)
{
    MainWindow* win = myDocument();
    if (!win || !win->undoStack)
        return;
    if (index < 0 || index >= win->materiale.size()) {
        qCWarning(logElementi) << "CTipoSolSpezRec::modificaMateriali: there is no material" << index;
        return;
    }
    CTipoMateriale* materiale = win->materiale.at(index);
    for (int parte = 0; parte < kNumParti; ++parte) {
        auto* comando = new ChangeMaterialSolaioCommand({this}, parte, materiale, win);
        // Many elements may change at once: the page is left as it is.
        comando->setChiamaUserFill(false);
        win->undoStack->push(comando);
    }
}
