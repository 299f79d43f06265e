// The elements whose bounds follow the zoom: grips and points of one screen size, pick
// bands of one screen width. Each lists itself for as long as it lives, through a member
// of its class, so that a zoom step tells these few without walking every item of the
// drawing (whose bulk, segments and texts, keeps its bounds at every zoom).
#ifndef LIMITIAZOOM_H
#define LIMITIAZOOM_H

#include <vector>

class CTipiElementi;
class QGraphicsItem;
class QGraphicsScene;

class LimitiAZoom
{
public:
    LimitiAZoom(QGraphicsItem* item, CTipiElementi* elemento);
    ~LimitiAZoom();
    LimitiAZoom(const LimitiAZoom&) = delete;
    LimitiAZoom& operator=(const LimitiAZoom&) = delete;

    // Those listed that stand in `scena`, in no order.
    static std::vector<CTipiElementi*> in(const QGraphicsScene* scena);

private:
    QGraphicsItem* m_item;
};

#endif // LIMITIAZOOM_H
