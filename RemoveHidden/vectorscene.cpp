/*
 * Keeps an anchor and a cursor point in step with the mouse. A move snaps the cursor point, a
 * press makes that point the anchor, and a double click puts both on the raw position. Of the
 * three handlers only the move refreshes the read-out.
 */
#include "RemoveHidden/vectorscene.h"

#include "RemoveHidden/agganciovr.h"
#include "app/etichettastato.h"
#include "app/mainwindow.h"
#include "scene/scene.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QLabel>

// The cast gives null when the parent is missing or is not a main window; mouseMoveEvent and
// mostraCoordinateVR test m_win for that.
VectorScene::VectorScene(QObject* parent)
    : QGraphicsScene(parent)
    , m_win(qobject_cast<MainWindow*>(parent))
{
}

void VectorScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // The press measures from where the cursor was shown, snapped, not from the raw
    // position of the event.
    QPointF p = m_cursore;
    qreal x = p.x();
    qreal y = p.y();
    if (agganciaPuntoVR(p, x, y, m_win, this))
        p = QPointF(x, y);
    m_ancora = m_cursore = p;
    QGraphicsScene::mousePressEvent(event);
}

void VectorScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    m_cursore = event->scenePos();
    QGraphicsScene::mouseMoveEvent(event);
    qreal x = m_cursore.x();
    qreal y = m_cursore.y();
    const bool agganciato = agganciaPuntoVR(m_cursore, x, y, m_win, this);
    if (!views().isEmpty()) {
        const Scene* disegno = m_win ? m_win->getScene() : nullptr;
        views().constFirst()->setCursor(agganciato && disegno ? disegno->AggEstremitaCur() : QCursor(Qt::ArrowCursor));
    }
    // Written back only now: until here m_cursore holds the raw position, which the snap search
    // starts from.
    m_cursore = QPointF(x, y);
    mostraCoordinateVR(m_ancora, m_cursore);
}

void VectorScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // A double click anchors where it is, unsnapped.
    m_cursore = event->scenePos();
    QGraphicsScene::mouseDoubleClickEvent(event);
    m_ancora = m_cursore;
}

void VectorScene::mostraCoordinateVR(const QPointF& ancora, const QPointF& cursore)
{
    if (!m_win || !m_win->coordinateLabel)
        return;
    const bool piedi = m_win->FormatLunghezza().unitaDiMisura() == MyFormatter::kpiediFraz;
    EtichettaStato::scrivi(m_win->coordinateLabel,
                           testoCoordinateVR(ancora, cursore, m_win->FormatCoordinate(), m_win->FormatAngle(), piedi));
    // repaint() draws at once instead of waiting for the event loop, so the figures keep up with
    // the mouse.
    m_win->coordinateLabel->repaint();
}
