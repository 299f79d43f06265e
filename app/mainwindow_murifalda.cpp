// Walls fitted above or below the pitch of one selected roof or slab. Each wall gives way
// to a fitted copy, so that the change undoes as a delete and an add.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"

#include "commands/addcommand.h"
#include "commands/deletecommand.h"
#include "commands/macroannullabile.h"
#include "core/globaliunit.h"
#include "core/utilitytavem.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"

#include <QAbstractButton>
#include <QAction>
#include <QToolButton>
#include <QUndoStack>

// Works in two stages: the selection is first sorted into pitches and walls and checked, and only
// then is anything changed, so a refused selection leaves the drawing as it was. The walls are
// handled one by one against the same pitch, and sopraFalda only chooses the side they are fitted
// to.
void MainWindow::muriSopraSottoFalda(bool sopraFalda)
{
    if (!m_scene || !undoStack)
        return;
    const QList<QGraphicsItem*> selezionati = m_scene->listSelectedItemPrincipali();
    CTipoSolSpezRec* falda = nullptr;
    int falde = 0;
    QList<CTipoMurRec*> muri;
    for (QGraphicsItem* item : selezionati) {
        if (eDiTipo(item, TYPE_POLYGON)) {
            // A flat polygon is a drawing, not a roof or slab.
            auto* poligono = static_cast<CTipoSolSpezRec*>(item);
            if (poligono->tipo3D() != dueDim) {
                // With several pitches this holds the last one found, which is harmless because
                // the count then stops the command: two roofs and three walls give falde = 2 and
                // no wall is touched.
                falda = poligono;
                ++falde;
            }
        } else if (eDiTipo(item, TYPE_WALL)) {
            // The cast is unchecked and relies on the type test just made.
            muri.append(static_cast<CTipoMurRec*>(item));
        }
    }
    // The pitch is checked before the walls, so an empty selection reports the missing roof or
    // slab and not the missing walls.
    if (falde == 0) {
        utility::alertMessage(tr("Non ci sono solai o tetti selezionati"));
        return;
    }
    if (falde > 1) {
        utility::alertMessage(tr("Ci deve essere un solo tetto o solaio selezionato"));
        return;
    }
    if (muri.isEmpty()) {
        utility::alertMessage(tr("Non ci sono muri selezionati"));
        return;
    }
    for (CTipoMurRec* muro : std::as_const(muri)) {
        QGraphicsItem* padre = muro->parentItem();
        // The copy is made, and the parent read, while the old wall is still in place: pushing the
        // delete runs it at once.
        auto* nuovo = new CTipoMurRec(muro, padre);
        undoStack->push(new DeleteCommand(muro));
        // The copy is fitted before its grips and labels are added and before it is handed to the
        // add command.
        nuovo->MuroSopraSottoFalda(falda, sopraFalda);
        nuovo->addHandles();
        nuovo->addLabels();
        nuovo->setSelectableMovable();
        // The add names the same parent the old wall had, so a wall that was a child item is
        // replaced under the same item.
        if (!sospendiUndoRedo())
            undoStack->push(new AddCommand(nuovo, m_scene, padre, true));
    }
    // Asked for once after the last wall, not per wall; the refusals above return before it.
    usaRenderOneFrame();
}

void MainWindow::on_actionAdegua_muri_sopra_falda_triggered()
{
    // A refused selection leaves no entry.
    const MacroAnnullabile macro(undoStack, tr("Muri sopra falda"));
    muriSopraSottoFalda(true);
}

void MainWindow::on_actionAdegua_muri_sotto_falda_triggered()
{
    // The macro spans the call and closes when this local goes out of scope. Three walls push
    // three deletes and three adds, which undo as one step.
    const MacroAnnullabile macro(undoStack, tr("Muri sotto falda"));
    muriSopraSottoFalda(false);
}

// Goes through the menu handler, so the button gets the same undo macro and the same checks.
void MainWindow::on_toolButton_muri_soprafalda_clicked()
{
    on_actionAdegua_muri_sopra_falda_triggered();
}

void MainWindow::on_toolButton_muri_sotttofalda_clicked()
{
    on_actionAdegua_muri_sotto_falda_triggered();
}

void MainWindow::collegaMuriFalda()
{
    connect(ui->toolButton_muri_sotttofalda, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_muri_sotttofalda_clicked);
    connect(ui->toolButton_muri_soprafalda, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_muri_soprafalda_clicked);
    connect(ui->actionAdegua_muri_sopra_falda, &QAction::triggered, this,
            &MainWindow::on_actionAdegua_muri_sopra_falda_triggered);
    connect(ui->actionAdegua_muri_sotto_falda, &QAction::triggered, this,
            &MainWindow::on_actionAdegua_muri_sotto_falda_triggered);
}
