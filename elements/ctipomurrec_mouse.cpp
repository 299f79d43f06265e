// The wall and the user's hand: its selection kept in the window's list and panel, the
// selection lift, the 3D highlight, and the mouse press, release and double click.
#include "elements/ctipomurrec.h"
#include "elements/vicinatomuri.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "core/globaliunit.h"
#include "elements/elementicomuni.h"
#include "scene/scene.h"
#include "view3d/ogre3dwin.h"
#include "core/selezioneaccantonata.h"

#include <OgreEntity.h>
#include <QGraphicsSceneMouseEvent>
#include <QScopedValueRollback>
#include <QToolButton>

namespace {
bool dentroGruppo(const QGraphicsItem* item)
{
    return item->parentItem() && item->parentItem()->type() == tipoItem(TYPE_OGGETTI);
}
}

void CTipoMurRec::evidenzia3D(bool selezionato)
{
    Ogre::Entity* entita = get3DOgreModel();
    if (!entita || !m_ogreApp)
        return;
    if (CTipoLucRec* piano = layer(); piano && !piano->getLcVis3D())
        return;
    m_ogreApp->setSelectionEntity3D(entita, selezionato);
}

QVariant CTipoMurRec::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSelectedChange) {
        // A grip of this wall is being dragged: the wall keeps its selection state.
        if (m_noChange)
            return QGraphicsLineItem::itemChange(change, false);
        const bool selezionato = value.toBool();
        MainWindow* win = myDocument();
        if (win)
            win->aggiornaSubito3D = false;
        auto* scena = dynamic_cast<Scene*>(scene());
        if (selezionato && ((scena && scena->sceneMode == kZoomWindow) || dentroGruppo(this))) {
            evidenzia3D(false);
            return QGraphicsLineItem::itemChange(change, false);
        }
        if (scene()) {
            const QRectF area = mapRectToScene(boundingRect() | childrenBoundingRect());
            scene()->update(area.adjusted(-kMargineAggiornamento, -kMargineAggiornamento, kMargineAggiornamento,
                                          kMargineAggiornamento));
        }
        if (m_itemChangeSelection && win) {
            CTipiElementi* elemento = this;
            if (selezionato) {
                win->m_statoSelezione = win->m_list_currentSelection.isEmpty() ? kMuro : kMista;
                win->m_list_currentSelection.append(elemento);
            } else {
                win->m_list_currentSelection.removeOne(elemento);
                win->m_statoSelezione = win->m_list_currentSelection.isEmpty() ? kNessuna : kMista;
            }
            evidenzia3D(selezionato);
        }
    } else if (change == ItemSelectedHasChanged) {
        if (value.toBool()) {
            assicuraGrip();
            etichetteDellaSelezione();
        }
        aggiornaZValueSelezione(value.toBool());
        // Counted once the change is made: the panel shows a single selected wall.
        if (m_itemChangeSelection && unicoSelezionatoDopo(this, value.toBool()))
            fillUserFields(myDocument());
    } else if (change == ItemPositionHasChanged || change == ItemTransformHasChanged) {
        // The 3D node follows the wall.
        updatePositionChanged();
        MainWindow* win = myDocument();
        if (win && m_premuto)
            win->muoviAssieme(this, scenePos() - m_posPrecedente);
        m_posPrecedente = scenePos();
        if (win)
            win->usaRenderOneFrame();
    } else if (change == ItemParentHasChanged) {
        // A deletion's index of walls places it when it came into its floor.
        VicinatoMuri::annuncia(this);
    }
    return QGraphicsLineItem::itemChange(change, value);
}

void CTipoMurRec::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // The palette's armed kind decides whether a click may pick the wall: refused, the
    // press goes on to what lies below.
    MainWindow* finestra = myDocument();
    if (!isSelected() && finestra && !finestra->currentStateId(this)) {
        event->ignore();
        return;
    }
    if (isSelected())
        updateLabels();
    m_premuto = true;
    QGraphicsLineItem::mousePressEvent(event);
    m_posPrecedente = scenePos();
    if (finestra)
        finestra->posizioniIniziali(this);
}

void CTipoMurRec::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        if (figlio->type() == tipoItem(TYPE_HANDLE))
            figlio->setSelected(false);
    }
    if (MainWindow* win = myDocument()) {
        win->usaRenderOneFrame();
        win->programmaRestoreMove();
    }
    QGraphicsLineItem::mouseReleaseEvent(event);
    // Later moves made by the program carry nothing along.
    m_premuto = false;
    auto* scena = dynamic_cast<Scene*>(scene());
    if (scena && scena->m_shiftPressed) {
        for (QGraphicsItem* figlio : figli) {
            if (figlio->type() == tipoItem(TYPE_HANDLE))
                figlio->setSelected(isSelected());
        }
    }
}

void CTipoMurRec::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    setCurrentLayer(this);
    MainWindow* win = myDocument();
    if (!win) {
        QGraphicsLineItem::mousePressEvent(event);
        return;
    }
    const QScopedValueRollback<bool> tutti(win->selezionaTutto, true);
    if (win->ui && win->ui->toolButton_Muri)
        win->ui->toolButton_Muri->animateClick();
    win->controlloLarghezzaPannello();
    QGraphicsLineItem::mousePressEvent(event);
    win->aggiustaMenu(win->m_statoSelezione);
}
