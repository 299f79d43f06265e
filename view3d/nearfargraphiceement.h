// The near and far lines of the plan's camera: two long lines across the sight line at
// the camera's clip distances. Dragging one sets that distance, within the bounds the
// other one and the eye give; the 3D camera follows.
#ifndef NEARFARGRAPHICEEMENT_H
#define NEARFARGRAPHICEEMENT_H

#include "core/globaliunit.h"
#include "elements/ctiposegrec.h"

class cameraItem;

class NearFarGraphicEement : public CTipoSegRec
{
    Q_OBJECT

public:
    enum TipoNearFar { kNear = 0, kFar = 1 };

    NearFarGraphicEement(QLineF linea, QGraphicsItem* camera, MainWindow* win);

    int type() const override { return tipoItem(TYPE_NEARFAR); }
    int tipoNearFar() const { return m_tipoNearFar; }
    void setTipoNearFar(int tipo) { m_tipoNearFar = tipo; }
    void updatePositionChanged() override;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    cameraItem* camera() const;
    // Takes the distance at which the line now crosses the sight line, when the other
    // line and the eye allow it.
    void prendiDistanza();

    int m_tipoNearFar = kNear;
    // Set while the line's own placement moves it: that move is not a drag.
    bool m_posizionando = false;
};

#endif // NEARFARGRAPHICEEMENT_H
