// Moving a multiple selection together. The graphics framework would move every
// selected movable item by itself; instead only the dragged element stays movable, and
// at each of its steps the others follow here: locked elements, parts of openings and
// items whose parent is selected stay put, and a selected grip of an unselected element
// reshapes that element. The release gives the items their movability back a little
// later (restoreMove), once the last redraw has had its time.
#include "app/mainwindow.h"

#include "core/categorielog.h"
#include "core/ctipielementi.h"
#include "core/globaliunit.h"
#include "core/orologio.h"
#include "scene/recthandle.h"
#include "scene/scene.h"

#include <QGraphicsItem>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace {

// Past this many items moving together, a step repaints the whole view.
constexpr int kItemRidisegnoIntero = 200;

bool eGripAssieme(const QGraphicsItem* item)
{
    return eDiTipo(item, TYPE_HANDLE) || eDiTipo(item, TYPE_CAMERAHANDLE);
}

bool bloccatoAssieme(QGraphicsItem* item)
{
    const auto* elemento = dynamic_cast<CTipiElementi*>(item);
    return elemento && elemento->bloccato();
}

} // namespace

bool MainWindow::restoreMoveInSospeso() const
{
    return m_timerRestoreMove && m_timerRestoreMove->isActive();
}

void MainWindow::posizioniIniziali(QGraphicsItem* itemBase)
{
    // A restore left pending by the last release would empty the new list halfway
    // through this drag: it runs now, before the list is taken again.
    if (restoreMoveInSospeso()) {
        m_timerRestoreMove->stop();
        restoreMove();
    }
    listaSelezionata.clear();
    if (!m_scene)
        return;
    // Deselecting an element may free its grips: the items are reached through guards.
    const QList<QGraphicsItem*> selezionati = m_scene->selectedItems();
    listaSelezionata.reserve(selezionati.size());
    for (QGraphicsItem* item : selezionati)
        listaSelezionata.append(ItemGuardato(item));
    if (listaSelezionata.size() <= 1)
        return;

    const QList<ItemGuardato> copia = listaSelezionata;
    listaSelezionata.clear();
    for (const ItemGuardato& guardia : copia) {
        QGraphicsItem* p = guardia.get();
        if (!p)
            continue;
        if (p == itemBase) {
            p->setFlag(QGraphicsItem::ItemIsMovable, !bloccatoAssieme(p));
            p->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
            listaSelezionata.append(guardia);
            continue;
        }
        QGraphicsItem* padre = p->parentItem();
        bool escluso = bloccatoAssieme(p);
        if (padre && (padre->isSelected() || eDiTipo(padre, TYPE_OPENING) || eDiTipo(padre, TYPE_INFISSO)))
            escluso = true;
        else if (eDiTipo(p, TYPE_HANDLE) && bloccatoAssieme(padre))
            escluso = true;
        if (escluso)
            p->setSelected(false);
        else
            listaSelezionata.append(guardia);
        p->setFlag(QGraphicsItem::ItemIsMovable, false);
    }
}

void MainWindow::muoviAssieme(QGraphicsItem* itemBase, QPointF trasl)
{
    if (m_isMovingTogether)
        return;
    const QScopedValueRollback<bool> inCorso(m_isMovingTogether, true);
    const qint64 inizio = orologio::millisecondiMonotoni();

    // Only a step of the drag carries the others: a move made by the program between the
    // release and the restore (an undo, a typed value) would move them twice.
    const bool trascinato = itemBase && m_scene && m_scene->mouseGrabberItem() == itemBase;
    if (listaSelezionata.size() > 1 && trascinato) {
        // Many items moving cover the view: one repaint of the whole of it costs less than
        // the framework gathering the old and new place of each of them.
        if (listaSelezionata.size() > kItemRidisegnoIntero)
            m_scene->update();
        for (const ItemGuardato& guardia : std::as_const(listaSelezionata)) {
            QGraphicsItem* p = guardia.get();
            if (!p || p == itemBase)
                continue;
            QGraphicsItem* padre = p->parentItem();
            // A selected parent carries its children itself.
            const bool portatoDalPadre = padre && padre->isSelected();
            auto* grip = eGripAssieme(p) ? static_cast<RectHandle*>(p) : nullptr;
            if (!portatoDalPadre) {
                // No notification: the step must not come back here through the item's
                // own position change. The step is in the scene; the item is placed in
                // its parent's coordinates. One change of the flags each way: every
                // change is told to the item, and a step moves thousands of them.
                const QGraphicsItem::GraphicsItemFlags flag = p->flags();
                p->setFlags((flag & ~QGraphicsItem::ItemSendsGeometryChanges) | QGraphicsItem::ItemIsMovable);
                const QPointF bersaglio = p->scenePos() + trasl;
                p->setPos(padre ? padre->mapFromScene(bersaglio) : bersaglio);
                auto* elementoPadre = grip ? dynamic_cast<CTipiElementi*>(padre) : nullptr;
                if (elementoPadre) {
                    elementoPadre->updateCustomItem(grip->index(), p->pos());
                    elementoPadre->update3D();
                }
                p->setFlags((flag & ~QGraphicsItem::ItemIsMovable) | QGraphicsItem::ItemSendsGeometryChanges);
            }
            if (!grip || !portatoDalPadre) {
                if (auto* elemento = dynamic_cast<CTipiElementi*>(p))
                    elemento->updatePositionChanged();
            }
            if (grip)
                grip->setCanMove(false);
        }
    }
    if (itemBase) {
        itemBase->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        if (auto* elemento = dynamic_cast<CTipiElementi*>(itemBase))
            elemento->updatePositionChanged();
        itemBase->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    }
    m_tempoDisegnoLocco = orologio::millisecondiMonotoni() - inizio;
}

void MainWindow::programmaRestoreMove()
{
    if (listaSelezionata.size() <= 1)
        return;
    if (!m_timerRestoreMove) {
        m_timerRestoreMove = new QTimer(this);
        m_timerRestoreMove->setSingleShot(true);
        connect(m_timerRestoreMove, &QTimer::timeout, this, &MainWindow::restoreMove);
    }
    const qint64 attesa = std::clamp<qint64>(m_tempoDisegnoLocco, 0, std::numeric_limits<int>::max() / kFattoreAttesaRestoreMove)
                          * kFattoreAttesaRestoreMove;
    m_timerRestoreMove->start(int(attesa));
}

void MainWindow::restoreMove()
{
    qCDebug(logApp) << "restoreMove";
    if (m_timerRestoreMove)
        m_timerRestoreMove->stop();
    for (const ItemGuardato& guardia : std::as_const(listaSelezionata)) {
        QGraphicsItem* p = guardia.get();
        if (p && !bloccatoAssieme(p))
            p->setFlag(QGraphicsItem::ItemIsMovable, true);
    }
    listaSelezionata.clear();
}
