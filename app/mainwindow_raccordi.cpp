// The fillet and join commands. The menu entries of the circular fillets run the palette
// buttons' slots, so menu, shortcut and button behave alike; the join entries press their
// button visibly, as the backslash key of the plan does.
#include "app/mainwindow.h"

#include "Dialog/dialoginputvalue.h"
#include "app/formmainwindow.h"
#include "commands/addcommand.h"
#include "commands/deletecommand.h"
#include "commands/macroannullabile.h"
#include "core/ctipolucrec.h"
#include "core/utilitytavem.h"
#include "editing/congiungitaglia.h"
#include "editing/raccordi.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "scene/scene.h"
#include "view3d/ogre3dwin.h"

#include <QAbstractButton>
#include <QAction>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QUndoStack>

namespace {

// The selected elements of class T, in the order the scene lists its selection.
template <class T>
QList<T*> selezionati(Scene* scena, int tipo)
{
    QList<T*> lista;
    // A null scene gives an empty list, so the size checks of the callers also cover a window
    // without a scene.
    if (!scena)
        return lista;
    const QList<CTipiElementi*> elementi = scena->listSelectedItem(false);
    for (CTipiElementi* elemento : elementi) {
        QGraphicsItem* item = elemento->graphicsItem();
        // Both tests must hold: the type number leaves out items of another kind, and the cast
        // then gives the pointer as T or drops the element.
        if (item && item->type() == tipoItem(tipo)) {
            if (auto* t = dynamic_cast<T*>(elemento))
                lista.append(t);
        }
    }
    return lista;
}

} // namespace

// Reads the cached m_statoSelezione and not the scene, so callers still count the elements they
// collect before using a pair.
bool MainWindow::dueSegmentiODueMuri()
{
    if (m_statoSelezione == kSoloDueSegmenti || m_statoSelezione == kSoloDueMuri)
        return true;
    utility::alertMessage(tr("Devi selezionare 2 muri o due segmenti"));
    return false;
}

// The pair is the first two elements in the scene's listing order. The flag goes on to
// SubCongiungiTaglia unchanged, and the array's element type picks the segment or the wall form of
// that call.
void MainWindow::congiungiTagliaSelezione(bool cancellaSpezzoni)
{
    if (!dueSegmentiODueMuri())
        return;
    if (m_statoSelezione == kSoloDueSegmenti) {
        const QList<CTipoSegRec*> segmenti = selezionati<CTipoSegRec>(m_scene, TYPE_SEGMENTI);
        if (segmenti.size() < 2)
            return;
        CTipoSegRec* coppia[2] = {segmenti.at(0), segmenti.at(1)};
        SubCongiungiTaglia(coppia, cancellaSpezzoni, this);
    } else {
        const QList<CTipoMurRec*> muri = selezionati<CTipoMurRec>(m_scene, TYPE_WALL);
        if (muri.size() < 2)
            return;
        CTipoMurRec* coppia[2] = {muri.at(0), muri.at(1)};
        SubCongiungiTaglia(coppia, cancellaSpezzoni, this);
    }
}

void MainWindow::on_toolButton_CongiungiTaglia_clicked()
{
    congiungiTagliaSelezione(false);
}

void MainWindow::on_toolButton_CongiunziTagliaElimina_clicked()
{
    congiungiTagliaSelezione(true);
    // The join may have changed what is selected, so the cached state is worked out again before
    // another command tests it.
    m_statoSelezione = verificaSelezione(false);
}

// The dialog opens on the last radius and an accepted value replaces it: with 50 stored, accepting
// 80 makes the next fillet start from 80. Cancelling leaves the stored radius alone and returns
// false.
bool MainWindow::chiediRaggioRaccordo()
{
    DialogInputValue dialogo(this, tr("Raggio Raccordo"), gPOF.raggioRaccordoCircCm);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    gPOF.raggioRaccordoCircCm = dialogo.getvalue();
    return true;
}

// Fills both entries or neither. Callers pass an uninitialised array, so its pointers may be read
// only after a true result; walls beyond the second are ignored.
bool MainWindow::coppiaDiMuriSelezionati(CTipoMurRec* coppia[2])
{
    const QList<CTipoMurRec*> muri = selezionati<CTipoMurRec>(m_scene, TYPE_WALL);
    if (muri.size() < 2)
        return false;
    coppia[0] = muri.at(0);
    coppia[1] = muri.at(1);
    return true;
}

bool MainWindow::coppiaDiSegmentiSelezionati(CTipoSegRec* coppia[2])
{
    const QList<CTipoSegRec*> segmenti = selezionati<CTipoSegRec>(m_scene, TYPE_SEGMENTI);
    if (segmenti.size() < 2)
        return false;
    coppia[0] = segmenti.at(0);
    coppia[1] = segmenti.at(1);
    return true;
}

void MainWindow::raccordaMuri(bool conRaggio)
{
    CTipoMurRec* muri[2];
    if (!coppiaDiMuriSelezionati(muri))
        return;
    {
        // The chain of walls along the arc builds its 3D form once, below.
        const QScopedValueRollback<bool> senza3D(gPOG.elaborazioneInterattiva3D, false);
        if (conRaggio)
            SubGeneraRaccordoCircolareRaggio(muri, gPOF.raggioRaccordoCircCm);
        else
            SubGeneraRaccordoCircolare(muri);
    }
    // The flag has its own value again here, since the rollback ended with the block above; inside
    // that block this test would always fail. Nothing here lists the walls the fillet touched, so
    // the whole current layer is rebuilt.
    CTipoLucRec* piano = currentLayer();
    if (m_ogreApp && m_ogreApp->getMainWindow() == this && gPOG.elaborazioneInterattiva3D && piano) {
        const auto figli = piano->childItems();
        for (QGraphicsItem* figlio : figli) {
            // The type number alone vouches for the static_cast. A wall marked as deleted can
            // still be a child of the layer, hence the test that follows.
            auto* muro = figlio->type() == tipoItem(TYPE_WALL) ? static_cast<CTipoMurRec*>(figlio) : nullptr;
            if (muro && !muro->deleted())
                muro->update3D();
        }
    }
    usaRenderOneFrame();
}

void MainWindow::on_toolButton_raccorda_clicked()
{
    if (m_statoSelezione == kSoloDueSegmenti) {
        CTipoSegRec* segmenti[2];
        if (coppiaDiSegmentiSelezionati(segmenti)) {
            // Each segment fillet here puts the ends of its segments in order first. This one
            // works on the selected segments themselves, while the fillet with a typed radius
            // works on copies.
            segmenti[0]->OrdinaEstremi();
            segmenti[1]->OrdinaEstremi();
            SubGeneraRaccordoCircolare(segmenti);
        }
    } else if (m_statoSelezione == kSoloDueMuri) {
        raccordaMuri(false);
    } else {
        utility::alertMessage(tr("Devi selezionare 2 muri o due segmenti"));
    }
    m_statoSelezione = verificaSelezione(false);
}

void MainWindow::on_toolButton_raccordaRaggio_clicked()
{
    // The selection is tested first, so the radius is asked for only when there is a pair to work
    // on. A cancelled dialog ends the command before anything changes.
    if (!dueSegmentiODueMuri() || !chiediRaggioRaccordo())
        return;
    if (m_statoSelezione == kSoloDueMuri) {
        raccordaMuri(true);
        return;
    }
    CTipoSegRec* segmenti[2];
    CTipoLucRec* piano = currentLayer();
    // These tests come before the macro opens, so a failed one leaves no empty undo entry.
    if (!coppiaDiSegmentiSelezionati(segmenti) || !piano || !undoStack)
        return;
    // The fillet works on copies, so that one undo gives back the segments as they were.
    const MacroAnnullabile macro(undoStack, tr("Raccordo circolare"));
    CTipoSegRec* copie[2];
    for (int i = 0; i < 2; ++i) {
        auto* copia = new CTipoSegRec(segmenti[i], piano);
        copia->setMyDocument(this);
        // Pushing a command on a QUndoStack runs it at once, so the original is already deleted
        // when the copy is added. The copy was built before that, and it goes under the parent the
        // original has at that moment.
        undoStack->push(new DeleteCommand(segmenti[i]));
        undoStack->push(new AddCommand(copia, m_scene, segmenti[i]->parentItem(), true));
        copia->addHandles();
        copia->setSelectableMovable();
        copie[i] = copia;
    }
    // Only the copies get their ends reordered. Done on the originals, the change would stay
    // outside the undo record and survive an undo.
    copie[0]->OrdinaEstremi();
    copie[1]->OrdinaEstremi();
    // The macro is still open here and closes on return, so commands the fillet pushes on this
    // stack join the same undo entry.
    SubGeneraRaccordoCircolareRaggio(copie, gPOF.raggioRaccordoCircCm);
}

void MainWindow::on_actionRaccorda_con_parabola_triggered()
{
    if (m_statoSelezione != kSoloDueSegmenti)
        return;
    CTipoSegRec* segmenti[2];
    if (!coppiaDiSegmentiSelezionati(segmenti))
        return;
    segmenti[0]->OrdinaEstremi();
    segmenti[1]->OrdinaEstremi();
    SubGeneraRaccordoParabolico(segmenti, gPOE.maxSegSpezzata);
}

void MainWindow::on_actionRaccordo_segmento_arco_triggered()
{
    // Any other selection ends the command without a message and without opening the dialog.
    if (m_statoSelezione != kSoloArcoSegmento || !chiediRaggioRaccordo())
        return;
    const QList<CTipoSegRec*> segmenti = selezionati<CTipoSegRec>(m_scene, TYPE_SEGMENTI);
    const QList<CTipoArcoRec*> archi = selezionati<CTipoArcoRec>(m_scene, TYPE_ARC);
    if (segmenti.isEmpty() || archi.isEmpty())
        return;
    // With several elements of a kind the last one listed is used. constLast needs a non-empty
    // list, which the test above ensures.
    CTipoSegRec* segmento = segmenti.constLast();
    segmento->OrdinaEstremi();
    SubGeneraRaccordoArcoSeg(segmento, archi.constLast(), gPOF.raggioRaccordoCircCm);
}

void MainWindow::on_actionRaccorda_con_arco_automatico_triggered()
{
    on_toolButton_raccorda_clicked();
}

void MainWindow::on_actionRaccorda_con_arco_e_raggio_triggered()
{
    on_toolButton_raccordaRaggio_clicked();
}

void MainWindow::on_actionCongiungi_e_taglia_triggered()
{
    // animateClick does nothing on a disabled button. On an enabled one it shows the press and
    // emits clicked a moment later, so the join runs after this slot has returned.
    ui->toolButton_CongiungiTaglia->animateClick();
}

void MainWindow::on_actionCongiungi_e_elimina_triggered()
{
    ui->toolButton_CongiunziTagliaElimina->animateClick();
}

// Call it once, after the widgets of ui exist: Qt keeps repeated connections, and a second call
// would run each command twice per click.
void MainWindow::collegaRaccordi()
{
    connect(ui->toolButton_CongiungiTaglia, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_CongiungiTaglia_clicked);
    connect(ui->toolButton_CongiunziTagliaElimina, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_CongiunziTagliaElimina_clicked);
    connect(ui->toolButton_raccorda, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_raccorda_clicked);
    connect(ui->toolButton_raccordaRaggio, &QAbstractButton::clicked, this,
            &MainWindow::on_toolButton_raccordaRaggio_clicked);
    connect(ui->actionRaccorda_con_arco_automatico, &QAction::triggered, this,
            &MainWindow::on_actionRaccorda_con_arco_automatico_triggered);
    connect(ui->actionRaccorda_con_arco_e_raggio, &QAction::triggered, this,
            &MainWindow::on_actionRaccorda_con_arco_e_raggio_triggered);
    connect(ui->actionCongiungi_e_taglia, &QAction::triggered, this,
            &MainWindow::on_actionCongiungi_e_taglia_triggered);
    connect(ui->actionCongiungi_e_elimina, &QAction::triggered, this,
            &MainWindow::on_actionCongiungi_e_elimina_triggered);
    // The parabola and segment-arc fillets have no palette button connected here, so their slots
    // do the work themselves instead of forwarding.
    connect(ui->actionRaccorda_con_parabola, &QAction::triggered, this,
            &MainWindow::on_actionRaccorda_con_parabola_triggered);
    connect(ui->actionRaccordo_segmento_arco, &QAction::triggered, this,
            &MainWindow::on_actionRaccordo_segmento_arco_triggered);
}
