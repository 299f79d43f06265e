// The view of the vector drawing: a small label that follows the cursor with the
// distance from the last click, zoom about the cursor with Ctrl and the wheel, and
// panning with the middle button.
#ifndef GRAPHICSVIEWVR_H
#define GRAPHICSVIEWVR_H

#include <QGraphicsView>

#include <memory>

class QLabel;
class QMouseEvent;

class GraphicsViewVR : public QGraphicsView
{
    Q_OBJECT

public:
    explicit GraphicsViewVR(QWidget* parent = nullptr);
    ~GraphicsViewVR() override;

    QLabel* etichettaDistanza() const { return m_distanza; }

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // The left press that started the hand drag of a middle-button pan.
    std::unique_ptr<QMouseEvent> m_pressioneInSospeso;
    QLabel* m_distanza;
};

#endif // GRAPHICSVIEWVR_H
