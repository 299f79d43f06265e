// The scene of the vector view: the drawn items, the point a click anchored and the
// cursor point, snapped to the drawing's vertices, with the coordinate read-out of the
// main window's status bar.
#ifndef VECTORSCENE_H
#define VECTORSCENE_H

#include <QGraphicsScene>
#include <QPointF>

class MainWindow;

class VectorScene : public QGraphicsScene
{
    Q_OBJECT

public:
    // `parent` is the main window, whose formatters, snap radius and status bar the
    // scene uses.
    explicit VectorScene(QObject* parent);

    QPointF puntoAncora() const { return m_ancora; }
    QPointF puntoCursore() const { return m_cursore; }
    MainWindow* mainWindow() const { return m_win; }

    // The read-out from `ancora` to `cursore` in the status bar's coordinate label.
    void mostraCoordinateVR(const QPointF& ancora, const QPointF& cursore);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QPointF m_ancora;
    QPointF m_cursore;
    MainWindow* m_win;
};

#endif // VECTORSCENE_H
