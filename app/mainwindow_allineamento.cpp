// Lining the selected elements up on a common edge or centre of their boxes, as one
// move on the undo stack.
#include "app/formmainwindow.h"
#include "app/mainwindow.h"

#include "commands/movecommand.h"
#include "scene/scene.h"

#include <QAction>
#include <QGraphicsItem>
#include <QUndoStack>

#include <algorithm>
#include <limits>

namespace {

// The box of an item in the scene, corners ordered whatever the item's transform.
QRectF boxInScena(const QGraphicsItem* item)
{
    // A mirrored item swaps its corners: a local box from 0 to 10 under an x scale of -1 maps to 0
    // and -10, and min and max turn this into -10 to 0 instead of a rectangle of negative width.
    const QRectF r = item->boundingRect();
    const QPointF a = item->mapToScene(r.topLeft());
    const QPointF b = item->mapToScene(r.bottomRight());
    return QRectF(QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                  QPointF(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// How far `box` moves to line up with `comune` by the rule `tipo` (see allineaSelezione).
QPointF spostamento(const QRectF& box, const QRectF& comune, int tipo)
{
    // With a common box from x 0 to 100 and an item from 20 to 50, left gives 0 - 20 = -20, centre
    // 50 - 35 = 15 and right 100 - 50 = 50; y stays at 0.
    switch (tipo) {
    case MainWindow::kAllineaSinistra:
        return {comune.left() - box.left(), 0};
    case MainWindow::kAllineaCentroOrizzontale:
        return {comune.center().x() - box.center().x(), 0};
    case MainWindow::kAllineaDestra:
        return {comune.right() - box.right(), 0};
    case MainWindow::kAllineaSopra:
        // The scene's y grows downwards: the top is the smallest y.
        return {0, comune.top() - box.top()};
    case MainWindow::kAllineaCentroVerticale:
        return {0, comune.center().y() - box.center().y()};
    case MainWindow::kAllineaSotto:
        return {0, comune.bottom() - box.bottom()};
    default:
        // An unknown rule gives a null shift, so allineaSelezione() finds nothing to move and
        // stops before the undo stack.
        return {};
    }
}

} // namespace

// Works in two passes: the first gathers the boxes and their union, the second takes each item's
// shift from that union. All shifts are known before the first item moves.
void MainWindow::allineaSelezione(int tipoAllineamento)
{
    if (!m_scene)
        return;
    const QList<QGraphicsItem*> items = m_scene->listSelectedItemPrincipali();
    if (items.isEmpty())
        return;
    QList<QRectF> boxes;
    // Starting from the opposite extremes lets the first box replace all four values. lowest() is
    // needed because min() is the smallest positive normal value, which would win over boxes at
    // negative coordinates.
    qreal x1 = std::numeric_limits<qreal>::max();
    qreal y1 = x1;
    qreal x2 = std::numeric_limits<qreal>::lowest();
    qreal y2 = x2;
    for (const QGraphicsItem* item : items) {
        const QRectF box = boxInScena(item);
        boxes.append(box);
        x1 = std::min(x1, box.left());
        y1 = std::min(y1, box.top());
        x2 = std::max(x2, box.right());
        y2 = std::max(y2, box.bottom());
    }
    const QRectF comune(QPointF(x1, y1), QPointF(x2, y2));
    QList<QPointF> passi;
    bool siMuove = false;
    for (const QRectF& box : std::as_const(boxes)) {
        passi.append(spostamento(box, comune, tipoAllineamento));
        // One item with a shift other than zero is enough to record a move for the whole
        // selection.
        siMuove = siMuove || !passi.last().isNull();
    }
    // Items already lined up make no entry in the history.
    if (!siMuove)
        return;
    // Pushed before the loop below, while the items still stand at their old places. With undo
    // suspended or no stack the items move all the same, without an entry.
    if (!m_SospendiUndoRedo && undoStack)
        undoStack->push(new MoveCommand(m_scene, nullptr, true));
    // passi was filled in the order of items, so one index pairs each item with its own shift.
    for (int i = 0; i < items.size(); ++i)
        items.at(i)->moveBy(passi.at(i).x(), passi.at(i).y());
}

void MainWindow::on_actionSinistra_triggered()
{
    allineaSelezione(kAllineaSinistra);
}

void MainWindow::on_actionCentra_Oriz_triggered()
{
    allineaSelezione(kAllineaCentroOrizzontale);
}

void MainWindow::on_actionDestra_triggered()
{
    allineaSelezione(kAllineaDestra);
}

void MainWindow::on_actionSopra_2_triggered()
{
    allineaSelezione(kAllineaSopra);
}

void MainWindow::on_actionCentra_Vert_triggered()
{
    allineaSelezione(kAllineaCentroVerticale);
}

void MainWindow::on_actionSotto_2_triggered()
{
    allineaSelezione(kAllineaSotto);
}

void MainWindow::collegaAllineamento()
{
    connect(ui->actionSinistra, &QAction::triggered, this, &MainWindow::on_actionSinistra_triggered);
    connect(ui->actionCentra_Oriz, &QAction::triggered, this, &MainWindow::on_actionCentra_Oriz_triggered);
    connect(ui->actionDestra, &QAction::triggered, this, &MainWindow::on_actionDestra_triggered);
    connect(ui->actionSopra_2, &QAction::triggered, this, &MainWindow::on_actionSopra_2_triggered);
    connect(ui->actionCentra_Vert, &QAction::triggered, this, &MainWindow::on_actionCentra_Vert_triggered);
    connect(ui->actionSotto_2, &QAction::triggered, this, &MainWindow::on_actionSotto_2_triggered);
}
