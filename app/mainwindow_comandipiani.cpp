// Commands on whole floors: only the active floor shown, and a floor deleted undoably.
// The floors table, units of measure, drawing scale and the overlay floor still say they
// are not available.
#include "app/mainwindow.h"

#include "app/formmainwindow.h"
#include "commands/deletelayer.h"
#include "core/categorielog.h"
#include "core/nondisponibile.h"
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

void MainWindow::on_actionPiani_triggered()
{
    nonDisponibile::comando(ui->actionPiani);
}

void MainWindow::on_actionUnit_di_misura_triggered()
{
    nonDisponibile::comando(ui->actionUnit_di_misura);
}

void MainWindow::on_actionImposta_Scala_triggered()
{
    nonDisponibile::comando(ui->actionImposta_Scala);
}

void MainWindow::on_actionGenera_Stato_Sovrapposto_triggered()
{
    nonDisponibile::comando(ui->actionGenera_Stato_Sovrapposto);
}
