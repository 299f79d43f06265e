// The stair's material change from the window's material list: one material for the
// whole stair, as four undo entries.
#include "elements/ctiposcalarec.h"

#include "app/mainwindow.h"
#include "commands/comandiscala.h"
#include "core/categorielog.h"

#include <QUndoStack>

namespace {

template <typename Comando>
void spingiMaterialeScala(MainWindow* win, CTipoScalaRec* scala, CTipoMateriale* materiale)
{
    auto* comando = new Comando({scala}, materiale, win);
    // Many elements may change at once: the page is left as it is.
    comando->setChiamaUserFill(false);
    win->undoStack->push(comando);
}

} // namespace

void CTipoScalaRec::modificaMateriali(int index)
{
    MainWindow* win = myDocument();
    if (!win || !win->undoStack)
        return;
    if (index < 0 || index >= win->materiale.size()) {
        qCWarning(logElementi) << "CTipoScalaRec::modificaMateriali: there is no material" << index;
        return;
    }
    CTipoMateriale* materiale = win->materiale.at(index);
    spingiMaterialeScala<ChangeMaterialAlzataCommand>(win, this, materiale);
    spingiMaterialeScala<ChangeMaterialPedataCommand>(win, this, materiale);
    spingiMaterialeScala<ChangeMaterialFianchiCommand>(win, this, materiale);
    spingiMaterialeScala<ChangeMaterialInferioreCommand>(win, this, materiale);
}
