// The grips of the plan's camera: the eye, drawn as a small camera, and the observed
// point, drawn as a red ring. Both keep their screen size at every zoom, as every grip
// does; dragging either one reshapes the camera (cameraItem::handlePositionChange).
#ifndef CAMERAHANDLE_H
#define CAMERAHANDLE_H

#include "core/globaliunit.h"
#include "scene/recthandle.h"

#include <QIcon>

class cameraHandle : public RectHandle
{
    Q_OBJECT

public:
    // The grip of the observed point has this index; any other is the eye.
    static constexpr int kIndiceOsservato = 1;
    static constexpr int kIndiceOcchio = 0;

    // The grip `ip` at `pos` (camera coordinates), a child of the camera.
    cameraHandle(int ip, QPointF pos, QGraphicsItem* parent);

    int type() const override { return tipoItem(TYPE_CAMERAHANDLE); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int indexPoint() const { return m_indexPoint; }

private:
    int m_indexPoint = 0;
    QIcon m_cameraIcon;
};

#endif // CAMERAHANDLE_H
