// The wall's own material change: one material on every face slot, each slot its own
// undoable entry.
#include "elements/ctipomurrec.h"

#include "app/mainwindow.h"
#include "commands/comandimuro.h"
#include "core/categorielog.h"

#include <QUndoStack>

namespace {

constexpr int kSlotMaterialiDelMuro = 5;

} // namespace

void CTipoMurRec::modificaMateriali(int index)
{
    MainWindow* win = myDocument();
    if (!win || !win->undoStack) {
        qCWarning(logElementi) << "CTipoMurRec::modificaMateriali: the wall belongs to no window";
        return;
    }
    // The range is tested before the list is read, and an empty entry is refused like a bad index.
    if (index < 0 || index >= win->materiale.size() || !win->materiale.at(index)) {
        qCWarning(logElementi) << "CTipoMurRec::modificaMateriali: no material at index" << index;
        return;
    }
    CTipoMateriale* materiale = win->materiale.at(index);
    for (int slot = 0; slot < kSlotMaterialiDelMuro; ++slot) {
        auto* comando = new ChangeMaterialMuroCommand({this}, slot, materiale, win);
        // Set before the push, because push runs the command at once and a later setting would
        // miss that first run. The stack then owns the command.
        comando->setChiamaUserFill(false);
        // No macro is opened here, so the loop pushes five separate commands, for slots 0 to 4.
        win->undoStack->push(comando);
    }
}
