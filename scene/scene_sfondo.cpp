// Behind the elements: the work area on a darker surround, the origin axes and a grid
// in two levels whose density follows the zoom; and the drag handlers that let files and
// images be dragged onto the plan.
#include "scene/scene.h"

#include "app/mainwindow.h"
#include "scene/ritagliodispositivo.h"

#include <QGraphicsSceneDragDropEvent>
#include <QImage>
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
// A background not kept yet is kept only when at least this fraction (one in n) of the
// view is exposed.
constexpr qint64 kFrazioneEspostaPerMemoria = 2;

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

// What the background of a view's area is drawn from: equal keys give equal pixels.
struct ChiaveSfondo {
    QTransform trasformazione;
    QSize dimensione;
    qreal rapportoPixel = 1;
    QPainter::RenderHints suggerimenti;
    QRgb colore = 0;
    QRectF areaLavoro;
    bool origineVisibile = false;
    bool origineLocale = false;
    QPointF origineLocaleCm;
    bool griglia = false;
    qreal passoX = 0;
    qreal passoY = 0;

    bool operator==(const ChiaveSfondo& o) const
    {
        return trasformazione == o.trasformazione && dimensione == o.dimensione && rapportoPixel == o.rapportoPixel
               && suggerimenti == o.suggerimenti && colore == o.colore && areaLavoro == o.areaLavoro
               && origineVisibile == o.origineVisibile && origineLocale == o.origineLocale
               && origineLocaleCm == o.origineLocaleCm && griglia == o.griglia && passoX == o.passoX
               && passoY == o.passoY;
    }
};

ChiaveSfondo chiaveSfondo(const MainWindow& win, const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    ChiaveSfondo k;
    k.trasformazione = painter.transform();
    k.dimensione = QSize(device->width(), device->height());
    k.rapportoPixel = device->devicePixelRatioF();
    k.suggerimenti = painter.renderHints();
    k.colore = win.gPOG.coloreSfondoRGB;
    k.areaLavoro = win.gPOG.areaLavoro;
    k.origineVisibile = win.gPOG.origVisibile;
    k.origineLocale = win.gPOX.origineLocale;
    k.origineLocaleCm = QPointF(win.gPOF.origLocX, win.gPOF.origLocY);
    k.griglia = win.gPOG.grigliaVisibile;
    k.passoX = win.gPOG.grigliaPassoX;
    k.passoY = win.gPOG.grigliaPassoY;
    return k;
}

// The background of the whole view last drawn, kept while nothing it depends on changes.
struct SfondoInMemoria {
    ChiaveSfondo chiave;
    QImage immagine;
};

SfondoInMemoria& sfondoInMemoria()
{
    static SfondoInMemoria sfondo;
    return sfondo;
}

void disegnaSfondoRitagliato(const MainWindow* win, QPainter* painter, const QRectF& rect)
{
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
    const Scene::LivelliGriglia livelli = Scene::livelliGriglia(s, px, py);
    const bool assi = !win->gPOG.origVisibile;
    if (livelli.fine) {
        painter->setPen(pennaCosmetica(QColor(255, 0, 0, Scene::kAlfaGrigliaFine)));
        lineeGriglia(painter, rect, px, py, assi);
    }
    if (livelli.grossa) {
        painter->setPen(pennaCosmetica(QColor(255, 0, 0, livelli.alfaGrossa)));
        lineeGriglia(painter, rect, kPassiGrigliaGrossa * px, kPassiGrigliaGrossa * py, assi);
    }
}

// The grid's lines are translucent and as long as the view.
void disegnaSfondo(const MainWindow* win, QPainter* painter, const QRectF& rect)
{
    painter->save();
    ritaglioDispositivo::ritagliaAlDispositivo(*painter);
    disegnaSfondoRitagliato(win, painter, rect);
    painter->restore();
}

// The background of `area` (device pixels of the view `chiave` was taken from) drawn into an
// image of its own. Drawn straight into the view, every grid line would be clipped to the
// region the frame repaints, which costs several times a whole view's background drawn here.
QImage sfondoInImmagine(const MainWindow* win, const ChiaveSfondo& chiave, const QRect& area)
{
    QImage immagine(area.size() * chiave.rapportoPixel, QImage::Format_ARGB32_Premultiplied);
    immagine.setDevicePixelRatio(chiave.rapportoPixel);
    immagine.fill(Qt::transparent);
    QPainter suImmagine(&immagine);
    suImmagine.setRenderHints(chiave.suggerimenti);
    suImmagine.setTransform(chiave.trasformazione * QTransform::fromTranslate(-area.x(), -area.y()));
    disegnaSfondo(win, &suImmagine, chiave.trasformazione.inverted().mapRect(QRectF(area)));
    suImmagine.end();
    return immagine;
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
    const MainWindow* win = m_mainWin;
    // A scene that makes an image or a recording shows its own brush, never the plan's
    // work area and grid.
    if (!win || m_tipoScena == kImage) {
        QGraphicsScene::drawBackground(painter, rect);
        return;
    }
    // A view repainted whole at each step of a drag (many items moving) would draw the
    // same grid again each time: the last whole background is kept and copied instead.
    // Only a view's own painting is kept; a small strip exposed by a scroll is drawn on its
    // own, so that panning does not redraw the whole view at each step.
    const QPaintDevice* device = painter->device();
    const bool vista = device && device->devType() == QInternal::Widget && painter->transform().isInvertible();
    if (!vista) {
        disegnaSfondo(win, painter, rect);
        return;
    }
    const ChiaveSfondo chiave = chiaveSfondo(*win, *painter);
    const QRect tutto(QPoint(0, 0), chiave.dimensione);
    const QRect esposto = painter->transform().mapRect(rect).toAlignedRect() & tutto;
    SfondoInMemoria& memoria = sfondoInMemoria();
    if (!(memoria.chiave == chiave) || memoria.immagine.isNull()) {
        const qint64 areaEsposta = qint64(esposto.width()) * esposto.height();
        if (areaEsposta * kFrazioneEspostaPerMemoria < qint64(tutto.width()) * tutto.height()) {
            if (esposto.isEmpty())
                return;
            painter->save();
            painter->resetTransform();
            painter->drawImage(QRectF(esposto), sfondoInImmagine(win, chiave, esposto));
            painter->restore();
            return;
        }
        memoria.chiave = chiave;
        memoria.immagine = sfondoInImmagine(win, chiave, tutto);
    }
    painter->save();
    painter->resetTransform();
    const QRectF sorgente(QPointF(esposto.topLeft()) * chiave.rapportoPixel, QSizeF(esposto.size()) * chiave.rapportoPixel);
    painter->drawImage(QRectF(esposto), memoria.immagine, sorgente);
    painter->restore();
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
