// The view of the print preview: Ctrl+wheel zooms around the point under the mouse,
// Shift+wheel scrolls sideways.
#ifndef GRAPHICSVIEWPRINTPREVIEW_H
#define GRAPHICSVIEWPRINTPREVIEW_H

#include <QGraphicsView>

class GraphicsViewPrintPreview : public QGraphicsView
{
    Q_OBJECT

public:
    // One wheel step zooms by a quarter of an octave.
    static constexpr qreal kPassoZoom = 1.189207115002721;

    explicit GraphicsViewPrintPreview(QWidget* parent = nullptr);

    // Replaces the view's transform by a pure scale of m_zoom.
    void applicaZoom();
    qreal zoom() const { return m_zoom; }

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    qreal m_zoom = 1;
};

#endif // GRAPHICSVIEWPRINTPREVIEW_H
