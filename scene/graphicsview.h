// The plan view: shows the drawing scene, zooms about the pointer, pans with the
// middle button, moves a selected grip with the keys, offers the context menu of the
// main window's commands and drives the scene's auto-scroll.
#ifndef GRAPHICSVIEW_H
#define GRAPHICSVIEW_H

#include "core/globaliunit.h"

#include <QGraphicsView>
#include <QList>

#include <memory>

class CacheVistaPianta;
class MainWindow;
class QAction;
class QGraphicsSceneMouseEvent;
class QMouseEvent;
class Scene;
namespace passaggioPiani {
class PianiSaltati;
}

class GraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    // One wheel notch (120 eighths of a degree) with Control zooms by 1 + 120 / kDivisoreZoom.
    static constexpr qreal kDivisoreZoom = 960;
    // Pixels one auto-scroll step moves the scroll bar.
    static constexpr int kPassoScroll = 10;

    explicit GraphicsView(QWidget* parent = nullptr);
    ~GraphicsView() override;

    MainWindow* m_win = nullptr;

    // Zoom factor: screen pixels per centimetre at the last updateScala().
    qreal scala() const { return m_scale; }
    // Refreshes what depends on the zoom: the scale label, the mouse axes, the
    // measure label. Every zoom change ends with it.
    void updateScala();
    // The scale denominator of the screen: pixelCm() over the zoom.
    qreal scalaVideo();

    // The zoom of the first view of `scena` (1 without a view). Items drawn at one
    // screen size measure themselves by it.
    static qreal zoomPrimaVista(const QGraphicsScene* scena);

    // The part of the scene the viewport shows now.
    QRectF areaVisibile() const;
    // Zooms and scrolls so that `area` fills the viewport with a margin around it,
    // keeping its proportions; an area of no size is only centred.
    void inquadra(const QRectF& area);
    // The share of the viewport left free on each side by inquadra().
    static constexpr qreal kMargineInquadratura = 0.05;
    // The view scrolls this share of `area`'s size beyond it on every side.
    static constexpr qreal kMargineScorrimento = 0.1;
    static QRectF areaScorrimento(const QRectF& area)
    {
        const qreal dx = area.width() * kMargineScorrimento;
        const qreal dy = area.height() * kMargineScorrimento;
        return area.adjusted(-dx, -dy, dx, dy);
    }

    // Whether the last frame showed the floors wholly at this zoom: after a zoom step the
    // frames that follow sharpen what was shown scaled.
    bool fotogrammaCompleto() const;

    // The context menu's actions for the current selection, separators as null. An
    // action the main window does not have is left out.
    QList<QAction*> azioniMenuContestuale() const;

    // The plan view an event of the scene came from; null for another widget or none.
    static GraphicsView* dellEvento(const QGraphicsSceneMouseEvent* event);
    // The scene has handled a release of this view (taken by an item when `accettato`): Qt's
    // view then looks for the cursor of the item under the pointer (graphicsview_cursore.cpp).
    void rilascioConsegnato(bool accettato, Qt::MouseButtons pulsanti);

public Q_SLOTS:
    // One auto-scroll step in the scene's direction.
    void upDateScroll();

protected:
    void setupMatrix();

    // The viewport is never filled by the widget system (a whole viewport's fill at every
    // repaint, the scene's background drawn over it at once): the view fills what its
    // scene leaves uncovered.
    void setupViewport(QWidget* viewport) override;
    void paintEvent(QPaintEvent* event) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;

    void mousePressEvent(QMouseEvent* event) override;
    // The selection window is traced on the floors' indexes (bandaselezione.h).
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    QMouseEvent* m_pressEvent = nullptr;

private:
    Scene* scena() const;
    // Whether the view's scene covers every pixel of its background itself, so that the
    // viewport need not be filled before each repaint.
    bool sfondoCopertoDallaScena() const;
    // The zoom changes only here, so that the scene's constant-size items leave the
    // index where they were before their rectangles change.
    void impostaScala(qreal scala);
    // Each mouse axis spans the visible area twice over.
    void aggiornaAssi();
    void rilasciaTrascinamento();
    // N, P and the arrows on a single selected grip; false when the key is not theirs.
    bool tastoGrip(QKeyEvent* event);

    // Qt's base release with the cursor of the item under the pointer looked for as Qt does,
    // but through the floors' indexes (graphicsview_cursore.cpp).
    void rilascioConCursore(QMouseEvent* event);

    qreal m_scale = 1;
    bool mousePremuto = false;
    // While Qt's base release runs; then, past the scene's handling, the floors Qt's cursor
    // lookup walks past (the items under them are asked for after it).
    bool m_rilascioInCorso = false;
    std::unique_ptr<passaggioPiani::PianiSaltati> m_pianiFuoriDalCursore;
    // The plan's floors painted from tiles (made on the first paint of the plan's scene).
    CacheVistaPianta* m_cachePianta = nullptr;
};

#endif // GRAPHICSVIEW_H
