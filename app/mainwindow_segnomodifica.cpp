// The window's modified mark follows the undo stack: any step away from the index the
// last save left (a new command, an undo, a redo) marks the document modified, so a
// close after a save and an undo still asks. Only a save clears the mark; coming back
// to the saved index does not, since not every change goes through the stack.
#include "app/mainwindow.h"

#include <QUndoStack>

void MainWindow::collegaSegnoModificato()
{
    if (!undoStack)
        return;
    connect(undoStack, &QUndoStack::indexChanged, this, [this] {
        if (!undoStack->isClean())
            setWindowModified(true);
    });
    connect(undoStack, &QUndoStack::cleanChanged, this, [this](bool pulito) {
        if (!pulito)
            setWindowModified(true);
    });
}

void MainWindow::segnaSalvato()
{
    if (undoStack)
        undoStack->setClean();
    setWindowModified(false);
}

void MainWindow::azzeraAnnullaPerTabelle()
{
    // Records of the stack hold materials and fills of the tables being replaced.
    if (undoStack && undoStack->count() > 0)
        azzeraAnnulla();
}
