#include "styles/colorbutton.h"

#include "core/globaliunit.h"
#include "styles/campionestile.h"

#include <QPainter>
#include <QPen>

namespace {
// The inner outline, which only a transparent colour lets through, stands as far inside
// the swatch as the swatch inside the button's edge.
constexpr int kMargineContorno = 2 * kMargineCampione;
} // namespace

ColorButton::ColorButton(QWidget* parent) : QPushButton(parent) {}

void ColorButton::mousePressEvent(QMouseEvent* e)
{
    pressed = true;
    update();
    QPushButton::mousePressEvent(e);
}

void ColorButton::mouseReleaseEvent(QMouseEvent* e)
{
    pressed = false;
    update();
    QPushButton::mouseReleaseEvent(e);
}

void ColorButton::paintEvent(QPaintEvent* e)
{
    QPushButton::paintEvent(e);
    QPainter painter(this);
    const QRect campione = rect().adjusted(kMargineCampione, kMargineCampione, -kMargineCampione, -kMargineCampione);
    const QRect contorno = campione.adjusted(kMargineContorno, kMargineContorno, -kMargineContorno, -kMargineContorno);
    if (pressed)
        painter.fillRect(rect(), Qt::blue);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(contorno);
    painter.setBrush(QBrush(mcolor));
    painter.drawRect(campione);
}
