#include "styles/colorbutton.h"

#include "core/globaliunit.h"

#include <QPainter>
#include <QPen>

namespace {
// The swatch stands this far inside the button's edge; the inner outline, which only a
// transparent colour lets through, as far again inside the swatch.
constexpr int kMargineCampione = 2;
constexpr int kMargineContorno = 4;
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
