// The compaction of the current floor's segments, asked through its dialog.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"

#include "Dialog/dialoginsparamcompattazione.h"
#include "commands/macroannullabile.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "editing/sub1_unit.h"
#include "elements/ctiposegrec.h"
#include "scene/qlinefex.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QUndoStack>

namespace {

// Reduces the number of visible segments on the current floor and reports the drop, and starts the
// related joins of segments and polylines on that floor. The same helper collects the segments
// before and after EseguiCompattazioneSegmenti, so both counts in the final message follow one
// rule. The menu action for the compaction goes through the tool button's slot with selezionaTutto
// raised, while the join actions call their utility routines directly. collegaCompattazione ties
// the menu actions to these slots.
QList<CTipoSegRec*> segmentiVisibili(CTipoLucRec* piano)
{
    QList<CTipoSegRec*> segmenti;
    if (!piano)
        return segmenti;
    // Only direct children of the floor are looked at: a segment nested inside another item is not
    // counted. On a hidden floor isVisible() is false for the children too, so the list comes out
    // empty.
    const QList<QGraphicsItem*> figli = piano->childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->isVisible() && figlio->type() == tipoItem(TYPE_SEGMENTI)) {
            if (auto* segmento = dynamic_cast<CTipoSegRec*>(figlio))
                segmenti.append(segmento);
        }
    }
    return segmenti;
}

} // namespace

void MainWindow::on_toolButton_compatta_segmenti_clicked()
{
    // Cancel returns before the macro is opened. After OK the dialog object stays alive, because
    // its getters are read further down as arguments of the compaction.
    DialogInsParamCompattazione dialogo(this);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    // An interrupted or fruitless compaction leaves no empty entry behind.
    const MacroAnnullabile macro(undoStack, tr("Compatta segmenti coassiali"));
    // Pending events run before the floor is read, so the list below already reflects whatever
    // they change.
    QCoreApplication::processEvents();
    QList<QLineFEx> linee;
    // After the compaction only the size of this list is used, so it does not matter there whether
    // the segments it points to still exist.
    const QList<CTipoSegRec*> prima = segmentiVisibili(currentLayer());
    for (CTipoSegRec* segmento : prima)
        linee.append(segmento->getLineaExScene());
    // Cleared just before the run, so an Escape pressed earlier does not still count when the
    // compaction starts.
    setIsEscapePressed(false);
    EseguiCompattazioneSegmenti(qApp, this, linee, dialogo.eliminaPunti(), dialogo.eliminaPorzioniCoinc(),
                                dialogo.soloOmogenei(), dialogo.soloStessoPiano(), dialogo.getMaxDistEstremi(),
                                dialogo.angoloTolleranza(), true, true);
    const int iniziali = prima.size();
    const int finali = segmentiVisibili(currentLayer()).size();
    // Percentage of segments saved: 200 before and 150 after give 100 * (1 - 0.75) = 25. The cast
    // to double avoids an integer division, and an empty floor gives 0 instead of dividing by
    // zero.
    const double compressione = iniziali > 0 ? 100.0 * (1.0 - double(finali) / iniziali) : 0.0;
    utility::alertMessage(tr("N° Segmenti iniziali:%1\n\nN° Segmenti finali:%2\n\nCompressione:%3 %")
                              .arg(iniziali)
                              .arg(finali)
                              .arg(compressione, 0, 'g'));
}

void MainWindow::on_actionCompattai_coassiali_segment_triggered()
{
    // The rollback restores the previous value on every way out, the dialog's Cancel included.
    const QScopedValueRollback<bool> tutti(selezionaTutto, true);
    on_toolButton_compatta_segmenti_clicked();
}

// The joins of the current floor's selected segments and polylines: each routine records
// its own undo macro. The first two take the whole selection as the plan's own.
void MainWindow::on_actionCongiungi_segmenti_contigui_triggered()
{
    const QScopedValueRollback<bool> tutti(selezionaTutto, true);
    utility::SubCongiungiSegmentiInSpezzate(currentLayer(), false, false);
}

void MainWindow::on_actionCongiungi_spezzate_contigue_triggered()
{
    const QScopedValueRollback<bool> tutti(selezionaTutto, true);
    utility::SubCongiungiSpezzate(currentLayer(), false);
}

void MainWindow::on_actionCompatta_segmenti_triggered()
{
    // Same routine as the action above, but selezionaTutto keeps whatever value it has.
    utility::SubCongiungiSpezzate(currentLayer(), false);
}

void MainWindow::on_actionCongiungi_segmenti_e_spezzate_triggered()
{
    utility::SubCongiungiSegmentiESpezzate(currentLayer(), false);
}

// Meant to run once, after ui is set up: a second run would add second connections, and each
// action would then fire its slot twice.
void MainWindow::collegaCompattazione()
{
    connect(ui->actionCompattai_coassiali_segment, &QAction::triggered, this,
            &MainWindow::on_actionCompattai_coassiali_segment_triggered);
    connect(ui->actionCongiungi_segmenti_contigui, &QAction::triggered, this,
            &MainWindow::on_actionCongiungi_segmenti_contigui_triggered);
    connect(ui->actionCongiungi_spezzate_contigue, &QAction::triggered, this,
            &MainWindow::on_actionCongiungi_spezzate_contigue_triggered);
    connect(ui->actionCompatta_segmenti, &QAction::triggered, this, &MainWindow::on_actionCompatta_segmenti_triggered);
    connect(ui->actionCongiungi_segmenti_e_spezzate, &QAction::triggered, this,
            &MainWindow::on_actionCongiungi_segmenti_e_spezzate_triggered);
}
