// Commands on whole floors: only the active floor shown, and a floor deleted undoably.
#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "commands/deletelayer.h"
#include "core/categorielog.h"
#include "core/ctipolucrec.h"
#include "core/utilitytavem.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"

#include <QUndoStack>

void MainWindow::on_actionSolo_piano_attivo_triggered(bool checked)
{
    gPOG.visSoloPnAtt = checked;
    // Unchecking only clears the switch: the floors keep what they show until the next
    // refresh.
    if (checked)
        aggiornaPiani(true);
    if (ui->graphicsViewPrincipale)
        ui->graphicsViewPrincipale->setFocus();
}

void MainWindow::cancellaPiano(int numPiano)
{
    if (numPiano < 0 || numPiano >= mainHdl.size() || !undoStack) {
        qCWarning(logApp) << "cancellaPiano: no floor at position" << numPiano;
        return;
    }
    // Every element lives on a floor: the last one cannot go.
    if (mainHdl.size() == 1) {
        utility::alertMessage(tr("Il disegno deve avere almeno un piano"));
        return;
    }
    CTipoLucRec* piano = mainHdl.at(numPiano);
    piano->setVisibile(false);
    piano->setVisible(false);
    piano->setDeleted(true);
    undoStack->push(new DeleteLayer(piano, m_scene, numPiano));
}
