// The plan's keys: ending and cancelling what is being drawn, deleting, the arrows that
// nudge the selection, and the few one-key switches of the grid and of the Test menu. A
// text edited in place takes every key.
#include "scene/scene.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/categorielog.h"
#include "editing/sub1_unit.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/myarcgraphicitem.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>

#include <utility>

namespace {

// Frees an element still being traced, which no undo entry refers to.
template <class T>
void liberaTracciato(QGraphicsScene* scena, T*& campo)
{
    T* item = std::exchange(campo, nullptr);
    if (!item)
        return;
    if (item->scene() == scena)
        scena->removeItem(item);
    delete item;
}

void cliccaPulsante(MainWindow* win, const char* nome)
{
    if (auto* pulsante = win->findChild<QAbstractButton*>(QString::fromLatin1(nome)))
        pulsante->animateClick();
}

// Alt+T: the Test menu, hidden from users, and the object page's materials box come and
// go together.
void scambiaMenuTest(MainWindow* win)
{
    if (!win->ui || !win->ui->menuTest)
        return;
    QAction* voce = win->ui->menuTest->menuAction();
    const bool mostra = !voce->isVisible();
    voce->setVisible(mostra);
    if (win->ui->groupBox_materiali)
        win->ui->groupBox_materiali->setVisible(mostra);
}

} // namespace

void Scene::keyPressEvent(QKeyEvent* event)
{
    MainWindow* win = m_mainWin;
    if (win) {
        win->daAggiornare3D = false;
        win->aggiornaSubito3D = false;
    }
    // A text edited in place takes every key, Delete and Backspace included.
    if (m_editingText || !win) {
        QGraphicsScene::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
        terminaPoligonoDaTastiera(event->modifiers());
        break;
    case Qt::Key_Escape:
        annullaUnPasso();
        break;
    case Qt::Key_Delete:
    case Qt::Key_Cancel:
        deleteSelectedElements();
        break;
    case Qt::Key_Backspace:
        // Backspace is also the delete action's shortcut, which normally takes it first.
        win->on_actionCancella_triggered();
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (!spostaConFrecce(event)) {
            QGraphicsScene::keyPressEvent(event);
            return;
        }
        break;
    case Qt::Key_G:
        if (event->modifiers() & Qt::AltModifier) {
            win->gPOG.grigliaVisibile = !win->gPOG.grigliaVisibile;
            update();
        } else {
            cliccaPulsante(win, "toolButton_Agg_griglia");
        }
        break;
    case Qt::Key_T:
        if (!(event->modifiers() & Qt::AltModifier)) {
            QGraphicsScene::keyPressEvent(event);
            return;
        }
        scambiaMenuTest(win);
        break;
    case Qt::Key_D:
        win->setDisegna();
        break;
    case Qt::Key_S:
        win->setSeleziona();
        break;
    case Qt::Key_Shift:
        m_shiftPressed = true;
        qCDebug(logScena) << "premuto shift";
        break;
    default:
        QGraphicsScene::keyPressEvent(event);
        return;
    }
    win->usaRenderOneFrame();
}

void Scene::annullaUnPasso()
{
    MainWindow* win = m_mainWin;
    switch (sceneMode) {
    case kDrawCircle:
    case kSetClickMouseCircle_2:
        liberaTracciato(this, circleToDraw);
        scartaPoligono();
        if (sceneMode == kSetClickMouseCircle_2)
            setMode(kSetClickMouseCircle_1);
        return;
    case kDrawArc:
    case kDrawArc2:
    case kSetClickMouseArc_2: {
        // An arc is recorded from its press: its entry leaves the stack before it is freed.
        QGraphicsItem* arco = std::exchange(arcPathToDraw, nullptr);
        liberaInSospeso(arco);
        scartaPoligono();
        if (sceneMode != kDrawArc)
            setMode(kSetClickMouseArc_1);
        return;
    }
    case kSetClickMouseSeg_2:
        liberaTracciato(this, segToDraw);
        m_faseInserimento = false;
        setMode(kSetClickMouseSeg_1);
        return;
    case kSetClickMouseMur_2:
        liberaTracciato(this, murToDraw);
        m_faseInserimento = false;
        setMode(kSetClickMouseMur_1);
        return;
    case kSetClickMouseRect_2:
        liberaTracciato(this, rectToDraw);
        m_faseInserimento = false;
        setMode(kSetClickMouseRect_1);
        return;
    case kSetClickMouseStair_2:
        liberaTracciato(this, stairToDraw);
        m_faseInserimento = false;
        setMode(kSetClickMouseStair_1);
        return;
    case kSetClickMouseOpening_2:
        if (aperToDraw) {
            auto* muro = dynamic_cast<CTipoMurRec*>(aperToDraw->parentItem());
            liberaTracciato(this, aperToDraw);
            if (muro)
                muro->updateOpening();
        }
        m_faseInserimento = false;
        setMode(kSetClickMouseOpening_1);
        return;
    default:
        break;
    }
    if (polyToDraw && !circleToDraw && !arcToDraw) {
        togliUltimoPuntoPoligono();
        return;
    }
    if (sceneMode == kPosDimension) {
        QGraphicsItem* quota = std::exchange(dimensionToDraw, nullptr);
        liberaInSospeso(quota);
        setMode(kDrawDimension);
        return;
    }
    setMode(previousMode);
    if (win)
        win->setIsEscapePressed(true);
    clearSelection();
}

bool Scene::spostaConFrecce(QKeyEvent* event)
{
    MainWindow* win = m_mainWin;
    if (!win || win->m_statoSelezione == kNessuna || win->m_list_currentSelection.isEmpty())
        return false;
    const qreal passo = calculatePasso(event);
    const QScopedValueRollback<bool> tutti(win->selezionaTutto, true);
    if (event->modifiers() & Qt::ShiftModifier) {
        // Left and Right slide along the elements, Up and Down offset them sideways.
        switch (event->key()) {
        case Qt::Key_Left:
            elaBoraParalleloSelezioneCm(win->m_list_currentSelection, -passo, true);
            break;
        case Qt::Key_Right:
            elaBoraParalleloSelezioneCm(win->m_list_currentSelection, passo, true);
            break;
        case Qt::Key_Up:
            elaBoraParalleloSelezioneCm(win->m_list_currentSelection, passo, false);
            break;
        default:
            elaBoraParalleloSelezioneCm(win->m_list_currentSelection, -passo, false);
            break;
        }
        return true;
    }
    qreal dx = 0;
    qreal dy = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        dx = -passo;
        break;
    case Qt::Key_Right:
        dx = passo;
        break;
    case Qt::Key_Up:
        // The plan's y axis points down: Up moves up on the screen.
        dy = -passo;
        break;
    default:
        dy = passo;
        break;
    }
    traslaSelezioneCm(win->m_list_currentSelection, dx, dy, 0, true, false);
    return true;
}
