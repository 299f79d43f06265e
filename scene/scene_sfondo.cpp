// Behind the elements: the work area on a darker surround, the origin axes and a grid
// in two levels whose density follows the zoom; and the drag handlers that let files and
// images be dragged onto the plan.
#include "scene/scene.h"

#include "app/mainwindow.h"

#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QPainter>

#include <cmath>

namespace {

// The surround is the work-area colour darkened by this factor (percent).
constexpr int kScurimentoContorno = 110;
// A grid level is drawn only when its cells are wider and taller than this on screen.
constexpr qreal kCellaMinimaPx = 8;
// The coarse grid is this many fine cells.
constexpr int kPassiGrigliaGrossa = 10;

QPen pennaCosmetica(const QColor& colore)
{
    QPen penna(colore, 0, Qt::SolidLine);
    penna.setCosmetic(true);
    return penna;
}

void lineeGriglia(QPainter* painter, const QRectF& rect, qreal passoX, qreal passoY, bool assi)
{
    for (qreal x = passoX; x < rect.right(); x += passoX)
        painter->drawLine(QLineF(x, rect.top(), x, rect.bottom()));
    for (qreal x = -passoX; x > rect.left(); x -= passoX)
        painter->drawLine(QLineF(x, rect.top(), x, rect.bottom()));
    for (qreal y = passoY; y < rect.bottom(); y += passoY)
        painter->drawLine(QLineF(rect.left(), y, rect.right(), y));
    for (qreal y = -passoY; y > rect.top(); y -= passoY)
        painter->drawLine(QLineF(rect.left(), y, rect.right(), y));
    if (assi) {
        painter->drawLine(QLineF(0, rect.top(), 0, rect.bottom()));
        painter->drawLine(QLineF(rect.left(), 0, rect.right(), 0));
    }
}

} // namespace

Scene::LivelliGriglia Scene::livelliGriglia(qreal pixelPerCm, qreal passoX, qreal passoY)
{
    LivelliGriglia l;
    if (passoX <= 0 || passoY <= 0)
        return l;
    l.fine = pixelPerCm * passoX > kCellaMinimaPx && pixelPerCm * passoY > kCellaMinimaPx;
    const qreal grossaX = pixelPerCm * kPassiGrigliaGrossa * passoX;
    const qreal grossaY = pixelPerCm * kPassiGrigliaGrossa * passoY;
    l.grossa = grossaX > kCellaMinimaPx && grossaY > kCellaMinimaPx;
    const qreal cella = std::min(grossaX, grossaY);
    l.alfaGrossa = cella > 80 ? 40 : cella > 30 ? 70 : cella > 15 ? 50 : 30;
    return l;
}

void Scene::drawBackground(QPainter* painter, const QRectF& rect)
{
    MainWindow* win = m_mainWin;
    if (!win) {
        QGraphicsScene::drawBackground(painter, rect);
        return;
    }
    const QColor area = QColor::fromRgb(win->gPOG.coloreSfondoRGB).toRgb();
    QColor opaca = area;
    opaca.setAlpha(255);
    painter->fillRect(rect, QBrush(opaca.darker(kScurimentoContorno)));
    painter->fillRect(win->gPOG.areaLavoro, QBrush(opaca));
    if (win->gPOG.origVisibile) {
        painter->setPen(pennaCosmetica(Qt::darkGreen));
        painter->drawLine(QLineF(rect.left(), 0, rect.right(), 0));
        painter->drawLine(QLineF(0, rect.top(), 0, rect.bottom()));
    }
    if (win->gPOX.origineLocale) {
        painter->setPen(pennaCosmetica(Qt::blue));
        painter->drawLine(QLineF(rect.left(), win->gPOF.origLocY, rect.right(), win->gPOF.origLocY));
        painter->drawLine(QLineF(win->gPOF.origLocX, rect.top(), win->gPOF.origLocX, rect.bottom()));
    }
    if (!win->gPOG.grigliaVisibile)
        return;
    const QTransform t = painter->transform();
    const qreal s = std::sqrt(t.m11() * t.m11() + t.m12() * t.m12());
    const qreal px = win->gPOG.grigliaPassoX;
    const qreal py = win->gPOG.grigliaPassoY;
    const LivelliGriglia livelli = livelliGriglia(s, px, py);
    const bool assi = !win->gPOG.origVisibile;
    if (livelli.fine) {
        painter->setPen(pennaCosmetica(QColor(255, 0, 0, kAlfaGrigliaFine)));
        lineeGriglia(painter, rect, px, py, assi);
    }
    if (livelli.grossa) {
        painter->setPen(pennaCosmetica(QColor(255, 0, 0, livelli.alfaGrossa)));
        lineeGriglia(painter, rect, kPassiGrigliaGrossa * px, kPassiGrigliaGrossa * py, assi);
    }
}

void Scene::drawForeground(QPainter*, const QRectF&) {}

void Scene::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    const QMimeData* dati = event->mimeData();
    if (dati && (dati->hasImage() || dati->hasUrls())) {
        event->accept();
        update();
        return;
    }
    // The base scene would take the drag and drop it on no item: the plan has nothing
    // to do with plain text, so the pointer says so from the start.
    QGraphicsScene::dragEnterEvent(event);
    event->ignore();
}

void Scene::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    const QMimeData* dati = event->mimeData();
    if (dati && (dati->hasImage() || dati->hasUrls()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void Scene::dragLeaveEvent(QGraphicsSceneDragDropEvent* event)
{
    event->accept();
}
