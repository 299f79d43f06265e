// Selection and mouse handling of an imported drawing.
#include "scene/dxfgraphicsitem.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "scene/scene.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QStackedWidget>
#include <QToolButton>

QVariant DXFGraphicsItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    MainWindow* win = myDocument();
    switch (change) {
    case ItemSelectedChange: {
        if (win)
            win->aggiornaSubito3D = false;
        // Only a selection can be refused: to Qt a refused deselection is a deselection.
        const auto* scena = dynamic_cast<const Scene*>(scene());
        const bool inGruppo = parentItem() && parentItem()->type() == tipoItem(TYPE_OGGETTI);
        if (value.toBool()
            && (inGruppo || (scena && scena->sceneMode == kZoomWindow) || (win && !win->currentStateId(this))))
            return QVariant(false);
        break;
    }
    case ItemSelectedHasChanged: {
        const bool selezionato = value.toBool();
        // The whole scene: gathering the bounds of every element and label of a large
        // drawing costs more than the repaint they would spare.
        if (QGraphicsScene* scena = scene())
            scena->update();
        // The bookkeeping and the stacking lift follow only a change that took place.
        if (win) {
            CTipiElementi* elemento = this;
            if (selezionato) {
                win->m_statoSelezione = win->m_list_currentSelection.isEmpty() ? kDXFDWG : kMista;
                win->m_list_currentSelection.append(elemento);
            } else {
                win->m_list_currentSelection.removeOne(elemento);
                win->m_statoSelezione = win->m_list_currentSelection.isEmpty() ? kNessuna : kMista;
            }
        }
        aggiornaZValueSelezione(selezionato);
        if (win)
            fillUserFields(win);
        break;
    }
    default:
        break;
    }
    return QGraphicsRectItem::itemChange(change, value);
}

void DXFGraphicsItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event)
{
    setCursor(Qt::DragMoveCursor);
    QGraphicsRectItem::hoverMoveEvent(event);
}

bool DXFGraphicsItem::sceneEventFilter(QGraphicsItem* watched, QEvent* event)
{
    MainWindow* win = myDocument();
    if (!win || !win->ui || !win->ui->toolButton_dxf || !win->ui->toolButton_dxf->isChecked())
        return CTipoLucRec::sceneEventFilter(watched, event);
    // The event's scene positions are all the drawing's handlers read; the cast is made
    // only once the type says it is a mouse event.
    const auto mouse = [event] { return static_cast<QGraphicsSceneMouseEvent*>(event); };
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress:
        mousePressEvent(mouse());
        return true;
    case QEvent::GraphicsSceneMouseMove:
        mouseMoveEvent(mouse());
        return true;
    case QEvent::GraphicsSceneMouseRelease:
        mouseReleaseEvent(mouse());
        return true;
    case QEvent::GraphicsSceneMouseDoubleClick:
        // A double click on an element must not open that element's editing.
        return true;
    default:
        return CTipoLucRec::sceneEventFilter(watched, event);
    }
}

void DXFGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    MainWindow* win = myDocument();
    if (win && win->ui && win->ui->toolButton_dxf && win->ui->toolButton_dxf->isChecked()) {
        setSelected(true);
        fillUserFields(win);
        win->ui->stackedWidget->setCurrentIndex(kDWGDXFPanel);
    } else {
        event->ignore();
    }
    QGraphicsRectItem::mousePressEvent(event);
}

void DXFGraphicsItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    MainWindow* win = myDocument();
    if (m_mobileConMouse && (!win || win->currentStateId(this)))
        QGraphicsRectItem::mouseMoveEvent(event);
}

void DXFGraphicsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // The imported elements' 3D nodes follow the drawing to where it was dropped.
    const auto figli = childItems();
    for (QGraphicsItem* figlio : figli) {
        if (auto* elemento = dynamic_cast<CTipiElementi*>(figlio))
            elemento->updatePositionChanged();
        const auto nipoti = figlio->childItems();
        for (QGraphicsItem* nipote : nipoti) {
            if (auto* elemento = dynamic_cast<CTipiElementi*>(nipote))
                elemento->updatePositionChanged();
        }
    }
    QGraphicsRectItem::mouseReleaseEvent(event);
}
