// The bucket fill: one polygon element filling the region that the drawing encloses
// around a point. The scene builds one for a mouse release of its bucket tools, sets the
// half sizes of the search rectangle and runs the fill, which makes its own undo entry
// "Secchiello" only when it creates the polygon.
#ifndef SECCHIELLO_H
#define SECCHIELLO_H

#include <QLineF>
#include <QList>
#include <QObject>
#include <QPointF>

class MainWindow;
class QGraphicsItem;

class Secchiello : public QObject
{
    Q_OBJECT

public:
    explicit Secchiello(MainWindow* win, QObject* parent = nullptr);
    ~Secchiello() override;

    // Half width and half height of the rectangle around the click whose elements bound
    // the region.
    void setRaggiXY(qreal rx, qreal ry);
    // Fills the region around `click` (scene coordinates); true when a polygon element
    // was added to the current floor.
    bool SubRiempiConSpezzata(QPointF click);

private:
    // The boundary lines (scene coordinates) of the current floor's elements that touch
    // the search rectangle.
    QList<QLineF> raccogliBordi() const;
    bool usaElemento(QGraphicsItem* item) const;
    void creaPoligono(const QPolygonF& contorno);

    qreal m_tolleranza = 1.0;
    MainWindow* m_win = nullptr;
    qreal m_xMin = 0;
    qreal m_xMax = 0;
    qreal m_yMin = 0;
    qreal m_yMax = 0;
    qreal m_raggioX = 0;
    qreal m_raggioY = 0;
    QList<QLineF> m_pezzi;
    QPointF m_click;
};

#endif // SECCHIELLO_H
