// Commands on whole floors and on how the drawing is measured: the floors table, the
// units of measure, the drawing scale, only the active floor shown, a floor deleted
// undoably, the overlay of an original and a modified floor.
#include "app/mainwindow.h"

#include "Dialog/dialogcaratpiani.h"
#include "Dialog/dialogscaladisegno.h"
#include "Dialog/dialogsovrapposto.h"
#include "Dialog/dialogunitamisura.h"
#include "app/formmainwindow.h"
#include "commands/deletelayer.h"
#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/prompter.h"
#include "core/utilitytavem.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"

#include <QAction>
#include <QUndoStack>

void MainWindow::on_actionPiani_triggered()
{
    DialogCaratPiani dialogo(this);
    dialogo.initTable();
    if (dialogo.exec() == QDialog::Accepted)
        aggiornaPiani(true);
}

void MainWindow::on_actionUnit_di_misura_triggered()
{
    DialogUnitaMisura dialogo(this);
    if (dialogo.exec() != QDialog::Accepted || !dialogo.needUpdateDimension())
        return;
    if (!Prompter::current()->question(
            tr("L'unità di misura delle lunghezze è cambiato. Vuoi aggiornare le quote?"), QString()))
        return;
    // The measure labels of dimensions and openings are written in the new unit.
    for (CTipoLucRec* piano : std::as_const(mainHdl)) {
        const auto figli = piano->childItems();
        for (QGraphicsItem* figlio : figli) {
            auto* elemento = dynamic_cast<CTipiElementi*>(figlio);
            if (!elemento || elemento->deleted())
                continue;
            if (eDiTipo(figlio, TYPE_DIMENSION)) {
                elemento->updateLabels();
            } else if (auto* muro = dynamic_cast<CTipoMurRec*>(figlio)) {
                const auto aperture = muro->getListOpening();
                for (CTipoAperturaRec* apertura : aperture)
                    apertura->updateLabels();
            }
        }
    }
    if (m_scene)
        m_scene->update();
}

void MainWindow::on_actionImposta_Scala_triggered()
{
    DialogScalaDisegno dialogo(this);
    dialogo.exec();
}

void MainWindow::on_actionGenera_Stato_Sovrapposto_triggered()
{
    DialogSovrapposto dialogo(this);
    dialogo.exec();
}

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

void MainWindow::collegaComandiPiani()
{
    connect(ui->actionSolo_piano_attivo, &QAction::triggered, this, &MainWindow::on_actionSolo_piano_attivo_triggered);
    connect(ui->actionPiani, &QAction::triggered, this, &MainWindow::on_actionPiani_triggered);
    connect(ui->actionUnit_di_misura, &QAction::triggered, this, &MainWindow::on_actionUnit_di_misura_triggered);
    connect(ui->actionImposta_Scala, &QAction::triggered, this, &MainWindow::on_actionImposta_Scala_triggered);
    connect(ui->actionGenera_Stato_Sovrapposto, &QAction::triggered, this,
            &MainWindow::on_actionGenera_Stato_Sovrapposto_triggered);
}
