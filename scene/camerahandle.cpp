#include "scene/camerahandle.h"

#include <QPainter>
#include <QPen>

#include <cmath>

namespace {
// Screen pixels: the ring of the observed point and the picture of the eye.
const QRectF kRettangoloGripOsservato(-8, -8, 16, 16);
const QRectF kRettangoloGripOcchio(-16, -12, 30, 24);
constexpr qreal kSpessoreAnelloOsservato = 3;
constexpr qreal kRientroAnelloOsservato = 2;
const char kIconaGripCamera[] = ":/icone/camerasymbol.png";
} // namespace

cameraHandle::cameraHandle(int ip, QPointF pos, QGraphicsItem* parent)
    : RectHandle(ip, pos, parent)
    , m_indexPoint(ip)
    , m_cameraIcon(QString::fromLatin1(kIconaGripCamera))
{
    prepareGeometryChange();
    setRect(ip == kIndiceOsservato ? kRettangoloGripOsservato : kRettangoloGripOcchio);
    setPen(Qt::NoPen);
}

void cameraHandle::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    // Drawn in screen pixels: the view's scale is undone, the same on both axes.
    const QTransform inversa = painter->worldTransform().inverted();
    const qreal sx = std::hypot(inversa.m11(), inversa.m12());
    painter->scale(sx, sx);
    if (m_indexPoint == kIndiceOsservato) {
        QPen anello(Qt::red);
        anello.setWidthF(kSpessoreAnelloOsservato);
        painter->setPen(anello);
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(rect().adjusted(kRientroAnelloOsservato, kRientroAnelloOsservato,
                                             -kRientroAnelloOsservato, -kRientroAnelloOsservato));
    } else {
        m_cameraIcon.paint(painter, rect().toRect(), Qt::AlignCenter);
    }
    painter->restore();
}
