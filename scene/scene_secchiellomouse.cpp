// The bucket fill driven by the mouse: a click fills around the point within the bucket
// radius; a drag shows a rectangle centred on the press whose half sizes bound the
// search. The rectangle is only a guide: it is freed on every way out of the tool, before
// the fill looks at the floor's elements, and is never recorded.
#include "scene/scene.h"

#include "app/formmainwindow.h"
#include "app/mainwindow.h"
#include "core/ctipolucrec.h"
#include "elements/ctiporetrec.h"
#include "scene/secchiello.h"

#include <QPen>
#include <QToolButton>

#include <cmath>

namespace {

// A rectangle narrower than this (centimetres) was a click.
constexpr qreal kLarghezzaMinimaSecchiello = 0.1;

} // namespace

void Scene::scartaRettangoloSecchiello()
{
    CTipoRetRec* rettangolo = std::exchange(rectToDraw, nullptr);
    if (!rettangolo)
        return;
    if (rettangolo->scene())
        removeItem(rettangolo);
    delete rettangolo;
}

void Scene::premiSecchiello()
{
    MainWindow* win = m_mainWin;
    if (sceneMode == kSecchielloClick)
        return;
    CTipoLucRec* piano = win->currentLayer();
    if (!piano)
        return;
    // A guide left by a drag that ended elsewhere goes before a new one is laid.
    scartaRettangoloSecchiello();
    rectToDraw = new CTipoRetRec(piano, win);
    rectToDraw->setMyDocument(win);
    rectToDraw->setPen(QPen(Qt::red, 0, Qt::SolidLine));
    rectToDraw->setPos(piano->mapFromScene(mcurrentPos));
    const QPointF centro = rectToDraw->mapFromScene(mcurrentPos);
    rectToDraw->setCenter(centro);
    rectToDraw->setRect(QRectF(centro, QSizeF(0, 0)));
}

void Scene::muoviSecchiello()
{
    if (!rectToDraw)
        return;
    const QPointF c = rectToDraw->center();
    const QPointF p = rectToDraw->mapFromScene(mcurrentPos);
    const qreal dx = std::abs(p.x() - c.x());
    const qreal dy = std::abs(p.y() - c.y());
    rectToDraw->setRect(QRectF(c.x() - dx, c.y() - dy, 2 * dx, 2 * dy));
}

void Scene::rilasciaSecchiello()
{
    MainWindow* win = m_mainWin;
    Secchiello secchiello(win);
    const qreal raggio = win->gPOF.raggioRiempConSpez;
    const QRectF rettangolo = rectToDraw ? rectToDraw->rect() : QRectF();
    switch (sceneMode) {
    case kSecchielloClick:
        secchiello.setRaggiXY(raggio, raggio);
        break;
    case kSecchielloEntrambi:
        if (!rectToDraw || rettangolo.width() < kLarghezzaMinimaSecchiello)
            secchiello.setRaggiXY(raggio, raggio);
        else
            secchiello.setRaggiXY(rettangolo.width() / 2, rettangolo.height() / 2);
        break;
    default:
        // Without a rectangle the bucket keeps its own radii.
        if (rectToDraw)
            secchiello.setRaggiXY(rettangolo.width() / 2, rettangolo.height() / 2);
        break;
    }
    // The guide is one of the floor's elements: gone before the fill looks for borders.
    scartaRettangoloSecchiello();
    // The fill makes its own "Secchiello" entry, and none when it finds no region.
    secchiello.SubRiempiConSpezzata(morigPoint);
    win->ui->toolButton_Poligoni->animateClick();
    win->ui->toolButton_secchiello->animateClick();
}
