#ifndef GRAPHICSVIEW_H
#define GRAPHICSVIEW_H

#include <QGraphicsView>

class MainWindow;
class QMouseEvent;

// The plan view: shows the drawing scene, zooms about the pointer, pans and
// drives the scene's auto-scroll.
class GraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit GraphicsView(QWidget* parent = nullptr);
    ~GraphicsView() override;

    MainWindow* m_win = nullptr;

    // Zoom factor: screen pixels per centimetre at the last updateScala().
    qreal scala() const { return m_scale; }

protected:
    QMouseEvent* m_pressEvent = nullptr;

private:
    qreal m_scale = 1;
    bool mousePremuto = false;
};

#endif // GRAPHICSVIEW_H
