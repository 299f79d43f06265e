// The main window's commands on the selection: locking or unlocking the selected
// elements, deleting them, and selecting the whole active floor.
#include "app/formmainwindow.h"
#include "app/iconeblocco.h"
#include "app/mainwindow.h"

#include "core/ctipielementi.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "scene/scene.h"

#include <QAbstractButton>
#include <QAction>
#include <QIcon>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QToolButton>

namespace {
// Shows `premuto` pressed with its lit icon and `rilasciato` released and unchecked.
void mostraPulsanti(QToolButton* premuto, const QIcon& iconaAccesa, QToolButton* rilasciato, const QIcon& iconaSpenta)
{
    if (premuto) {
        premuto->setDown(true);
        premuto->setIcon(iconaAccesa);
    }
    if (rilasciato) {
        rilasciato->setDown(false);
        rilasciato->setChecked(false);
        rilasciato->setIcon(iconaSpenta);
    }
}

void applicaBlocco(MainWindow& win, bool blocca)
{
    MainWindow::WidgetSelezione& w = win.widgetSelezione;
    // The buttons change here by code: their own slots must not run again.
    const QSignalBlocker bloccaLock(w.toolButton_lock);
    const QSignalBlocker bloccaUnlock(w.toolButton_unlock);
    if (blocca)
        mostraPulsanti(w.toolButton_lock, iconeBlocco::blocco(true), w.toolButton_unlock, iconeBlocco::sblocco(false));
    else
        mostraPulsanti(w.toolButton_unlock, iconeBlocco::sblocco(true), w.toolButton_lock, iconeBlocco::blocco(false));
    Scene* scena = win.getScene();
    if (!scena)
        return;
    const QList<CTipiElementi*> selezionati = scena->listSelectedItem(true);
    bool cambiati = false;
    for (CTipiElementi* elemento : selezionati) {
        cambiati = cambiati || elemento->bloccato() != blocca;
        elemento->setBloccato(blocca);
        elemento->setMovable(!blocca);
    }
    // The lock is stored with the elements but no undo entry records it: the document
    // is marked changed so that closing asks to save it. The scene calls this at every
    // pick only to show a lone element's state, which changes nothing.
    if (cambiati)
        win.setWindowModified(true);
}
}

void MainWindow::on_toolButton_lock_clicked(bool checked)
{
    Q_UNUSED(checked);
    applicaBlocco(*this, true);
}

void MainWindow::on_toolButton_unlock_clicked(bool checked)
{
    Q_UNUSED(checked);
    applicaBlocco(*this, false);
}

void MainWindow::on_actionCancella_triggered()
{
    if (m_scene)
        m_scene->deleteSelectedElements();
}

void MainWindow::on_actionSeleziona_piano_attivo_triggered()
{
    // Set for good: the next press clears it.
    selezioneSenzaClick = true;
    numeroHandleSelezionati = 0;
    {
        // Every kind may be selected meanwhile, whatever the palette's kind filter says;
        // the 3D view renders once at the end rather than at every element.
        const QScopedValueRollback<bool> tutti(selezionaTutto, true);
        const QScopedValueRollback<bool> unFotogramma(m_usaRenderOneFrame, false);
        if (CTipoLucRec* piano = currentLayer()) {
            const QList<QGraphicsItem*> figli = piano->childItems();
            for (QGraphicsItem* figlio : figli) {
                // A hidden element (deleted ones are hidden too) stays as it is.
                if (!figlio->isVisible())
                    continue;
                if (auto* elemento = dynamic_cast<CTipiElementi*>(figlio))
                    elemento->selectItem();
            }
        }
        if (m_scene)
            m_list_currentSelection = m_scene->listSelectedItem(true, false);
        m_statoSelezione = verificaSelezione(false, false);
        usaRenderOneFrame();
    }
}

void MainWindow::collegaSelezione()
{
    connect(ui->actionCancella, &QAction::triggered, this, &MainWindow::on_actionCancella_triggered);
    connect(ui->actionSeleziona_piano_attivo, &QAction::triggered, this,
            &MainWindow::on_actionSeleziona_piano_attivo_triggered);
    connect(ui->toolButton_lock, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_lock_clicked);
    connect(ui->toolButton_unlock, &QAbstractButton::clicked, this, &MainWindow::on_toolButton_unlock_clicked);
}
